// Sound recipes from content: notes follow one another, layers overlap, and a bad field is named by its path.
#include <gtest/gtest.h>

#include "platform/audio/SoundRecipeReader.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentNode.h"

namespace {

using Platform::ContentJson;
using Platform::ContentNode;

TEST(SoundRecipeReaderTest, NotesFollowOneAnotherUnlessTheyGiveTheirStart) {
  // The second segment gives no start and the third does, which covers both ways of placing a
  // note. The file name is only a label here; the JSON comes from the string.
  const ContentNode node(ContentJson::parse(R"({
    "volume": 0.8, "loop": true,
    "segments": [
      {"hz": 660, "duration": 0.1},
      {"waveform": "square", "startHz": 880, "endHz": 440, "duration": 0.2, "lowpassHz": 1200, "decay": 0.1},
      {"waveform": "noise", "start": 0.05, "duration": 0.4, "volume": 0.25}
    ]})"),
                         "sounds.json");
  const Platform::SoundRecipe recipe = Platform::SoundRecipeReader::Read(node, "chime");
  EXPECT_EQ(recipe.name, "chime");
  EXPECT_TRUE(recipe.loop);
  EXPECT_FLOAT_EQ(recipe.volume, 0.8f);
  ASSERT_EQ(recipe.segments.size(), 3u);
  EXPECT_FLOAT_EQ(recipe.segments[0].startHz, 660.0f);
  // A plain hz sets both ends of the pitch sweep, so the note holds its pitch.
  EXPECT_FLOAT_EQ(recipe.segments[0].endHz, 660.0f);
  EXPECT_FLOAT_EQ(recipe.segments[1].start, 0.1f) << "after the first note";
  EXPECT_EQ(recipe.segments[1].waveform, Platform::Waveform::Square);
  EXPECT_FLOAT_EQ(recipe.segments[1].endHz, 440.0f);
  EXPECT_FLOAT_EQ(recipe.segments[1].lowpassHz, 1200.0f);
  EXPECT_FLOAT_EQ(recipe.segments[2].start, 0.05f) << "a layer keeps its own start";
  // The length is the latest end of the segments, not the sum of their durations: they end at 0.1,
  // 0.1 + 0.2 = 0.3 and 0.05 + 0.4 = 0.45.
  EXPECT_FLOAT_EQ(recipe.Duration(), 0.45f);
}

TEST(SoundRecipeReaderTest, BadFieldsAreNamedByTheirPath) {
  struct Case {
    const char* json;
    // The complete expected text, or empty where only the beginning of the error is checked.
    const char* message;
  } cases[] = {
      {R"({"segments": []})", "s.json: /segments: a sound needs at least one segment"},
      {R"({"segments": [{"duration": 0.1}]})", "s.json: /segments/0: missing key 'startHz'"},
      {R"({"segments": [{"hz": 0, "duration": 0.1}]})", "s.json: /segments/0/hz: expected a pitch above 0 Hz"},
      {R"({"segments": [{"hz": 440, "startHz": 440, "endHz": 220, "duration": 0.1}]})",
       "s.json: /segments/0/hz: give either hz or startHz and endHz"},
      {R"({"segments": [{"waveform": "noise", "duration": 0}]})",
       "s.json: /segments/0/duration: expected a length above 0 seconds"},
      {R"({"segments": [{"waveform": "saw", "hz": 440, "duration": 0.1}]})", ""},
      {R"({"volume": 2, "segments": [{"hz": 440, "duration": 0.1}]})",
       "s.json: /volume: expected a volume between 0 and 1"},
      {R"({"segments": [{"hz": 440, "duration": 0.1, "atack": 0.1}]})", "s.json: /segments/0/atack: unknown key"},
      {R"({"segments": [{"hz": 440, "duration": 0.1}], "looping": true})", "s.json: /looping: unknown key"},
  };
  for (const Case& c : cases) {
    // Stays in place if the reader accepts the recipe, so a missing error fails the comparison
    // below.
    std::string error = "(no error)";
    try {
      // The recipe itself is dropped, since only the error matters. Other exception types are not
      // caught here and fail the test.
      Platform::SoundRecipeReader::Read(ContentNode(ContentJson::parse(c.json), "s.json"), "x");
    } catch (const Platform::ContentError& e) {
      error = e.what();
    }
    // For the unknown waveform only the file and path are fixed, not the wording after them.
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    if (*c.message)
      EXPECT_EQ(error, c.message) << c.json;
    else
      EXPECT_EQ(error.rfind("s.json: /segments/0/waveform: ", 0), 0u) << error;
  }
}

}  // namespace
