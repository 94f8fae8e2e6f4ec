// Writes the web app's home-screen icons, painted by the game's own sprite code: web_icons FOLDER.
#include <cstdio>
#include <string>

#include "app/GameSprites.h"
#include "platform/render/PngWriter.h"
#include "platform/render/SpriteCanvas.h"
#include "platform/render/SpriteRegistry.h"

namespace {

// The passenger mode's level icon: the game's first screen, and a shape that reads at a thumbnail's size.
constexpr const char* IconSprite = "level_airport";
constexpr int IconSizes[] = {192, 512};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_icons FOLDER\n");
    return 2;
  }
  Platform::SpriteRegistry sprites;
  Tarvello::GameSprites::RegisterAll(sprites);
  const Platform::SpriteDefinition* icon = sprites.Find(IconSprite);
  if (!icon) {
    std::fprintf(stderr, "web_icons: no sprite named %s\n", IconSprite);
    return 1;
  }
  for (int size : IconSizes) {
    // The painters work in fractions of the canvas, so each size is painted afresh rather than scaled.
    Platform::SpriteCanvas canvas(size, size);
    icon->painter(canvas);
    const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!Platform::PngWriter::Write(file, size, size, canvas.Pixels())) {
      std::fprintf(stderr, "web_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
