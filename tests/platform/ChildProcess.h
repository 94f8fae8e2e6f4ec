// Runs a piece of a test in a forked child, for restarts, kills and dropped privileges.
#pragma once

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace PlatformTests {

class ChildProcess {
 public:
  // Exit code a child uses to say it could not set itself up (so the test should skip).
  static constexpr int CannotRun = 77;

  // Forks and runs body in the child, whose return value becomes its exit code. The child leaves
  // through _exit, so no destructors or gtest teardown run twice.
  static pid_t Start(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
      _exit(body());
    }
    return pid;
  }

  // The exit code, or -signal when the child was killed; -1000 if waiting failed.
  static int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
      return -1000;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  static int Run(const std::function<int()>& body) { return Wait(Start(body)); }

  // In the child: become an ordinary user if we are root, so file permissions apply.
  static bool DropRoot() {
    if (geteuid() != 0) {
      return true;
    }
    constexpr uid_t nobody = 65534;
    // Supplementary groups go first: root's would otherwise still grant group access.
    return setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0 && geteuid() == nobody;
  }
};

}  // namespace PlatformTests
