#include "platform/render/PictureDifference.h"

#include <algorithm>

namespace pelto {

PictureDifference PictureDifference::Between(const Bitmap& laid, const Bitmap& fresh, bool overBackdrop) {
    const int tolerance = overBackdrop ? OverBackdropTolerance : 0;
    PictureDifference difference;
    std::vector<bool> differs(laid.pixels.size(), false);
    for (size_t i = 0; i < laid.pixels.size(); ++i) {
        const glm::ivec4 apart = glm::abs(glm::ivec4(laid.pixels[i]) - glm::ivec4(fresh.pixels[i]));
        const int channel = std::max({apart.r, apart.g, apart.b});
        difference.largest = std::max(difference.largest, channel);
        differs[i] = channel > tolerance;
        difference.pixels += differs[i];
    }
    const auto at = [&](int x, int y) { return differs[static_cast<size_t>(y) * laid.width + x]; };
    const auto inPatch = [&](int x, int y) {
        for (int dy = -PatchReach; dy <= PatchReach; ++dy) {
            for (int dx = -PatchReach; dx <= PatchReach; ++dx) {
                if (!at(x + dx, y + dy)) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int y = PatchReach; y + PatchReach < laid.height; ++y) {
        for (int x = PatchReach; x + PatchReach < laid.width; ++x) {
            difference.patched += at(x, y) && inPatch(x, y);
        }
    }
    return difference;
}

}  // namespace pelto
