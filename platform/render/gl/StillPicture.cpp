#include "platform/render/gl/StillPicture.h"

namespace pelto {

StillPicture::Compared StillPicture::Compare(std::span<const MeshBatch> batches, int kind,
                                             std::unordered_map<std::uint64_t, std::uint64_t>& contents,
                                             Fingerprint& picture) const {
    Compared compared{std::vector<bool>(batches.size(), false)};
    for (size_t i = 0; i < batches.size(); ++i) {
        const MeshBatch& batch = batches[i];
        const std::uint64_t identity =
            Fingerprint().Add(kind).Add(batch.mesh).Add(batch.slot).Add(batch.bothSides).Add(batch.sections).Value();
        const std::uint64_t content =
            Fingerprint().Add(batch.mesh->Revision()).AddAll(std::span(batch.instances)).Value();
        contents[identity] = content;
        const auto last = _lastContents.find(identity);
        compared.still[i] = last != _lastContents.end() && last->second == content;
        compared.all = compared.all && compared.still[i];
        if (compared.still[i]) {
            picture.Add(identity).Add(content);
        }
    }
    return compared;
}

bool StillPicture::Consider(const DrawList& list, std::uint64_t setting) {
    std::unordered_map<std::uint64_t, std::uint64_t> contents;
    Fingerprint picture;
    picture.Add(setting);
    _small = Compare(list.smallSolids, 0, contents, picture);
    _solid = Compare(list.solid.list, 1, contents, picture);
    Fingerprint outlines;
    const bool outlined = Compare(list.outlined.list, 2, contents, outlines).all;
    const bool rims = Compare(list.rims.list, 3, contents, outlines).all;
    _outlinesStill = !list.outlined.list.empty() && outlined && rims;
    picture.Add(_outlinesStill ? outlines.Value() : 0);
    _lastContents = std::move(contents);

    const bool steady = picture.Value() == _current;
    _current = picture.Value();
    return steady && (_outlinesStill || std::ranges::find(_solid.still, true) != _solid.still.end() ||
                      std::ranges::find(_small.still, true) != _small.still.end());
}

std::vector<MeshBatch> StillPicture::Take(std::vector<MeshBatch>& batches, const Compared& compared) {
    std::vector<MeshBatch> still;
    std::vector<MeshBatch> moving;
    for (size_t i = 0; i < batches.size(); ++i) {
        (compared.still[i] ? still : moving).push_back(std::move(batches[i]));
    }
    batches = std::move(moving);
    return still;
}

StillPicture::Still StillPicture::TakeStill(DrawList& list) const {
    Still still;
    still.small = Take(list.smallSolids, _small);
    still.solid.list = Take(list.solid.list, _solid);
    if (_outlinesStill) {
        std::swap(still.outlined.list, list.outlined.list);
        std::swap(still.rims.list, list.rims.list);
    }
    return still;
}

}  // namespace pelto
