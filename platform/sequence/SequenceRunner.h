// Runs timed sequences: starts them, resumes them at their step of the frame, stops them with their owner.
#pragma once

#include <memory>
#include <vector>

#include "platform/sequence/Sequence.h"

namespace Platform {

class SequenceRunner {
 public:
  explicit SequenceRunner(const Time& clock) : _clock(clock) {}
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;
  ~SequenceRunner();

  // Runs the sequence at once up to its first wait. `owner` groups sequences for StopAllOf.
  SequenceHandle Start(Sequence sequence, const void* owner);
  void Stop(const SequenceHandle& handle);
  void StopAllOf(const void* owner);
  void StopAll();

  // Frame steps: waits for a frame, for seconds or for another sequence; then waits for the end of the frame.
  void ResumeFrameWaits();
  void ResumeEndOfFrameWaits();

  size_t RunningCount() const;

 private:
  void Resume(SequenceState& state);
  bool IsDue(const SequenceState& state) const;
  void Collect();

  const Time& _clock;
  std::vector<std::shared_ptr<SequenceState>> _running;
  std::vector<std::shared_ptr<SequenceState>> _due;  // reused between frames to avoid allocations
  int _resumeDepth = 0;
};

}  // namespace Platform
