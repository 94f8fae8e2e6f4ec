// Dear ImGui behind the developer panel's widgets.
#include "platform/backends/sdl/ImGuiDeveloperWidgets.h"

#include <imgui.h>

#include <string>

namespace Platform::Sdl {

void ImGuiDeveloperWidgets::Text(std::string_view line) {
  // Long lines (the progress record) wrap at the window's edge instead of widening it.
  ImGui::PushTextWrapPos(ImGui::GetFontSize() * 32.0f);
  ImGui::TextUnformatted(line.data(), line.data() + line.size());
  ImGui::PopTextWrapPos();
}

bool ImGuiDeveloperWidgets::Button(std::string_view label) { return ImGui::Button(std::string(label).c_str()); }

void ImGuiDeveloperWidgets::Separator() { ImGui::Separator(); }

}  // namespace Platform::Sdl
