// A sound by name: its length in seconds and the recipe the window backend synthesises it from.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

namespace Platform {

// Clips are immutable and shared (`std::shared_ptr<const AudioClip>`) between the content that
// lists them and the sources that play them. The duration is the clip's length in game time in
// every backend; the recipe is the backend's business and may be empty (silent headless clips).
class AudioClip {
 public:
  AudioClip(std::string name, float duration, std::shared_ptr<const nlohmann::json> recipe = nullptr)
      : _name(std::move(name)), _duration(duration), _recipe(std::move(recipe)) {}

  const std::string& Name() const { return _name; }
  float Duration() const { return _duration; }
  // Null when the clip carries no recipe.
  const nlohmann::json* Recipe() const { return _recipe.get(); }

 private:
  std::string _name;
  float _duration;
  std::shared_ptr<const nlohmann::json> _recipe;
};

}  // namespace Platform
