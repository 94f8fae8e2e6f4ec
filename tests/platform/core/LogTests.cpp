// Log fan-out to sinks, sink removal and the minimum level.
#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "platform/core/Log.h"

namespace {

using Platform::Log;
using Platform::LogLevel;

// Writes lines to a log and checks what its sinks collect. Two sinks listen at first, and the id
// from AddSink takes one away between two writes, so the remaining sink holds both lines and the
// removed one only the first. The other tests raise the minimum level and format a line without
// any log.
TEST(Log, DeliversLinesToEverySinkUntilRemoved) {
  Log log(false);
  PlatformTests::LogCapture first(log);
  std::vector<std::string> second;
  const auto secondId = log.AddSink([&](const Platform::LogLine& line) { second.push_back(line.message); });

  log.Warning("storage", "disk is full");
  log.RemoveSink(secondId);
  log.Error("audio", "no device");

  ASSERT_EQ(first.Lines().size(), 2u);
  EXPECT_EQ(first.Lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(first.Lines()[0].category, "storage");
  EXPECT_EQ(first.Lines()[0].message, "disk is full");
  EXPECT_EQ(first.Lines()[1].level, LogLevel::Error);
  EXPECT_EQ(second, std::vector<std::string>{"disk is full"});
}

// The minimum itself still passes: with Warning, the info line is dropped while the warning and
// the error arrive, making two.
TEST(Log, MinimumLevelDropsQuieterLines) {
  struct Case {
    LogLevel minimum;
    size_t expectedLines;
  };
  for (const Case& c : {Case{LogLevel::Info, 3}, Case{LogLevel::Warning, 2}, Case{LogLevel::Error, 1}}) {
    Log log(false);
    PlatformTests::LogCapture capture(log);
    log.SetMinimumLevel(c.minimum);
    log.Info("c", "i");
    log.Warning("c", "w");
    log.Error("c", "e");
    EXPECT_EQ(capture.Lines().size(), c.expectedLines) << Log::LevelName(c.minimum);
    EXPECT_EQ(capture.Lines().back().level, LogLevel::Error);
  }
}

TEST(Log, FormatNamesLevelAndCategory) {
  // Format is static and the level name comes out in lower case.
  EXPECT_EQ(Log::Format({LogLevel::Warning, "storage", "moved aside"}), "warning [storage] moved aside");
}

}  // namespace
