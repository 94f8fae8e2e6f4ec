// Draws a rigid mesh with the object's transform.
#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

class MeshRenderer : public Renderer {};

}  // namespace Platform
