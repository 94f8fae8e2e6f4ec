// An exclusive lock on a folder held through a lock file in it, for as long as this object lives.
#pragma once

#include <filesystem>

namespace Platform {

// The lock is the operating system's (flock), so it goes with the process however that ends, a kill
// included, and a lock file left behind never blocks the next run.
class FolderLock {
 public:
  enum class State {
    Held,           // this process holds the lock
    HeldElsewhere,  // another process holds it
    Unavailable,    // the lock file cannot be opened (a read-only folder, say): nobody can hold it
  };

  explicit FolderLock(const std::filesystem::path& lockFile);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State GetState() const { return _state; }

 private:
  int _fd = -1;
  State _state = State::Unavailable;
};

}  // namespace Platform
