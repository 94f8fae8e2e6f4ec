// Runs the built checkpoint binary as a separate process, with its output captured to files.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class BinaryRun {
 public:
  // Starts `checkpoint args...`; stdout and stderr go to files in `folder`.
  BinaryRun(const std::vector<std::string>& args, const std::filesystem::path& folder)
      : _out(folder / "stdout.txt"), _err(folder / "stderr.txt") {
    _pid = fork();
    if (_pid != 0) return;
    Redirect(_out, STDOUT_FILENO);
    Redirect(_err, STDERR_FILENO);
    std::vector<std::string> all{CHECKPOINT_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }

  static int Run(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    return BinaryRun(args, folder).Wait();
  }

  void Signal(int signal) const { kill(_pid, signal); }
  // The exit code, or -signal when the process was killed.
  int Wait() const {
    int status = 0;
    if (waitpid(_pid, &status, 0) != _pid) return -1000;
    return ExitCode(status);
  }
  // The exit code as Wait gives it, or nothing when the process still runs after `limit`.
  std::optional<int> WaitAtMost(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
      int status = 0;
      if (waitpid(_pid, &status, WNOHANG) == _pid) return ExitCode(status);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
  }
  std::string Stdout() const { return Read(_out); }
  std::string Stderr() const { return Read(_err); }

 private:
  static int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status); }
  static void Redirect(const std::filesystem::path& file, int fd) {
    const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(opened, fd);
    close(opened);
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path _out;
  std::filesystem::path _err;
  pid_t _pid = -1;
};
