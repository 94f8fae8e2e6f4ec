// Image fill clamping.
#include "platform/ui/Image.h"

#include <algorithm>

namespace Platform {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Platform
