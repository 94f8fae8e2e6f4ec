// The content's table sizes handed to the progress record.
#include "app/ProgressRangeCheck.h"

namespace Tarvello {

void ProgressRangeCheck::Initialize() {
  _progress.KeepWithin({.levelSlots = static_cast<int>(_settings.levelsSequence.size()),
                        .ranks = static_cast<int>(_settings.ranks.size())});
}

}  // namespace Tarvello
