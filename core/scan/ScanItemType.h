// Verdict class of an inspectable item: only Restricted changes what the game does.
#pragma once

#include <string_view>
#include <utility>

namespace Tarvello::Characters {

// Allowed and Unwanted are treated alike everywhere; the numbers are the ones content and saves use.
enum class ScanItemType { Allowed = 0, Unwanted = 1, Restricted = 2 };

// How content spells the classes.
inline constexpr std::pair<std::string_view, ScanItemType> ScanItemTypeNames[] = {
    {"Allowed", ScanItemType::Allowed},
    {"Unwanted", ScanItemType::Unwanted},
    {"Restricted", ScanItemType::Restricted},
};

}  // namespace Tarvello::Characters
