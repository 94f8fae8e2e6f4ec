// Two copies of the game on one data folder: the second says so once and leaves the folder to the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/GameProgress.h"
#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "reliability/GameRun.h"

namespace {

namespace fs = std::filesystem;
using ReliabilityTests::GameRun;

constexpr int FramesPerRun = 120;

// Every file of the folder and its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

TEST(SharedDataFolder, ASecondCopySaysSoOncePlaysAndWritesNothingThere) {
  PlatformTests::TempFolder folder;
  const fs::path data = folder / "data";
  ASSERT_EQ(GameRun::Play(data, FramesPerRun).ExitCode(), 0);
  {
    Platform::Log quiet(false);
    const auto store = Platform::SqlitePreferenceStore::Open(data / "prefs.sqlite", quiet);
    Tarvello::GameProgress progress(*store, quiet);
    progress.Data.Level = 7;
    progress.Save();
  }
  const auto before = Snapshot(data);

  {
    // The first copy, still playing: it holds the folder's lock.
    const Platform::FolderLock first(data / "instance.lock");
    ASSERT_EQ(first.GetState(), Platform::FolderLock::State::Held);
    const GameRun second = GameRun::Play(data, FramesPerRun);
    EXPECT_EQ(second.ExitCode(), 0) << second.Describe();
    EXPECT_NE(second.Err().find("ran " + std::to_string(FramesPerRun) + " frames"), std::string::npos)
        << second.Describe();
    ASSERT_EQ(second.Problems().size(), 1u) << second.Describe();
    EXPECT_NE(second.Problems()[0].find("another copy of the game"), std::string::npos) << second.Problems()[0];
    EXPECT_EQ(Snapshot(data), before) << "the second copy wrote to the first one's folder";
  }

  // Once the first copy has gone, the next start saves as usual: a lock file left behind blocks nothing.
  const GameRun next = GameRun::Play(data, FramesPerRun);
  EXPECT_EQ(next.ExitCode(), 0) << next.Describe();
  EXPECT_TRUE(next.Problems().empty()) << next.Describe();
  EXPECT_NE(Snapshot(data), before);
}

}  // namespace
