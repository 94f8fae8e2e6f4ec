// Behaviour every preference store must share, run against the memory and the SQLite store.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

using Platform::IPreferenceStore;

struct StoreKind {
  std::string name;
  // Makes a new store for one test and hands over its ownership. A kind that needs no file or log
  // ignores the arguments.
  std::function<std::unique_ptr<IPreferenceStore>(const PlatformTests::TempFolder&, Platform::Log&)> open;
};

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // The order of these members matters: the store's initializer uses the folder and the log, and
  // destruction in reverse closes the store before the folder and log go away.
  PlatformTests::TempFolder _folder;
  Platform::Log _log{false};
  PlatformTests::LogCapture _capture{_log};
  std::unique_ptr<IPreferenceStore> _store = GetParam().open(_folder, _log);

  // Runs after every test, so each one also requires that the store logged no problem, even for
  // missing keys or mismatched types.
  void TearDown() override { EXPECT_EQ(_capture.Problems(), 0) << _capture.Dump(); }
};

TEST_P(PreferenceStoreContract, MissingKeysGiveTheDefault) {
  EXPECT_FALSE(_store->HasKey("coins"));
  EXPECT_EQ(_store->GetInt("coins"), 0);
  EXPECT_EQ(_store->GetInt("coins", -7), -7);
  EXPECT_EQ(_store->GetString("name"), "");
  EXPECT_EQ(_store->GetString("name", "guest"), "guest");
}

TEST_P(PreferenceStoreContract, ValuesReadBackAndOverwrite) {
  _store->SetInt("coins", 10);
  // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit an int before
  // the minus sign is applied.
  _store->SetInt("coins", -2147483647 - 1);
  _store->SetString("name", "Zoë");
  _store->SetString("name", "Ana");
  _store->SetString("empty", "");
  // The length is given explicitly because a view built from the bare literal would stop at the
  // zero byte and hold only "a".
  _store->SetString("nul", std::string_view("a\0b", 3));

  EXPECT_TRUE(_store->HasKey("coins"));
  EXPECT_EQ(_store->GetInt("coins"), -2147483647 - 1);
  EXPECT_EQ(_store->GetString("name"), "Ana");
  EXPECT_TRUE(_store->HasKey("empty"));
  // A stored empty string is a value, not a missing key, so the fallback must not be returned.
  EXPECT_EQ(_store->GetString("empty", "fallback"), "");
  EXPECT_EQ(_store->GetString("nul"), std::string("a\0b", 3));
}

TEST_P(PreferenceStoreContract, ReadingTheOtherTypeGivesTheDefault) {
  _store->SetInt("coins", 10);
  // The text looks like a number on purpose: reading it as an int must give the default, not 42.
  _store->SetString("name", "42");
  EXPECT_EQ(_store->GetString("coins", "none"), "none");
  EXPECT_EQ(_store->GetInt("name", -1), -1);

  // Setting the other type replaces the value and its type.
  _store->SetString("coins", "ten");
  EXPECT_EQ(_store->GetInt("coins", -1), -1);
  EXPECT_EQ(_store->GetString("coins"), "ten");
}

TEST_P(PreferenceStoreContract, DeleteKeyRemovesOnlyThatKey) {
  _store->SetInt("coins", 10);
  _store->SetString("name", "Ana");
  _store->DeleteKey("coins");
  // Deleting a key that was never set must do nothing, and TearDown checks that it logs no problem
  // either.
  _store->DeleteKey("never-set");
  EXPECT_FALSE(_store->HasKey("coins"));
  EXPECT_EQ(_store->GetInt("coins", 5), 5);
  EXPECT_EQ(_store->GetString("name"), "Ana");
}

TEST_P(PreferenceStoreContract, DeleteAllEmptiesTheStore) {
  _store->SetInt("coins", 10);
  _store->SetString("name", "Ana");
  _store->DeleteAll();
  EXPECT_FALSE(_store->HasKey("coins"));
  EXPECT_FALSE(_store->HasKey("name"));
  // The store must remain usable after being emptied, not only look empty.
  _store->SetInt("coins", 1);
  EXPECT_EQ(_store->GetInt("coins"), 1);
}

// Each test above runs once per store kind, under the kind's name. A new store joins the contract
// by adding an entry here.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const PlatformTests::TempFolder&, Platform::Log&) {
                                                       return std::unique_ptr<IPreferenceStore>(
                                                           std::make_unique<Platform::MemoryPreferenceStore>());
                                                     }},
                                           StoreKind{"Sqlite",
                                                     [](const PlatformTests::TempFolder& folder, Platform::Log& log) {
                                                       // The file lies in the test's own temporary folder,
                                                       // so each test starts with no saved values.
                                                       return std::unique_ptr<IPreferenceStore>(
                                                           Platform::SqlitePreferenceStore::Open(
                                                               folder / "prefs.sqlite", log));
                                                     }}),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
