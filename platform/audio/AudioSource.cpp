// Audio source playback and its game-time clock.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace Platform {

// Starts and stops one voice through the world's audio system and works out from game time, not
// from the output, whether it is still playing.
void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;
  Stop();
  _playbackId = GetWorld().Audio().Play(*_clip, _volume, _loop);
  _startTime = GameTime().time;
  // Copied at the start, so SetClip or SetLoop during playback cannot change when this voice ends.
  _length = _clip->Duration();
  _looping = _loop;
}

void AudioSource::Stop() {
  if (!IsPlaying()) return;
  GetWorld().Audio().Stop(_playbackId);
  _playbackId = 0;
}

bool AudioSource::IsPlaying() const { return _playbackId != 0 && (_looping || GameTime().time < _startTime + _length); }

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Platform
