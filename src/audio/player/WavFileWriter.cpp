#include "audio/player/WavFileWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zembrolle {

namespace {

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> wavFileBytes(std::span<const float> samples, int sampleRate, int channels) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto ch = static_cast<std::uint32_t>(channels);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  putLittleEndian(out, 36 + dataBytes, 4);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLittleEndian(out, 16, 4);
  putLittleEndian(out, 1, 2);  // integer PCM
  putLittleEndian(out, ch, 2);
  putLittleEndian(out, rate, 4);
  putLittleEndian(out, rate * ch * 2, 4);
  putLittleEndian(out, ch * 2, 2);
  putLittleEndian(out, 16, 2);
  putTag(out, "data");
  putLittleEndian(out, dataBytes, 4);
  for (float sample : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    putLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

bool writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace zembrolle
