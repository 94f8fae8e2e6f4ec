// The recording file: it reads back exactly, a killed run's file still reads, a broken one names its line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/SessionRecording.h"
#include "platform/TempFolder.h"

namespace {

using Tarvello::SessionRecording;
using Kind = Platform::InputEvent::Kind;

struct Recordings : ::testing::Test {
  // Each call writes a new file (rec1, rec2 and so on), so several cases in one test do not
  // overwrite each other. Binary mode keeps "\n" as one byte on every platform, and the stream is
  // closed before the path is returned.
  std::filesystem::path Write(const std::string& text) {
    const std::filesystem::path file = temp / ("rec" + std::to_string(++files));
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static SessionRecording::Header FullHeader() {
    SessionRecording::Header header;
    header.program = "9.9.9";
    header.content = "0123456789abcdef";
    // Above 2147483647, the largest signed 32-bit value, so a seed read through a signed int would
    // not come back the same.
    header.seed = 4000000000u;
    header.ads = Platform::LocalAdsMode::NeverEarn;
    header.playerClosesAds = true;
    header.analytics = false;
    header.developer = true;
    header.remote = {{"naked", true}, {"other", false}};
    header.remoteFile = R"({"naked": true})";
    // The length is given because the text contains a zero byte: 15 characters, the zero, two more
    // bytes and " bytes" make 24. Without it the string would end after 15 and the zero and high
    // bytes would go untested.
    header.store = std::string("SQLite format 3\0\xff\x01 bytes", 24);
    header.windowSize = {720.0f, 1280.0f};
    header.fixedTimeStep = false;
    header.frameSeconds = 1.0 / 60.0;
    return header;
  }
  // SessionRecording::HeaderLine returns the line without its line end, so the newline is added
  // here.
  std::string HeaderLine() const { return SessionRecording::HeaderLine(FullHeader()) + "\n"; }

  PlatformTests::TempFolder temp;
  int files = 0;
};

TEST_F(Recordings, EverythingWrittenReadsBackExactly) {
  SessionRecording::Frame first;
  first.seconds = 0.1 + 0.2;  // not a short decimal: the bits must survive
  first.windowSize = glm::vec2(1000.5f, 1777.25f);
  first.input = {
      {Kind::PointerDown, {1.0f / 3.0f, 2.5f}}, {Kind::PointerMove, {7.0f, 8.0f}}, {Kind::PointerUp, {7.0f, 9.0f}}};
  // Walks the enum up to Count, so a key added later is covered without changing the test,
  // provided its values stay consecutive from 0.
  for (int key = 0; key < static_cast<int>(Platform::Key::Count); ++key)
    first.input.push_back({Kind::KeyDown, {}, static_cast<Platform::Key>(key)});
  first.app = {Platform::AppEvent::Pause, Platform::AppEvent::Resume, Platform::AppEvent::Quit};
  // Carries nothing but an ad closed with false. The reader must keep this apart from a frame in
  // which no ad was closed.
  SessionRecording::Frame second;
  second.adClosed = false;

  std::string error;
  const auto read = SessionRecording::Read(
      Write(HeaderLine() + SessionRecording::FrameLine(3, first) + "\n" + SessionRecording::FrameLine(90, second) +
            "\n" + SessionRecording::EndLine(120, true) + "\n"),
      error);
  ASSERT_TRUE(read) << error;
  const SessionRecording::Header& header = read->header;
  const SessionRecording::Header expected = FullHeader();
  EXPECT_EQ(header.program, expected.program);
  EXPECT_EQ(header.content, expected.content);
  EXPECT_EQ(header.seed, expected.seed);
  EXPECT_EQ(header.ads, expected.ads);
  EXPECT_EQ(header.playerClosesAds, expected.playerClosesAds);
  EXPECT_EQ(header.analytics, expected.analytics);
  EXPECT_EQ(header.developer, expected.developer) << "a D in the input skips only in a developer session";
  EXPECT_EQ(header.remote, expected.remote);
  EXPECT_EQ(header.remoteFile, expected.remoteFile);
  EXPECT_EQ(header.store, expected.store) << "the store's bytes, zero and high bytes included";
  EXPECT_EQ(header.windowSize, expected.windowSize);
  EXPECT_EQ(header.fixedTimeStep, expected.fixedTimeStep);
  EXPECT_EQ(header.frameSeconds, expected.frameSeconds);

  ASSERT_EQ(read->frames.size(), 2u);
  // Frames are looked up by their frame number, not by their position in the file: 3 and 90 are
  // the numbers given to FrameLine above.
  const SessionRecording::Frame& back = read->frames.at(3);
  EXPECT_EQ(back.seconds, first.seconds);
  EXPECT_EQ(back.windowSize, first.windowSize);
  // Stops the test on a difference in size, because the loop indexes both lists by the length of
  // one.
  ASSERT_EQ(back.input.size(), first.input.size());
  for (size_t i = 0; i < back.input.size(); ++i) {
    EXPECT_EQ(back.input[i].kind, first.input[i].kind) << i;
    EXPECT_EQ(back.input[i].key, first.input[i].key) << i;
    // Key events were written with an empty position, so a position is compared for the pointer
    // kinds alone.
    if (back.input[i].kind != Kind::KeyDown) {
      EXPECT_EQ(back.input[i].position, first.input[i].position) << i;
    }
  }
  EXPECT_EQ(back.app, first.app);
  // An empty optional is not equal to one that holds false, so this fails if the member is lost as
  // well as if its value changes.
  EXPECT_EQ(read->frames.at(90).adClosed, std::optional<bool>(false));
  EXPECT_EQ(read->end, 120);
  EXPECT_TRUE(read->quit);
}

TEST_F(Recordings, AKilledRunsFileReadsUpToItsLastWholeFrame) {
  SessionRecording::Frame frame;
  frame.input = {{Kind::PointerDown, {5.0f, 5.0f}}};
  const std::string line = SessionRecording::FrameLine(40, frame);
  std::string error;
  // The last line is a frame cut off after 12 characters and without a newline, as a killed
  // process may leave it. The reader drops such a tail, whereas an unreadable line with more lines
  // after it is an error, as the "garbage" case in the next test shows.
  const auto read = SessionRecording::Read(Write(HeaderLine() + line + "\n" + line.substr(0, 12)), error);
  ASSERT_TRUE(read) << error;
  // Without an end line the last whole frame, 40, becomes the end, and the run counts as not
  // having quit.
  EXPECT_EQ(read->end, 40);
  EXPECT_FALSE(read->quit);
  EXPECT_EQ(read->frames.size(), 1u);
}

TEST_F(Recordings, ABrokenFileIsRefusedWithTheLineThatIsWrong) {
  const std::string header = HeaderLine();
  const std::string frame = R"({"frame":10,"input":[{"kind":"down","at":[1,2]}]})";
  const struct {
    std::string text;
    std::string where;
  } cases[] = {
      {"", ": empty"},
      {"not json\n{}\n", ":1: not a JSON line"},
      {R"({"seed":1})"
       "\n",
       ":1: not a checkpoint recording"},
      {header + frame + "\n" +
           R"({"frame":10})"
           "\n",
       ":3: a frame out of order"},
      {header + R"({"frame":4,"input":[{"kind":"key","key":"Q"}]})"
                "\n",
       ":2: a frame that cannot be read"},
      {header + R"({"frame":4,"app":["minimise"]})"
                "\n",
       ":2: a frame that cannot be read"},
      {header + R"({"frame":4,"seconds":"soon"})"
                "\n",
       ":2: a frame that cannot be read"},
      {header +
           R"({"end":9})"
           "\n" +
           frame + "\n",
       ":3: a line after the end"},
      {header + "garbage\n" + frame + "\n", ":2: not a JSON line"},
  };
  for (const auto& [text, where] : cases) {
    const std::filesystem::path file = Write(text);
    std::string error;
    EXPECT_FALSE(SessionRecording::Read(file, error)) << text;
    // rfind with position 0 matches at the very start only, so the message must begin with the
    // path and the place; what follows is left open.
    EXPECT_EQ(error.rfind(file.string() + where, 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(SessionRecording::Read(temp / "missing.rec", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

// A replay runs the recording's frames, so nothing in the file may make that run endless or undefined.
TEST_F(Recordings, ARecordingThatWouldReplayForEverIsRefused) {
  const std::string header = HeaderLine();
  const int64_t quiet = SessionRecording::MaxQuietFrames;
  // A file is refused if it leaves nothing to play (no frames, or an end at 0), or if a line lies
  // more than 3600 frames after the one before it. The last case goes from 3600 to 7201, a gap of
  // 3601, and so is one frame too long.
  const struct {
    std::string text;
    std::string where;
  } cases[] = {
      {header, ": no frames were recorded"},
      {header + R"({"end":0})"
                "\n",
       ": no frames were recorded"},
      {header + R"({"end":1000000000000})"
                "\n",
       ":2: the end more than 3600 frames after"},
      {header + R"({"frame":1000000000000})"
                "\n",
       ":2: a frame more than 3600 frames after"},
      {header + R"({"frame":)" + std::to_string(quiet) + "}\n" + R"({"end":)" + std::to_string(quiet * 2 + 1) + "}\n",
       ":3: the end more than 3600 frames after the line before it (frame 3600)"},
  };
  for (const auto& [text, where] : cases) {
    const std::filesystem::path file = Write(text);
    std::string error;
    EXPECT_FALSE(SessionRecording::Read(file, error)) << text;
    EXPECT_EQ(error.rfind(file.string() + where, 0), 0u) << error;
  }
  std::string error;
  // The other side of the limit: from 3600 to 7200 is a gap of exactly 3600, which is accepted.
  const auto quietRun = SessionRecording::Read(
      Write(header + R"({"frame":)" + std::to_string(quiet) + "}\n" + R"({"end":)" + std::to_string(quiet * 2) + "}\n"),
      error);
  ASSERT_TRUE(quietRun) << error;
  EXPECT_EQ(quietRun->end, quiet * 2);
}

TEST_F(Recordings, AHeaderMemberOfTheWrongTypeOrRangeIsNamed) {
  // Starts from a header that the reader accepts, so that a case's single changed member is the
  // one thing that can be wrong.
  const nlohmann::ordered_json header = nlohmann::ordered_json::parse(SessionRecording::HeaderLine(FullHeader()));
  // The values probe type and range separately. The format number must be a JSON integer, so 1.0
  // is refused although it equals 1; 4294967296 is one more than an unsigned 32-bit seed can hold;
  // 1e300 is a valid double but does not fit a float window size.
  const struct {
    const char* member;
    nlohmann::ordered_json value;
    std::string message;
  } cases[] = {
      {"checkpointRecording", 1e300, "not a checkpoint recording of format 1"},
      {"checkpointRecording", 1.0, "not a checkpoint recording of format 1"},
      {"checkpointRecording", "1", "not a checkpoint recording of format 1"},
      {"frameSeconds", 1e300, "header member 'frameSeconds'"},
      {"frameSeconds", -0.5, "header member 'frameSeconds'"},
      {"frameSeconds", "fast", "header member 'frameSeconds'"},
      {"frameSeconds", nullptr, "header member 'frameSeconds'"},
      {"seed", -1, "header member 'seed'"},
      {"seed", 4294967296u, "header member 'seed'"},
      {"seed", 1.5, "header member 'seed'"},
      {"window", {1e300, 1280}, "header member 'window'"},
      {"window", {-1, 1280}, "header member 'window'"},
      {"window", "720x1280", "header member 'window'"},
      {"ads", "sometimes", "header member 'ads'"},
      {"playerClosesAds", "yes", "header member 'playerClosesAds'"},
      {"analytics", 1, "header member 'analytics'"},
      {"developer", "on", "header member 'developer'"},
      {"fixedTimeStep", "no", "header member 'fixedTimeStep'"},
      {"remote", {{"naked", 1}}, "header member 'remote'"},
      {"remote", "naked", "header member 'remote'"},
      {"remoteFile", 5, "header member 'remoteFile'"},
      {"store", "not hex", "header member 'store'"},
      {"content", 5, "header member 'content'"},
      {"program", false, "header member 'program'"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that changes do not add up.
    nlohmann::ordered_json changed = header;
    // A null value for frameSeconds marks the case where the member is taken out altogether, so a
    // missing member must be named just like a wrong one.
    if (c.value.is_null() && std::string(c.member) == "frameSeconds")
      changed.erase(c.member);
    else
      changed[c.member] = c.value;
    // A valid end line follows, so that the file would be readable if its header were.
    const std::filesystem::path file = Write(changed.dump() + "\n" + SessionRecording::EndLine(10, false) + "\n");
    std::string error;
    EXPECT_FALSE(SessionRecording::Read(file, error)) << c.member << " = " << c.value.dump();
    EXPECT_EQ(error.rfind(file.string() + ":1: " + c.message, 0), 0u) << error;
  }

  // Zero seconds is a number and not negative, but with a fixed step the clock would stand still
  // from frame to frame. FullHeader has the fixed step off, so both members are set here.
  nlohmann::ordered_json fixedStep = header;
  fixedStep["fixedTimeStep"] = true;
  fixedStep["frameSeconds"] = 0.0;
  std::string error;
  EXPECT_FALSE(
      SessionRecording::Read(Write(fixedStep.dump() + "\n" + SessionRecording::EndLine(10, false) + "\n"), error));
  EXPECT_NE(error.find(":1: header member 'frameSeconds': expected more than 0"), std::string::npos) << error;
}

}  // namespace
