// Reads a SoundRecipe from content, checking every field and naming the file and path of a bad one.
#pragma once

#include <string>

#include "platform/audio/SoundRecipe.h"

namespace Platform {

class ContentNode;

// {"volume": 1.0, "loop": false, "segments": [segment, ...]}, where a segment is
//   {"waveform": "sine" | "square" | "triangle" | "noise", "hz": pitch, or "startHz" and "endHz" for a glide,
//    "start": seconds, "duration": seconds, "attack": seconds, "decay": seconds, "volume": 0..1, "lowpassHz": 0}
// Only "duration" is required (and a pitch, except for noise). A segment without "start" begins where the
// one before it ends, so a tune is written note after note; layers give their start.
class SoundRecipeReader {
 public:
  // Throws ContentError for a bad recipe, as every content read does.
  static SoundRecipe Read(const ContentNode& node, std::string name);
};

}  // namespace Platform
