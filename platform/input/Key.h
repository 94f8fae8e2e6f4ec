// Keyboard keys the game and its developer tools listen for.
#pragma once

namespace Platform {

enum class Key { S, D, F1, F11, Escape, Space, Return, Left, Right, Count };

}  // namespace Platform
