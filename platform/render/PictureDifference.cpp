/*
 * Compares two pictures in two passes. The first measures each pixel and fills two masks: one of
 * pixels that differ beyond the tolerance, and one of those that differ by more than a shade away
 * from the fresh picture's edges. The second looks at the neighbours of each pixel in those masks,
 * so it cannot be merged into the first, which has not yet marked the pixels to the right and
 * below.
 */
#include "platform/render/PictureDifference.h"

#include <algorithm>

namespace pelto {
namespace {

// Widened to int before subtracting, so a difference can go below zero. Alpha is left out: (10,
// 20, 30) against (13, 20, 25) gives 5.
int Apart(const Bitmap::Pixel& a, const Bitmap::Pixel& b) {
    const glm::ivec4 apart = glm::abs(glm::ivec4(a) - glm::ivec4(b));
    return std::max({apart.r, apart.g, apart.b});
}

/// Whether any pixel within `reach` of (x, y), itself included, is marked.
bool AnyNear(const std::vector<bool>& marked, int width, int height, int x, int y, int reach, int atLeast = 1) {
    int found = 0;
    // The window is cut off at the picture's border, so fewer pixels can be found there: with a
    // reach of 2, a corner has 9 instead of 25.
    for (int ny = std::max(y - reach, 0); ny <= std::min(y + reach, height - 1); ++ny) {
        for (int nx = std::max(x - reach, 0); nx <= std::min(x + reach, width - 1); ++nx) {
            found += marked[static_cast<size_t>(ny) * width + nx];
        }
    }
    return found >= atLeast;
}

/// The pixels on either side of a step between neighbours of at least `contrast`.
std::vector<bool> Edges(const Bitmap& picture, int contrast) {
    std::vector<bool> edge(picture.pixels.size(), false);
    const auto mark = [&](int x, int y) { edge[static_cast<size_t>(y) * picture.width + x] = true; };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Looking only right and down meets each pair of neighbours once.
            for (const glm::ivec2& next : {glm::ivec2(x + 1, y), glm::ivec2(x, y + 1)}) {
                if (next.x < picture.width && next.y < picture.height &&
                    Apart(picture.At(x, y), picture.At(next.x, next.y)) >= contrast) {
                    mark(x, y);
                    mark(next.x, next.y);
                }
            }
        }
    }
    return edge;
}

}  // namespace

PictureDifference PictureDifference::Between(const Bitmap& laid, const Bitmap& fresh, bool overBackdrop) {
    const int width = laid.width;
    const int height = laid.height;
    const int tolerance = overBackdrop ? OverBackdropTolerance : 0;
    const std::vector<bool> edges = Edges(fresh, EdgeContrast);
    PictureDifference difference;
    std::vector<bool> differs(laid.pixels.size(), false);
    std::vector<bool> apartFromEdges(laid.pixels.size(), false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const int apart = Apart(laid.pixels[i], fresh.pixels[i]);
            difference.largest = std::max(difference.largest, apart);
            differs[i] = apart > tolerance;
            difference.pixels += differs[i];
            // With either tolerance `Shade` is the larger bound, so 16 passes as a shade and 17
            // does not. The search for edges comes last, to run only for pixels over that bound.
            apartFromEdges[i] = apart > std::max(tolerance, Shade) && !AnyNear(edges, width, height, x, y, EdgeReach);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const int apart = Apart(laid.pixels[i], fresh.pixels[i]);
            // Itself and two more: a line three pixels long, where a still edge leaves dots.
            if (apartFromEdges[i] && AnyNear(apartFromEdges, width, height, x, y, 1, 3)) {
                ++difference.stale;
                difference.largestStale = std::max(difference.largestStale, apart);
            }
            // The whole square of 5 by 5 must differ, so a differing block of that size counts one
            // pixel, its centre, and one of 6 by 5 counts two.
            const bool inPatch =
                differs[i] && x >= PatchReach && y >= PatchReach && x + PatchReach < width && y + PatchReach < height &&
                AnyNear(differs, width, height, x, y, PatchReach, (2 * PatchReach + 1) * (2 * PatchReach + 1));
            difference.patched += inPatch;
        }
    }
    return difference;
}

}  // namespace pelto
