// Reads a SoundRecipe from content, checking every field and naming the file and path of a bad one.
#include "platform/audio/SoundRecipeReader.h"

#include <utility>

#include "platform/content/ContentNode.h"

namespace Platform {

namespace {

// Turns a content node into a SoundRecipe: Read takes the recipe's own fields, then passes each
// segment to ReadSegment along with the end of the one before. The small helpers read one number
// and call Fail on the child node of that key when it is out of range, so the error points at the
// field itself.
constexpr std::pair<const char*, Waveform> Waveforms[] = {{"sine", Waveform::Sine},
                                                          {"square", Waveform::Square},
                                                          {"triangle", Waveform::Triangle},
                                                          {"noise", Waveform::Noise}};

float NonNegative(const ContentNode& node, std::string_view key, float fallback) {
  const float value = node.Float(key, fallback);
  if (value < 0.0f) node.Child(key).Fail("must not be negative");
  return value;
}

float Fraction(const ContentNode& node, std::string_view key) {
  const float value = node.Float(key, 1.0f);
  if (value < 0.0f || value > 1.0f) node.Child(key).Fail("expected a volume between 0 and 1");
  return value;
}

float Pitch(const ContentNode& node, std::string_view key) {
  const float hz = node.Float(key);
  if (hz <= 0.0f) node.Child(key).Fail("expected a pitch above 0 Hz");
  return hz;
}

SoundSegment ReadSegment(const ContentNode& node, float previousEnd) {
  SoundSegment segment;
  segment.waveform = node.Enum("waveform", Waveforms, Waveform::Sine);
  if (node.Has("hz")) {
    if (node.Has("startHz") || node.Has("endHz")) node.Child("hz").Fail("give either hz or startHz and endHz");
    // A steady pitch is a glide whose two ends are equal.
    segment.startHz = segment.endHz = Pitch(node, "hz");
  } else if (segment.waveform != Waveform::Noise || node.Has("startHz")) {
    // Noise gets here only when it gives startHz, and then endHz is read as well; otherwise it
    // keeps the pitch defaults of SoundSegment.
    segment.startHz = Pitch(node, "startHz");
    segment.endHz = Pitch(node, "endHz");
  }
  segment.start = NonNegative(node, "start", previousEnd);
  segment.duration = node.Float("duration");
  if (segment.duration <= 0.0f) node.Child("duration").Fail("expected a length above 0 seconds");
  // The fallback is the value SoundSegment already holds, so the default stays defined in one
  // place.
  segment.attack = NonNegative(node, "attack", segment.attack);
  segment.decay = NonNegative(node, "decay", segment.decay);
  segment.volume = Fraction(node, "volume");
  segment.lowpassHz = NonNegative(node, "lowpassHz", 0.0f);
  node.RejectUnreadKeys();
  return segment;
}

}  // namespace

SoundRecipe SoundRecipeReader::Read(const ContentNode& node, std::string name) {
  SoundRecipe recipe;
  recipe.name = std::move(name);
  recipe.volume = Fraction(node, "volume");
  recipe.loop = node.Bool("loop", false);
  const std::vector<ContentNode> segments = node.Child("segments").Items();
  if (segments.empty()) node.Child("segments").Fail("a sound needs at least one segment");
  float end = 0.0f;
  for (const ContentNode& item : segments) {
    recipe.segments.push_back(ReadSegment(item, end));
    // Follows the latest segment, not the furthest end: after a 0.3 s note from 0 and a 0.1 s
    // layer also from 0, a segment without start begins at 0.1.
    end = recipe.segments.back().start + recipe.segments.back().duration;
  }
  node.RejectUnreadKeys();
  return recipe;
}

}  // namespace Platform
