// Every key the game keeps in the preference store, declared once: key, default and description.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/PreferenceKey.h"

namespace Tarvello {

class PreferenceKeys {
 public:
  // The store's release marker. Its name is a setting (content/records/ProjectConfig.json); this is
  // the name a build uses when the setting is left out. A store without the key is wiped once.
  static constexpr PreferenceKey VersionToken{
      "081021a", "missing: wipe the whole store, then store 0",
      "marks the store as belonging to this release; the name changes when old saves must go"};
  static constexpr PreferenceKey Progress{
      "_progress0002", "missing: a progress record of zeros, not stored until the next save point",
      "the progress record (JSON): levels, level-sequence slot, money, rank, per-mode counters"};
  static constexpr PreferenceKey ProgressBackup{
      "_progress0002_unreadable", "missing: nothing was ever set aside",
      "the last progress text that could not be read, kept for a human to look at"};
  static constexpr PreferenceKey GameData{
      "_tarvelloData_0614ab", "missing: stored at once as Sound 1, Vibration 1, FirstLaunch 1",
      "the settings record (JSON): sound and vibration switches, first-launch flag"};
  static constexpr PreferenceKey GameDataBackup{
      "_tarvelloData_0614ab_unreadable", "missing: nothing was ever set aside",
      "the last settings text that could not be read, kept for a human to look at"};
  static constexpr PreferenceKey Sex{"sex", "missing: stored as 0 (false) when read",
                                     "1 when the passenger who last walked through the scanner frame was male"};
  static constexpr PreferenceKey Fail{"fail", "missing: stored as 0 (false) when read",
                                      "1 when the last passenger level ended in failure"};
  static constexpr PreferenceKey Loop{"loop_{0}", "missing: stored as 0 when read; the first advance stores 0",
                                      "item-set variant 0-3 of environment {0} (the environment number in decimal)"};
  static constexpr PreferenceKey CarsStart{"cars_start", "missing: stored as 0 when read",
                                           "vehicle mode's load position when the current level began"};
  static constexpr PreferenceKey CarsCurrent{"cars_current", "missing: stored as 0 when read",
                                             "vehicle mode's current load position"};
  static constexpr PreferenceKey WindowSize{
      "window_size", "missing: the window fits the display (the largest 9:16 window in its usable area)",
      "the desktop window's size in points as the player last left it by resizing, \"WxH\""};
  static constexpr PreferenceKey Attr{"_attr", "missing: stored as 1 when the marker object is first created",
                                      "install marker; nothing reads it"};

  static constexpr std::array All{VersionToken, Progress, ProgressBackup, GameData,    GameDataBackup, Sex,
                                  Fail,         Loop,     CarsStart,      CarsCurrent, WindowSize,     Attr};

  // The loop key of one environment: "loop_" followed by the number in decimal.
  static std::string LoopKey(int env);
};

}  // namespace Tarvello
