// 16-bit PCM WAV encoding and decoding, for handing clips to the mixer and for checking them in tests.
#include "platform/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace Platform {

namespace {

// Converts a clip to the bytes of a WAV file and back. Encode lays down a fixed 44-byte header and
// then the samples through the Put helpers; Write sends those bytes to disk. Read loads a file
// whole and passes it to Decode, which walks the chunks with the Get helpers. The helpers spell
// out little-endian order byte by byte, so the result does not depend on the host's own byte
// order.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// No bounds check here: the caller must know that four bytes exist from `at`. Each byte is widened
// to unsigned before shifting, since a high byte shifted by 24 would not fit a signed int.
std::uint32_t Get32(const std::vector<std::uint8_t>& in, size_t at) {
  return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
         static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}
std::uint16_t Get16(const std::vector<std::uint8_t>& in, size_t at) {
  return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const PcmClip& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the tag and the size field itself, so 44 header bytes count as 36.
  // Three samples give 6 data bytes, 42 here and a 50-byte file.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(clip.sampleRate));
  Put32(out, static_cast<std::uint32_t>(clip.sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (std::int16_t s : clip.samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool WavFile::Write(const std::string& path, const PcmClip& clip) {
  const std::vector<std::uint8_t> bytes = Encode(clip);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::optional<PcmClip> WavFile::Decode(const std::vector<std::uint8_t>& in) {
  if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  PcmClip clip;
  bool haveFormat = false;
  // Walk the chunks: other writers put extra chunks (LIST, fact) between fmt and data.
  for (size_t at = 12; at + 8 <= in.size();) {
    const std::uint32_t size = Get32(in, at + 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than remain ends the decoding, which keeps the reads below
    // inside the buffer.
    if (body + size > in.size()) return std::nullopt;
    if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (Get16(in, body) != 1 || Get16(in, body + 2) != 1 || Get16(in, body + 14) != 16) return std::nullopt;
      clip.sampleRate = static_cast<int>(Get32(in, body + 4));
      haveFormat = true;
    } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
      clip.samples.resize(size / 2);
      for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<std::int16_t>(Get16(in, body + i * 2));
      return clip;
    }
    // Chunks start on even offsets, so an odd size is followed by a pad byte: a 5-byte chunk with
    // its body at 44 puts the next header at 50.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<PcmClip> WavFile::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Decode(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace Platform
