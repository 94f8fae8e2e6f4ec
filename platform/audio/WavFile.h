// 16-bit PCM WAV encoding and decoding, for handing clips to the mixer and for checking them in tests.
#pragma once

#include "platform/audio/SoundSynthesizer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class WavFile {
 public:
  static std::vector<std::uint8_t> Encode(const PcmClip& clip);
  static bool Write(const std::string& path, const PcmClip& clip);
  // Reads what Encode writes (16-bit mono PCM); nullopt for anything else.
  static std::optional<PcmClip> Decode(const std::vector<std::uint8_t>& bytes);
  static std::optional<PcmClip> Read(const std::string& path);
};

}  // namespace Platform
