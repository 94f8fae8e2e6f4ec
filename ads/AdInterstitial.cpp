// The full-screen ad between a won level and the next one, and before a restart; reports when it closes.
#include "ads/AdInterstitial.h"

#include <utility>

namespace Tarvello {

void AdInterstitial::Start() { RequestInterstitial(); }

void AdInterstitial::RequestInterstitial() {
  if (!_sdk) return;
  // The closed ad is spent; the new request replaces it.
  if (_interstitial) _sdk->Destroy(_interstitial);
  Platform::AdListener listener;
  listener.Closed = [this] { OnAdClosed(); };
  _interstitial = _sdk->CreateInterstitial(idAndroid, std::move(listener));
  _sdk->Load(_interstitial);
}

void AdInterstitial::Show() {
  if (!_interstitial) {
    ReportClosed();
    return;
  }
  _sdk->Show(_interstitial);
}

void AdInterstitial::ShowThen(std::function<void()> next) {
  if (_next) return;
  _next = std::move(next);
  Show();
}

bool AdInterstitial::IsReady() const { return _interstitial && _sdk->IsLoaded(_interstitial); }

void AdInterstitial::OnAdClosed() {
  ReportClosed();
  RequestInterstitial();
}

void AdInterstitial::ReportClosed() {
  // Taken out before it runs: what it starts may show the next ad and wait for that one's close.
  std::function<void()> next = std::exchange(_next, nullptr);
  AdClosed.Raise();
  if (next) next();
}

void AdInterstitial::OnDestroy() {
  if (_interstitial) _sdk->Destroy(_interstitial);
  _interstitial = 0;
  _next = nullptr;
}

}  // namespace Tarvello
