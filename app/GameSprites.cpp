// The game's own procedural art: the environments' and modes' level icons and the rank badges, by their content names.
#include "app/GameSprites.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tarvello {

namespace {

constexpr int IconSize = 256;
constexpr glm::vec4 White{1.0f};

glm::vec4 Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

glm::vec4 Darker(glm::vec4 c, float by) { return {c.x * (1.0f - by), c.y * (1.0f - by), c.z * (1.0f - by), c.w}; }

// A tile with a soft darker base, like a button seen from above.
void PaintTile(Platform::SpriteCanvas& c, glm::vec4 colour) {
  const float s = c.Size().x;
  c.FillRoundedRect({s * 0.04f, s * 0.07f}, {s * 0.96f, s * 0.98f}, s * 0.22f, Darker(colour, 0.25f));
  c.FillRoundedRect({s * 0.04f, s * 0.02f}, {s * 0.96f, s * 0.92f}, s * 0.22f, colour);
}

void PaintAirport(Platform::SpriteCanvas& c) {
  PaintTile(c, Hex(0x4D96FF));
  const float s = c.Size().x;
  const auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
  c.FillCapsule(at(0.5f, 0.2f), at(0.5f, 0.74f), s * 0.06f, White);  // fuselage
  c.FillPolygon(
      {at(0.5f, 0.38f), at(0.86f, 0.56f), at(0.86f, 0.62f), at(0.5f, 0.52f), at(0.14f, 0.62f), at(0.14f, 0.56f)}, White,
      s * 0.01f);  // wings
  c.FillPolygon(
      {at(0.5f, 0.66f), at(0.66f, 0.76f), at(0.66f, 0.8f), at(0.5f, 0.76f), at(0.34f, 0.8f), at(0.34f, 0.76f)}, White,
      s * 0.008f);  // tail
}

void PaintClub(Platform::SpriteCanvas& c) {
  PaintTile(c, Hex(0x9B59B6));
  const float s = c.Size().x;
  const auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
  // Two beamed notes.
  c.FillCircle(at(0.33f, 0.7f), s * 0.1f, White);
  c.FillCircle(at(0.67f, 0.62f), s * 0.1f, White);
  c.FillCapsule(at(0.42f, 0.7f), at(0.42f, 0.26f), s * 0.03f, White);
  c.FillCapsule(at(0.76f, 0.62f), at(0.76f, 0.18f), s * 0.03f, White);
  c.FillPolygon({at(0.42f, 0.22f), at(0.79f, 0.14f), at(0.79f, 0.26f), at(0.42f, 0.34f)}, White, s * 0.01f);
}

void PaintPrison(Platform::SpriteCanvas& c) {
  PaintTile(c, Hex(0x5D6D7E));
  const float s = c.Size().x;
  for (float x : {0.26f, 0.42f, 0.58f, 0.74f}) c.FillCapsule({x * s, s * 0.2f}, {x * s, s * 0.74f}, s * 0.04f, White);
  c.FillRoundedRect({s * 0.16f, s * 0.42f}, {s * 0.84f, s * 0.5f}, s * 0.03f, White);
}

// A suitcase: handle on top, two straps down the body.
void PaintBaggage(Platform::SpriteCanvas& c) {
  const glm::vec4 tile = Hex(0xF0932B);
  PaintTile(c, tile);
  const float s = c.Size().x;
  const auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
  c.FillRoundedRect(at(0.36f, 0.16f), at(0.64f, 0.4f), s * 0.07f, White);
  c.FillRoundedRect(at(0.43f, 0.23f), at(0.57f, 0.4f), s * 0.03f, tile);  // the handle's grip hole
  c.FillRoundedRect(at(0.16f, 0.33f), at(0.84f, 0.82f), s * 0.08f, White);
  for (float x : {0.34f, 0.66f}) c.FillCapsule(at(x, 0.4f), at(x, 0.75f), s * 0.028f, tile);
}

// A car from the side: body, cabin with two windows, wheels cut out of the body.
void PaintVehicle(Platform::SpriteCanvas& c) {
  const glm::vec4 tile = Hex(0x27AE60);
  PaintTile(c, tile);
  const float s = c.Size().x;
  const auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
  c.FillPolygon({at(0.26f, 0.5f), at(0.35f, 0.28f), at(0.65f, 0.28f), at(0.76f, 0.5f)}, White, s * 0.03f);  // cabin
  c.FillRoundedRect(at(0.1f, 0.46f), at(0.9f, 0.7f), s * 0.07f, White);                                     // body
  c.FillPolygon({at(0.33f, 0.45f), at(0.39f, 0.33f), at(0.48f, 0.33f), at(0.48f, 0.45f)}, tile, s * 0.01f);
  c.FillPolygon({at(0.52f, 0.45f), at(0.52f, 0.33f), at(0.62f, 0.33f), at(0.69f, 0.45f)}, tile, s * 0.01f);
  for (float x : {0.3f, 0.7f}) {
    c.FillCircle(at(x, 0.71f), s * 0.125f, tile);
    c.FillCircle(at(x, 0.71f), s * 0.085f, White);
  }
}

// A dog's paw print: four toes over a three-lobed pad.
void PaintDogs(Platform::SpriteCanvas& c) {
  PaintTile(c, Hex(0xB0724A));
  const float s = c.Size().x;
  const auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
  c.FillCircle(at(0.24f, 0.45f), s * 0.085f, White);
  c.FillCircle(at(0.4f, 0.3f), s * 0.09f, White);
  c.FillCircle(at(0.6f, 0.3f), s * 0.09f, White);
  c.FillCircle(at(0.76f, 0.45f), s * 0.085f, White);
  c.FillCircle(at(0.5f, 0.6f), s * 0.15f, White);
  c.FillCircle(at(0.38f, 0.7f), s * 0.11f, White);
  c.FillCircle(at(0.62f, 0.7f), s * 0.11f, White);
}

// A shield in the tier's metal (bronze, silver, gold) with one to three chevrons.
void PaintRank(Platform::SpriteCanvas& c, int rank) {
  const glm::vec4 metals[] = {Hex(0xCD7F32), Hex(0xAEB8C2), Hex(0xF4C542)};
  const glm::vec4 metal = metals[std::clamp((rank - 1) / 3, 0, 2)];
  const int chevrons = (rank - 1) % 3 + 1;
  const float s = c.Size().x;
  const auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
  const std::vector<glm::vec2> shield{at(0.14f, 0.12f), at(0.86f, 0.12f), at(0.86f, 0.5f), at(0.5f, 0.92f),
                                      at(0.14f, 0.5f)};
  c.FillPolygon(shield, Darker(metal, 0.35f), s * 0.05f);
  c.FillPolygon(shield, metal, s * 0.015f);
  c.FillPolygon({at(0.2f, 0.17f), at(0.8f, 0.17f), at(0.8f, 0.24f), at(0.2f, 0.24f)}, glm::vec4(1.0f, 1.0f, 1.0f, 0.3f),
                s * 0.01f);  // a glint across the top
  // Chevrons in a deep shade of the metal read on bronze, silver and gold alike.
  for (int i = 0; i < chevrons; ++i) {
    const float y = 0.32f + 0.13f * static_cast<float>(i);
    c.FillPolygon({at(0.28f, y), at(0.5f, y + 0.1f), at(0.72f, y), at(0.72f, y + 0.07f), at(0.5f, y + 0.17f),
                   at(0.28f, y + 0.07f)},
                  Darker(metal, 0.5f), s * 0.01f);
  }
}

// Hints that flash white over any floor: white inside a dark rim, so a white floor still shows their edge.
constexpr glm::vec4 HintRim{0.12f, 0.16f, 0.27f, 1.0f};
constexpr float HintRimWidth = 8.0f;

void PaintRimmedRoundedRect(Platform::SpriteCanvas& c) {
  c.FillRoundedRect({1.0f, 1.0f}, c.Size() - 1.0f, 28.0f, HintRim);
  c.FillRoundedRect(glm::vec2(1.0f + HintRimWidth), c.Size() - 1.0f - HintRimWidth, 28.0f - HintRimWidth, White);
}

void PaintRimmedCircle(Platform::SpriteCanvas& c) {
  c.FillCircle(c.Size() * 0.5f, 63.0f, HintRim);
  c.FillCircle(c.Size() * 0.5f, 63.0f - HintRimWidth * 0.75f, White);
}

}  // namespace

void GameSprites::RegisterAll(Platform::SpriteRegistry& sprites) {
  // Sliced like the built-in rounded rectangle: the corners keep their size however it is stretched.
  sprites.Register("rimmed-rounded-rect", 128, 128, PaintRimmedRoundedRect, 32);
  sprites.Register("rimmed-circle", 128, 128, PaintRimmedCircle);
  sprites.Register("level_airport", IconSize, IconSize, PaintAirport);
  sprites.Register("level_club", IconSize, IconSize, PaintClub);
  sprites.Register("level_prison", IconSize, IconSize, PaintPrison);
  sprites.Register("level_baggage", IconSize, IconSize, PaintBaggage);
  sprites.Register("level_vehicle", IconSize, IconSize, PaintVehicle);
  sprites.Register("level_dogs", IconSize, IconSize, PaintDogs);
  for (int rank = 1; rank <= RankCount; ++rank)
    sprites.Register("rank_" + std::to_string(rank), IconSize, IconSize,
                     [rank](Platform::SpriteCanvas& c) { PaintRank(c, rank); });
}

}  // namespace Tarvello
