// What the page shows a test, read the way the bot reads the screen: positions to tap and the saved progress.
#pragma once

#include <string>

#include "app/GameSession.h"
#include "devtools/bot/BotView.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

// Read-only: it looks at the world and the store and changes neither. Positions are in the window's
// CSS pixels (what a touch on the canvas reports), so a test taps them as a finger would.
class WebProbe {
 public:
  WebProbe(GameSession& session, const Platform::IPreferenceStore& store);

  // One JSON object: the scene, whether the clipboard and the tutorial are up, the clipboard's close
  // button and the verdict buttons (centre and whether a tap there presses them), a point where a
  // drag reaches the scene, the detector's position, and the stored progress record.
  std::string Describe() const;

 private:
  GameSession& _session;
  const Platform::IPreferenceStore& _store;
  Bot::BotView _view;
};

}  // namespace Tarvello
