// Runs the real checkpoint binary headless on a data folder and keeps what it said and how it ended.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"

namespace ReliabilityTests {

class GameRun {
 public:
  // `asOrdinaryUser` drops root in the child before the game starts, so file permissions apply.
  static GameRun Play(const std::filesystem::path& dataDir, int frames, bool asOrdinaryUser = false) {
    const std::filesystem::path out = dataDir.parent_path() / "game.out";
    const std::filesystem::path err = dataDir.parent_path() / "game.err";
    // Verbose, so the run's own closing line shows it played to the end.
    const std::vector<std::string> args = {CHECKPOINT_BINARY,      "--headless", "--verbose", "--frames",
                                           std::to_string(frames), "--seed",     "1",         "--data-dir",
                                           dataDir.string()};
    GameRun run;
    run._exitCode = PlatformTests::ChildProcess::Run([&] {
      // The output files are opened while still root; the game only writes to the descriptors.
      if (!Redirect(out, STDOUT_FILENO) || !Redirect(err, STDERR_FILENO)) return 126;
      // An ordinary user may not reach a build kept under root's own folders: that, too, is a skip.
      if (asOrdinaryUser && (!PlatformTests::ChildProcess::DropRoot() || access(args[0].c_str(), X_OK) != 0)) {
        return PlatformTests::ChildProcess::CannotRun;
      }
      std::vector<char*> argv;
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      return 127;
    });
    run._out = ReadAll(out);
    run._err = ReadAll(err);
    return run;
  }

  // The exit code, or -signal when the game was killed by one.
  int ExitCode() const { return _exitCode; }
  const std::string& Out() const { return _out; }
  const std::string& Err() const { return _err; }

  // The warning and error lines of the log: what a player or tester is told.
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    std::istringstream lines(_err);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("warning ") || line.starts_with("error ")) problems.push_back(line);
    }
    return problems;
  }

  std::string Describe() const { return "exit " + std::to_string(_exitCode) + ", stderr:\n" + _err; }

 private:
  static bool Redirect(const std::filesystem::path& file, int target) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    return fd >= 0 && dup2(fd, target) >= 0 && close(fd) == 0;
  }

  static std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  int _exitCode = -1000;
  std::string _out;
  std::string _err;
};

}  // namespace ReliabilityTests
