// The notifying store: every call reaches the inner store, and each write is announced only once it is done.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/NotifyingPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

using Platform::IPreferenceStore;

// One write operation paired with the check that proves it happened, so a single test body covers
// all four writes.
struct WriteCase {
  const char* name;
  std::function<void(IPreferenceStore&)> write;
  // What the inner store must already show when the announcement comes.
  std::function<bool(const IPreferenceStore&)> done;
};

class NotifyingPreferenceStoreWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NotifyingPreferenceStoreWrites, AnnounceOnceAfterTheInnerStoreChanged) {
  Platform::MemoryPreferenceStore inner;
  // The starting values go straight into the inner store, before the notifying one exists, so they
  // cause no announcement.
  inner.SetInt("coins", 5);
  inner.SetString("name", "Ana");
  std::vector<bool> seen;
  // The check reads the inner store during the announcement itself, recording its state at that
  // moment and not after the write has returned.
  Platform::NotifyingPreferenceStore store(inner, [&] { seen.push_back(GetParam().done(inner)); });

  GetParam().write(store);

  // Covers both count and timing: an announcement made too early would give {false}, a repeated
  // one {true, true}, and a missing one an empty list.
  EXPECT_EQ(seen, std::vector<bool>{true});
}

// The delete cases look at both keys, so DeleteKey must spare "name" while DeleteAll must remove
// it too.
INSTANTIATE_TEST_SUITE_P(
    Writes, NotifyingPreferenceStoreWrites,
    ::testing::Values(WriteCase{"SetInt", [](IPreferenceStore& s) { s.SetInt("coins", 9); },
                                [](const IPreferenceStore& s) { return s.GetInt("coins") == 9; }},
                      WriteCase{"SetString", [](IPreferenceStore& s) { s.SetString("name", "Zoë"); },
                                [](const IPreferenceStore& s) { return s.GetString("name") == "Zoë"; }},
                      WriteCase{"DeleteKey", [](IPreferenceStore& s) { s.DeleteKey("coins"); },
                                [](const IPreferenceStore& s) { return !s.HasKey("coins") && s.HasKey("name"); }},
                      WriteCase{"DeleteAll", [](IPreferenceStore& s) { s.DeleteAll(); },
                                [](const IPreferenceStore& s) { return !s.HasKey("coins") && !s.HasKey("name"); }}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(NotifyingPreferenceStore, ReadsPassThroughWithoutAnnouncements) {
  Platform::MemoryPreferenceStore inner;
  inner.SetInt("coins", 5);
  inner.SetString("name", "Ana");
  int announced = 0;
  // The store is const, so this also requires that every read can be called without write access.
  const Platform::NotifyingPreferenceStore store(inner, [&] { ++announced; });

  EXPECT_TRUE(store.HasKey("coins"));
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_EQ(store.GetInt("missing", -3), -3);
  EXPECT_EQ(store.GetString("name"), "Ana");
  // "coins" holds an int, so reading it as a string gives the caller's default, just as the inner
  // store would.
  EXPECT_EQ(store.GetString("coins", "not a string"), "not a string");
  // The answer comes from the inner store: false for the memory store here, true for the SQLite
  // one in the next test.
  EXPECT_FALSE(store.IsSaving());
  EXPECT_EQ(announced, 0);
}

// The announcement is the signal to copy the store's file elsewhere, so by then the write must be in
// the file: another connection opened inside the callback already reads it.
TEST(NotifyingPreferenceStore, SqliteWriteIsInTheFileWhenAnnounced) {
  PlatformTests::TempFolder folder;
  Platform::Log log{false};
  const auto file = folder / "prefs.sqlite";
  auto inner = Platform::SqlitePreferenceStore::Open(file, log);
  std::vector<std::string> onDisk;
  Platform::NotifyingPreferenceStore store(*inner, [&] {
    // Opens a second store on the same file for each announcement and closes it at the end of the
    // statement, so the value is read from disk and not from the first store's memory.
    onDisk.push_back(Platform::SqlitePreferenceStore::Open(file, log)->GetString("_progress0002", "absent"));
  });

  EXPECT_TRUE(store.IsSaving());
  store.SetString("_progress0002", R"({"level":3})");
  store.DeleteKey("_progress0002");

  // The first entry is from the SetString announcement and the second from DeleteKey, where the
  // missing key gives the "absent" default.
  EXPECT_EQ(onDisk, (std::vector<std::string>{R"({"level":3})", "absent"}));
}

}  // namespace
