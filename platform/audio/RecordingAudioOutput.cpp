// Recording of audio output calls.
#include "platform/audio/RecordingAudioOutput.h"

#include "platform/audio/AudioClip.h"

namespace Platform {

// Appends one entry per output call, in call order, copying the clip's name so the log does not
// depend on the clip staying alive.
void RecordingAudioOutput::Play(int playbackId, const AudioClip& clip, float volume, bool loop) {
  _calls.push_back({Call::Kind::Play, playbackId, clip.Name(), volume, loop});
}

void RecordingAudioOutput::Stop(int playbackId) { _calls.push_back({Call::Kind::Stop, playbackId, {}, 0.0f, false}); }

void RecordingAudioOutput::SetMasterVolume(float volume) {
  _calls.push_back({Call::Kind::MasterVolume, 0, {}, volume, false});
}

}  // namespace Platform
