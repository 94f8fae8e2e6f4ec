// The S key: a PNG named after the local second and millisecond, inside the desktop folder, or a diagnostic line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/ScreenshotMaker.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/core/FixedLocalClock.h"
#include "platform/render/PngWriter.h"
#include "platform/services/DesktopFolder.h"
#include "tests/platform/EngineFixture.h"

namespace {

// A screen whose frame is one grey pixel, written as a real PNG (so a folder that cannot take it fails).
struct OnePixelScreen : Platform::IScreen {
  void SetSleepTimeout(Platform::ScreenSleep) override {}
  // The path is noted before the write is tried, so captures lists what was asked for, even when
  // the file could not be written. Files shows what really exists.
  bool CaptureScreenshot(const std::filesystem::path& pngFile) override {
    captures.push_back(pngFile);
    return Platform::PngWriter::Write(pngFile.string(), 1, 1, {128, 128, 128, 255});
  }
  std::vector<std::filesystem::path> captures;
};

struct Screenshots : EngineFixture, ::testing::Test {
  Screenshots() {
    // The lookup answers for one variable and gives nothing for others, so no setting of the
    // machine running the test comes in through it.
    maker.Construct(pointer, screen, clock, log, [this] {
      // The desktop as the user's system names it: here, through XDG_DESKTOP_DIR.
      return Platform::DesktopFolder([this](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_DESKTOP_DIR") return desktop.string();
        return std::nullopt;
      });
    });
  }
  void PressS() {
    // The key is stamped for the coming frame, which the Step after it runs.
    backend.Input().KeyDown(Frame() + 1, Platform::Key::S);
    Step();
  }
  std::vector<std::string> Files(const std::filesystem::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }

  PlatformTests::TempFolder temp;
  // Only a path: the folder is not created here, so each test decides whether it exists. It is
  // built from temp and has to stay declared after it, as lines has to stay after log.
  std::filesystem::path desktop = temp / "Desktop";
  Platform::PointerService pointer{engine.Input(), {1080.0f, 1920.0f}};
  OnePixelScreen screen;
  // The last three numbers are minute 0, second 7 and millisecond 42, and only the last two reach
  // the file name.
  Platform::FixedLocalClock clock{{2031, 5, 4, 12, 0, 7, 42}};
  Platform::Log log{false};
  PlatformTests::LogCapture lines{log};
  Tarvello::ScreenshotMaker& maker = world.CreateGameObject("tools").AddComponent<Tarvello::ScreenshotMaker>();
};

TEST_F(Screenshots, AtTwelveOClockSevenSecondsFortyTwoMillisTheFileIsScr_7_42InsideTheDesktopFolder) {
  std::filesystem::create_directory(desktop);
  Step(5);
  EXPECT_TRUE(screen.captures.empty()) << "nothing happens until S goes down";
  PressS();
  ASSERT_EQ(screen.captures.size(), 1u);
  EXPECT_EQ(screen.captures[0], desktop / "scr_7_42.png");
  EXPECT_EQ(Files(desktop), std::vector<std::string>{"scr_7_42.png"});
  // Outside Windows a backslash is an ordinary character in a file name, so a path joined with one
  // would land here as a single oddly named file.
  EXPECT_EQ(Files(temp.Path()), std::vector<std::string>{"Desktop"}) << "no 'Desktop\\scr_…' file beside the folder";
  Step(3);
  EXPECT_EQ(screen.captures.size(), 1u) << "one shot per press, not per frame held";
}

// Numbers are not padded with zeros: second 5 and millisecond 7 give scr_5_7.png. The second press
// differs only in its minute, so two captures leave one file.
TEST_F(Screenshots, NamesAreThePlainSecondAndMillisecondSoAShotAMinuteLaterReplacesTheFirst) {
  std::filesystem::create_directory(desktop);
  for (const auto& [second, millisecond, name] : std::vector<std::tuple<int, int, std::string>>{
           {0, 0, "scr_0_0.png"}, {59, 999, "scr_59_999.png"}, {5, 7, "scr_5_7.png"}})
    EXPECT_EQ(Tarvello::ScreenshotMaker::FileName(second, millisecond), name);
  PressS();
  clock.Set({2031, 5, 4, 12, 1, 7, 42});
  PressS();
  EXPECT_EQ(screen.captures.size(), 2u);
  EXPECT_EQ(Files(desktop), std::vector<std::string>{"scr_7_42.png"});
}

TEST_F(Screenshots, AFolderThatCannotBeWrittenGetsADiagnosticLineAndTheGameGoesOn) {
  // No desktop folder at all: the capture cannot be written.
  PressS();
  ASSERT_EQ(lines.Problems(), 1) << lines.Dump();
  // The line must hold the full path, so that a reader of the log learns which folder could not be
  // written.
  EXPECT_NE(lines.Lines().back().message.find((desktop / "scr_7_42.png").string()), std::string::npos);
  Step(10);
  // One frame from the key press and ten more: the engine kept stepping after the failed write.
  EXPECT_EQ(Frame(), 11);
}

}  // namespace
