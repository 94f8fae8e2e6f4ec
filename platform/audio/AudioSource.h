// A component that plays one clip at a time: clip, volume, loop, play on enable, is-playing.
#pragma once

#include <memory>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Platform {

// Timing is the engine's, in game time, the same in every backend: a clip started in a frame plays
// while the game time is below that frame's time plus the clip's duration; a looping clip plays
// until stopped. Deactivating, disabling or destroying the source stops it; playOnAwake starts its
// clip each time the source becomes enabled and active. Volume and loop apply from the next Play.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to 0..1
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool on) { _playOnAwake = on; }

  // Starts the clip from its beginning (a playing clip restarts). Does nothing without a clip or
  // while the source is inactive or disabled.
  void Play();
  void Stop();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _playOnAwake = true;

  // The voice last started (it may have ended on its own); 0 once stopped.
  int _playbackId = 0;
  double _startTime = 0.0;
  double _length = 0.0;
  bool _looping = false;
};

}  // namespace Platform
