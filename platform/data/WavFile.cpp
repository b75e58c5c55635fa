/*
 * Builds a whole WAV file in memory, header first and then the samples, and writes it in one go.
 */
#include "platform/data/WavFile.h"

#include <fstream>

namespace pelto {

bool WriteWavFile(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate) {
    std::string bytes;
    // Appends the low `size` bytes of `value`, lowest first: 44100 in four bytes becomes 44 AC 00
    // 00.
    const auto put = [&bytes](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> 8 * i);
        }
    };
    constexpr int SampleBytes = 2;
    const std::size_t dataBytes = samples.size() * SampleBytes;
    bytes += "RIFF";
    // Counts what follows this field: 4 for "WAVE", 8 + 16 for the format, 8 for the data heading,
    // then the samples.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // Plain samples,
    put(1, 2);  // of one channel.
    put(sampleRate, 4);
    put(sampleRate * SampleBytes, 4);
    put(SampleBytes, 2);
    put(8 * SampleBytes, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples) {
        put(static_cast<std::uint16_t>(sample), SampleBytes);
    }
    return static_cast<bool>(std::ofstream(file, std::ios::binary) << bytes << std::flush);
}

}  // namespace pelto
