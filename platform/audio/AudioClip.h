#pragma once

#include <cstdint>
#include <span>

#include "platform/data/Fields.h"

namespace pelto {

/// A sound: a WAV file of "Sounds", read when it is first played.
class AudioClip final : public Resource {
public:
    static constexpr std::string_view Folder = "Sounds";
    static constexpr int SampleRate = 44100;

    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);

    /// Mono, at `SampleRate`; empty when the file is damaged.
    std::span<const std::int16_t> Samples();

private:
    std::filesystem::path _file;
    std::optional<std::vector<std::int16_t>> _samples;
};

}  // namespace pelto
