// The window size the player left the window at: kept as "WxH"; a stored value no window can have is ignored with a
// warning.
#include "core/RememberedWindowSize.h"

#include <gtest/gtest.h>

#include "core/PreferenceKeys.h"
#include "platform/LogCapture.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

using Tarvello::RememberedWindowSize;

TEST(RememberedWindowSize, AWrittenSizeReadsBackAndABadOneIsIgnoredWithOneWarning) {
  Platform::Log log(false);
  PlatformTests::LogCapture lines(log);
  Platform::MemoryPreferenceStore store;
  EXPECT_EQ(RememberedWindowSize::Read(store, log), std::nullopt) << "nothing stored";
  RememberedWindowSize::Write(store, {612, 1088});
  EXPECT_EQ(RememberedWindowSize::Read(store, log), glm::ivec2(612, 1088));
  EXPECT_EQ(lines.Problems(), 0);

  for (const char* stored : {"612", "612x", "x1088", "612x1088x3", "-612x1088", "20x30", "612x99999", "612 x 1088"}) {
    PlatformTests::LogCapture bad(log);
    store.SetString(Tarvello::PreferenceKeys::WindowSize.key, stored);
    EXPECT_EQ(RememberedWindowSize::Read(store, log), std::nullopt) << stored;
    EXPECT_EQ(bad.Problems(), 1) << stored;
  }
}

}  // namespace
