// Builds the benchmarks' one scene from a content library, as the game's director does with its scene list.
#pragma once

#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/scene/World.h"

namespace CheckpointBench {

class BenchSceneDirector final : public Platform::ISceneDirector {
 public:
  BenchSceneDirector(Platform::ContentLibrary& library, std::string scene)
      : _library(library), _scene(std::move(scene)) {}

  int SceneCount() const override { return 1; }
  void BuildScene(Platform::World& world, int) override {
    for (const Platform::Template& root : _library.Scene(_scene)) world.Instantiate(root);
  }
  void TearDownScene(Platform::World&, int) override {}

 private:
  Platform::ContentLibrary& _library;
  std::string _scene;
};

}  // namespace CheckpointBench
