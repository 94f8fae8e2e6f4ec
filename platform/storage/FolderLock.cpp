// Taking and releasing the lock file's lock.
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& lockFile) {
  // Close-on-exec: a program this one starts must not carry the lock on with it.
  _fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_fd < 0) return;
  if (flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
    return;
  }
  _state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
  close(_fd);
  _fd = -1;
}

FolderLock::~FolderLock() {
  if (_fd >= 0) close(_fd);
}

}  // namespace Platform
