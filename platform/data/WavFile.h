#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace pelto {

/// Writes mono samples. False when the file cannot be written.
bool WriteWavFile(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate);

}  // namespace pelto
