// Draws a character's skinned mesh; a kind of its own so the game can tell character bodies from props.
#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

class SkinnedMeshRenderer : public Renderer {};

}  // namespace Platform
