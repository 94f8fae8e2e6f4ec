// Analytics as JSON lines: readable back, deterministic, appended across runs, nothing when disabled.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/FileAnalytics.h"
#include "tests/platform/services/ServicesTestFolder.h"

namespace {

using Platform::FileAnalytics;
using Platform::ProgressionStatus;

// Plays short runs of progression events into temporary folders and reads the resulting file back.
// The file is examined in three ways: ReadAll for exact bytes, ReadLines for strict parsing, and
// the class's own ReadEvents, which tolerates damage. PlayLevel is the shared run of three events
// with a hand-set clock, so its output is repeatable. The failure tests collect diagnostics
// through a callback and expect a single report per run.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parsing throws on a malformed line, so this suits files expected to be whole. A missing file
// gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// One level's worth of events at fixed game times.
void PlayLevel(const std::filesystem::path& folder) {
  // Declared before the writer, which holds a pointer to it, so that it is destroyed after the
  // writer.
  Platform::Time clock;
  FileAnalytics analytics(folder, FileAnalytics::Mode::Write, &clock);
  // Has to come before the first event; a writer that was never initialised writes nothing.
  analytics.Initialize();
  clock.time = 0.5;
  analytics.ProgressionEvent(ProgressionStatus::Start, "Level_1");
  clock.time = 42.25;
  analytics.ProgressionEvent(ProgressionStatus::Complete, "Level_1");
  analytics.ProgressionEvent(ProgressionStatus::Fail, "Level_2");
}

TEST(FileAnalytics, WritesOneJsonLinePerEventThatReadsBack) {
  ServicesTestFolder folder;
  PlayLevel(folder.Path());
  const auto lines = ReadLines(folder.Path() / FileAnalytics::FileName);
  ASSERT_EQ(lines.size(), 3u);
  // Comparing parsed values ignores the order of keys and spacing.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"sequence":1,"status":"Start","name":"Level_1","gameTime":0.5})"));
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"sequence":2,"status":"Complete","name":"Level_1","gameTime":42.25})"));
  EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"sequence":3,"status":"Fail","name":"Level_2","gameTime":42.25})"));
}

TEST(FileAnalytics, ReplayWritesTheSameBytes) {
  ServicesTestFolder folder;
  // The runs need separate folders, since a second run in the same one would append to the first.
  PlayLevel(folder.Path() / "first");
  PlayLevel(folder.Path() / "second");
  const std::string first = ReadAll(folder.Path() / "first" / FileAnalytics::FileName);
  // Two missing files would both read as empty text and compare equal, so this check keeps the
  // next one meaningful.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, ReadAll(folder.Path() / "second" / FileAnalytics::FileName));
}

TEST(FileAnalytics, ALaterRunAppendsToTheEarlierLines) {
  ServicesTestFolder folder;
  PlayLevel(folder.Path());
  PlayLevel(folder.Path());
  EXPECT_EQ(ReadLines(folder.Path() / FileAnalytics::FileName).size(), 6u);
}

TEST(FileAnalytics, WithoutAClockTheLineHasNoGameTime) {
  ServicesTestFolder folder;
  FileAnalytics analytics(folder.Path(), FileAnalytics::Mode::Write, nullptr);
  analytics.Initialize();
  analytics.ProgressionEvent(ProgressionStatus::Start, "Level_7");
  // The writer is still alive, so the line must reach the file without waiting for its
  // destruction.
  const auto lines = ReadLines(analytics.FilePath());
  ASSERT_EQ(lines.size(), 1u);
  // The key is left out altogether, not written as null or zero.
  EXPECT_FALSE(lines[0].contains("gameTime"));
}

TEST(FileAnalytics, DisabledOrUninitialisedWritesNothing) {
  ServicesTestFolder folder;
  FileAnalytics disabled(folder.Path(), FileAnalytics::Mode::Disabled, nullptr);
  disabled.Initialize();
  disabled.ProgressionEvent(ProgressionStatus::Start, "Level_1");
  // Another folder, so that the two writers can't hide each other's result.
  FileAnalytics notStarted(folder.Path() / "other", FileAnalytics::Mode::Write, nullptr);
  notStarted.ProgressionEvent(ProgressionStatus::Start, "Level_1");
  EXPECT_FALSE(std::filesystem::exists(disabled.FilePath()));
  EXPECT_FALSE(std::filesystem::exists(notStarted.FilePath()));
}

