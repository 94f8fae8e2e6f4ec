// The simulated ads as the player sees them: a banner strip, and full-screen ads with a countdown and a close button.
#include "platform/render/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/render/UiScaler.h"
#include "platform/services/LocalAdsProvider.h"

namespace Platform {

namespace {

// Builds the ads' draws and decides which pointer events belong to them. Drawing and hit testing
// both start from LayoutFor for the current window size, so what is pressed is what is shown. The
// ads provider is asked for the current ad on each call and is the only source of what is up; the
// overlay itself remembers just the press in progress, from pointer down to pointer up. Time comes
// in as a parameter and must be on the same clock as the ad's openedAt and endsAt.
constexpr float BannerHeight = 160.0f;
constexpr glm::vec4 Backdrop{0.06f, 0.07f, 0.12f, 0.94f};
constexpr glm::vec4 CardWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 Ink{0.14f, 0.16f, 0.24f, 1.0f};
constexpr glm::vec4 Muted{0.45f, 0.48f, 0.58f, 1.0f};
constexpr glm::vec4 Berry{0.92f, 0.33f, 0.55f, 1.0f};
constexpr glm::vec4 Violet{0.45f, 0.35f, 0.95f, 1.0f};
constexpr glm::vec4 Sun{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 Mint{0.3f, 0.78f, 0.5f, 1.0f};

// Edges count as inside on all four sides.
bool Inside(const UiRect& r, glm::vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

UiQuad Box(UiRect rect, glm::vec4 colour, float radius = 0.0f, std::string sprite = "white") {
  UiQuad quad;
  quad.rect = rect;
  quad.colour = colour;
  quad.cornerRadius = radius;
  quad.sprite = std::move(sprite);
  return quad;
}

UiText Label(std::string text, UiRect rect, float size, glm::vec4 colour, TextAlign align = TextAlign::Center) {
  UiText label;
  label.text = std::move(text);
  label.rect = rect;
  label.size = size;
  label.colour = colour;
  label.align = align;
  label.shadow = false;
  return label;
}

// The advertised game: a made-up match-three title, so the overlay looks like an ad and not a dialog.
void AppendArtwork(UiRect art, std::vector<UiDraw>& out) {
  // With the 720-wide art area of the card a cell is 144: the three columns start one cell in,
  // which leaves a cell free on either side, and the rows are centred on the middle of the height.
  out.emplace_back(Box(art, Violet, 36.0f));
  const float cell = art.width / 5.0f;
  const glm::vec4 gems[] = {Berry, Sun, Mint, Sun, Berry, Mint, Berry, Sun, Mint};
  for (int i = 0; i < 9; ++i) {
    const float x = art.x + cell * (1.0f + static_cast<float>(i % 3));
    const float y = art.y + art.height * 0.5f - cell * 1.5f + cell * static_cast<float>(i / 3);
    // Each gem fills 0.8 of its cell, with a tenth left free on every side. As a row holds three
    // gems, odd and even indices alternate like a chessboard.
    out.emplace_back(
        Box({x + cell * 0.1f, y + cell * 0.1f, cell * 0.8f, cell * 0.8f}, gems[i], 0.0f, i % 2 ? "circle" : "star"));
  }
}

}  // namespace

// Everything hangs off the visible area, not off zero, so the close button and banner follow the
// window's real edges. For a visible area of 1080 x 1920 at the origin, the card starts at (90,
// 290), the close button at (910, 60) and the banner at y 1760.
AdOverlay::Layout AdOverlay::LayoutFor(glm::vec2 windowSize) {
  Layout layout;
  layout.screen = UiScaler(windowSize).VisibleArea();
  const UiRect& s = layout.screen;
  const float cardWidth = 900.0f;
  const float cardHeight = 1340.0f;
  layout.card = {s.x + (s.width - cardWidth) * 0.5f, s.y + (s.height - cardHeight) * 0.5f, cardWidth, cardHeight};
  layout.close = {s.x + s.width - 170.0f, s.y + 60.0f, 120.0f, 120.0f};
  layout.action = {layout.card.x + 90.0f, layout.card.y + cardHeight - 230.0f, cardWidth - 180.0f, 150.0f};
  layout.banner = {s.x, s.y + s.height - BannerHeight, s.width, BannerHeight};
  return layout;
}

// False when no ad is shown. An interstitial ending at 15 can be closed from 15 on, a rewarded ad
// at once.
bool AdOverlay::CanClose(double now) const {
  const auto shown = _ads.CurrentShownAd();
  return shown && (shown->format == AdFormat::Rewarded || now >= shown->endsAt);
}

// Draws go in back to front. The "Ad" tag comes last because it overlaps the corner of the violet
// icon box.
void AdOverlay::AppendBanner(const Layout& layout, std::vector<UiDraw>& out) const {
  const UiRect& b = layout.banner;
  UiQuad strip = Box(b, CardWhite);
  strip.shadow = 24.0f;
  out.emplace_back(strip);
  out.emplace_back(Box({b.x + 30.0f, b.y + 20.0f, 120.0f, 120.0f}, Violet, 28.0f));
  out.emplace_back(Box({b.x + 55.0f, b.y + 45.0f, 70.0f, 70.0f}, Sun, 0.0f, "star"));
  out.emplace_back(Label("Gem Garden", {b.x + 180.0f, b.y + 22.0f, 600.0f, 60.0f}, 50.0f, Ink, TextAlign::Left));
  out.emplace_back(
      Label("Match three. Play free!", {b.x + 180.0f, b.y + 82.0f, 600.0f, 50.0f}, 38.0f, Muted, TextAlign::Left));
  // A radius of half the height rounds the ends completely; the card's action button does the same
  // with 75 of 150.
  UiQuad open = Box({b.x + b.width - 250.0f, b.y + 35.0f, 210.0f, 90.0f}, Mint, 45.0f);
  out.emplace_back(open);
  out.emplace_back(Label("OPEN", open.rect, 44.0f, CardWhite));
  out.emplace_back(Box({b.x, b.y, 64.0f, 34.0f}, Sun));
  out.emplace_back(Label("Ad", {b.x, b.y, 64.0f, 34.0f}, 28.0f, Ink));
}

// Needs a shown ad, since the optional is dereferenced unchecked; AppendDraws tests for one first.
void AdOverlay::AppendFullScreen(const Layout& layout, double now, std::vector<UiDraw>& out) const {
  const ShownAdInfo shown = *_ads.CurrentShownAd();
  const bool rewarded = shown.format == AdFormat::Rewarded;
  // The floor keeps the dial's division below finite for an ad whose view has no length.
  const double length = std::max(shown.endsAt - shown.openedAt, 1e-3);
  const double left = std::max(shown.endsAt - now, 0.0);
  out.emplace_back(Box(layout.screen, Backdrop));

  const UiRect& c = layout.card;
  UiQuad card = Box(c, CardWhite, 56.0f);
  card.shadow = 40.0f;
  out.emplace_back(card);
  out.emplace_back(
      Label(rewarded ? "Watch to earn your reward" : "Sponsored", {c.x, c.y + 40.0f, c.width, 60.0f}, 44.0f, Muted));
  AppendArtwork({c.x + 90.0f, c.y + 130.0f, c.width - 180.0f, 700.0f}, out);
  out.emplace_back(Label("Gem Garden", {c.x, c.y + 870.0f, c.width, 100.0f}, 88.0f, Ink));
  out.emplace_back(Label("Swap, match and grow a garden of gems.", {c.x + 60.0f, c.y + 980.0f, c.width - 120.0f, 60.0f},
                         40.0f, Muted));
  UiQuad action = Box(layout.action, Mint, 75.0f);
  action.shadow = 16.0f;
  out.emplace_back(action);
  out.emplace_back(Label("PLAY FREE", layout.action, 64.0f, CardWhite));

  // The countdown dial empties towards the end of the view, then turns into a cross. It is the close
  // button throughout: a rewarded ad closed early just earns nothing.
  const UiRect& x = layout.close;
  out.emplace_back(Box(x, glm::vec4(1.0f, 1.0f, 1.0f, 0.18f), 0.0f, "circle"));
  if (left > 0.0) {
    UiQuad ring = Box(x, CardWhite, 0.0f, "ring");
    ring.fill = FillMode::Radial;
    // For a view from 10 to 15, at 12.5 there is 2.5 left: the ring is half full and the number,
    // rounded up, reads 3. Rounding up also means it never reads 0 while the ring is drawn.
    ring.fillAmount = static_cast<float>(left / length);
    out.emplace_back(ring);
    out.emplace_back(Label(std::to_string(static_cast<int>(std::ceil(left))), x, 56.0f, CardWhite));
  } else {
    // The same centred bar drawn twice, tilted both ways, makes the cross.
    for (float turn : {45.0f, -45.0f}) {
      UiQuad bar = Box({x.x + 26.0f, x.y + x.height * 0.5f - 7.0f, x.width - 52.0f, 14.0f}, CardWhite, 7.0f);
      bar.rotationDegrees = turn;
      out.emplace_back(bar);
    }
  }
  if (rewarded) {
    const bool earned = left <= 0.0;
    const std::string note =
        earned ? "Reward earned! Close the ad to collect it."
               : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s. Closing now skips it.";
    out.emplace_back(Label(note, {layout.screen.x, c.y + c.height + 40.0f, layout.screen.width, 60.0f}, 42.0f,
                           earned ? Sun : glm::vec4(1.0f, 1.0f, 1.0f, 0.8f)));
  }
}

// Appends after whatever is in the list. Banner and full-screen ad can be up together; the order
// puts the backdrop over the banner.
void AdOverlay::AppendDraws(double now, glm::vec2 windowSize, std::vector<UiDraw>& out) const {
  const Layout layout = LayoutFor(windowSize);
  if (_ads.VisibleBanner()) AppendBanner(layout, out);
  if (_ads.CurrentShownAd()) AppendFullScreen(layout, now, out);
}

bool AdOverlay::TakePointer(const InputEvent& event, double now, glm::vec2 windowSize) {
  // Key presses pass through, even under a full-screen ad.
  if (event.kind == InputEvent::Kind::KeyDown) return false;
  const Layout layout = LayoutFor(windowSize);
  const glm::vec2 at = UiScaler(windowSize).WindowToReference(event.position);
  const bool fullScreen = _ads.CurrentShownAd().has_value();
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      // The answer is fixed at the press: moves and the release follow it even if an ad opens or
      // closes in between.
      _capturing = fullScreen || (_ads.VisibleBanner() && Inside(layout.banner, at));
      _pressedClose = fullScreen && Inside(layout.close, at);
      return _capturing;
    case InputEvent::Kind::PointerMove:
      return _capturing;
    case InputEvent::Kind::PointerUp: {
      if (!_capturing) return false;
      _capturing = false;
      // The exchange stands first so the flag is cleared even when the release lands elsewhere. A
      // click needs both press and release on the close button.
      const bool click = std::exchange(_pressedClose, false) && Inside(layout.close, at);
      // The ad is checked again at release, because it may have gone since the press.
      if (click && fullScreen && CanClose(now)) {
        const auto shown = _ads.CurrentShownAd();
        // Passes whether the view ran to its end: with an end at 15, closing a rewarded ad at 12
        // passes false. For an interstitial it is true here, as CanClose has already required it.
        _ads.CloseShownAd(now >= shown->endsAt);
      }
      return true;
    }
    case InputEvent::Kind::KeyDown:
      break;
  }
  return false;
}

}  // namespace Platform