TEST(FileAnalytics, AnUnwritableFolderIsReportedOnceAndTheGameGoesOn) {
  ServicesTestFolder folder;
  // A regular file in the middle of the path makes creating the folder fail whatever rights the
  // user has, which permission bits wouldn't guarantee.
  folder.Write("blocker", "a file where the data folder should be");
  std::vector<std::string> diagnostics;
  FileAnalytics analytics(folder.Path() / "blocker" / "data", FileAnalytics::Mode::Write, nullptr,
                          [&](std::string_view line) { diagnostics.emplace_back(line); });
  analytics.Initialize();
  analytics.ProgressionEvent(ProgressionStatus::Start, "Level_1");
  // Initialize and the event together may report once, whichever of them meets the failure first.
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find(analytics.FilePath().string()), std::string::npos) << diagnostics[0];
}

// /dev/full takes the file's place: every write fails as on a full disk.
TEST(FileAnalytics, AFullDiskIsReportedOnceAndStopsTheRunsWrites) {
  ServicesTestFolder folder;
  // Opening the device works and the failure comes with the data, so this reaches a later error
  // path than the blocked folder does.
  std::filesystem::create_symlink("/dev/full", folder.Path() / FileAnalytics::FileName);
  std::vector<std::string> diagnostics;
  FileAnalytics analytics(folder.Path(), FileAnalytics::Mode::Write, nullptr,
                          [&](std::string_view line) { diagnostics.emplace_back(line); });
  analytics.Initialize();
  // Several events, because a writer that reported every failed write would leave three
  // diagnostics instead of one.
  for (const char* level : {"Level_1", "Level_2", "Level_3"})
    analytics.ProgressionEvent(ProgressionStatus::Start, level);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find(analytics.FilePath().string()), std::string::npos) << diagnostics[0];
}

// What a full disk leaves: a last line cut off. The next run's lines start on a line of their own, and
// the reader passes over the torn one.
TEST(FileAnalytics, ARunAfterATornLineStartsAFreshLineAndTheReaderSkipsTheTornOne) {
  ServicesTestFolder folder;
  const std::string whole = R"({"sequence":1,"status":"Start","name":"Level_1","gameTime":0.5})";
  const std::string torn = R"({"sequence":2,"status":"Compl)";
  // No newline follows the torn text, so a plain append would glue the next event to it and lose
  // both.
  folder.Write(FileAnalytics::FileName, whole + "\n" + torn);
  PlayLevel(folder.Path());

  // Split by hand because ReadLines would throw on the torn line.
  std::istringstream text(ReadAll(folder.Path() / FileAnalytics::FileName));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // Two lines were there before and PlayLevel adds three. The reader returns four of the five,
  // leaving out the torn one.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], torn);
  const auto events = FileAnalytics::ReadEvents(folder.Path() / FileAnalytics::FileName);
  ASSERT_EQ(events.size(), 4u);
  // Comparing text also fixes the key order: sequence, status, name, gameTime isn't alphabetical,
  // so the reader must keep the order found in the file.
  EXPECT_EQ(events[0].dump(), whole);
  EXPECT_EQ(events[1]["name"], "Level_1");
  EXPECT_EQ(events[3]["status"], "Fail");

  // Here the torn line is the last one, with no later run after it.
  folder.Write("cut.jsonl", whole + "\n" + torn);
  EXPECT_EQ(FileAnalytics::ReadEvents(folder.Path() / "cut.jsonl").size(), 1u) << "a torn last line is skipped";
  // A file that doesn't exist reads as no events, not as an error.
  EXPECT_TRUE(FileAnalytics::ReadEvents(folder.Path() / "missing.jsonl").empty());
}

}  // namespace
