// Window benchmarks, run on demand: start-up against a bare SDL program, inspection frame rates under
// llvmpipe with two threads and with all cores, and peak memory. Prints one table; no pass or fail.
//
//   checkpoint_window_bench [--runs N]        everything, medians of N runs (each in a fresh child process)
//   checkpoint_window_bench --fps WxH[@R]     one frame-rate measurement in this process (the children); @R
//                                             stands for a screen of R pixels a point: a window of W*R x H*R
//                                             pixels with the scene at the share such a screen gets
//
// Without a display it draws through SDL's offscreen driver. The machine's load is printed with the
// figures: compare runs on the same machine and a quiet one.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "devtools/bot/Bot.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "ui/UIController.h"

namespace {

struct Run {
  std::string output;  // stdout and stderr together
  long peakKilobytes = 0;
  int exitCode = -1;
};

// Runs a program with extra environment settings (an empty value removes the variable).
Run RunChild(const std::vector<std::string>& args,
             const std::vector<std::pair<std::string, std::string>>& environment) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    for (const auto& [name, value] : environment) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  Run run;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakKilobytes = usage.ru_maxrss;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::optional<double> NumberAfter(const std::string& text, const std::string& key) {
  const size_t at = text.find(key);
  if (at == std::string::npos) return std::nullopt;
  return std::atof(text.c_str() + at + key.size());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + ", " + five + ", " + fifteen;
}

// ---- one frame-rate measurement, in this process -------------------------------------------------

// User and system time of every thread of this process, the rasteriser's included: unlike the wall
// clock it hardly moves with the machine's load.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool Inspecting(Platform::World& world) {
  const auto* ui = world.FindObjectOfType<Tarvello::UI::UIController>();
  const Platform::GameObject* pass = ui && ui->mainControlsPanel ? ui->mainControlsPanel->PassBtn.Get() : nullptr;
  return pass && pass->ActiveInHierarchy();
}

int MeasureFps(glm::ivec2 points, float pixelRatio) {
  constexpr int Frames = 240;
  constexpr double GiveUpSeconds = 240.0;  // game time allowed to reach and keep inspecting
  Tarvello::GameContent content(CHECKPOINT_BENCH_CONTENT);
  Platform::MemoryPreferenceStore store;
  Platform::Log log(false);
  Platform::Sdl::SdlBackendOptions options;
  // SDL's desktop windows have one pixel a point, so a screen of a higher ratio is its pixels in a window of
  // that size, with the scene at the share the game gives such a screen on a software rasteriser (every
  // figure here is taken on llvmpipe) and the UI laid out for its size as for any other.
  const glm::ivec2 size = glm::ivec2(glm::vec2(points) * pixelRatio + 0.5f);
  options.window.width = size.x;
  options.window.height = size.y;
  if (pixelRatio != 1.0f) options.renderScale = Platform::Sdl::SdlBackend::SceneScale(0.0f, true, pixelRatio);
  options.window.hidden = true;
  options.window.vsync = false;
  options.window.frameCap = 0;
  options.sound = false;
  auto opened = Platform::Sdl::SdlBackend::Open(options, {});
  if (!opened.backend) {
    std::printf("error=%s\n", opened.message.c_str());
    return 2;
  }
  Platform::Sdl::SdlBackend& window = *opened.backend;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("checkpoint-bench-" + std::to_string(getpid()));
  Tarvello::GameSession session(content, store, log, window,
                                {.dataDir = data, .seed = 3, .analytics = false, .remote = {}});
  session.Start();
  std::ostringstream reports;
  Tarvello::Bot::Bot bot(session, {.attempts = 1 << 30, .policy = Tarvello::Bot::BotPolicy::Perfect, .seed = 3},
                         reports);
  window.Script().SetDriver([&bot](int64_t, std::vector<Platform::InputEvent>& events) { bot.Drive(events); });

  // Only frames of an inspection count: the detector sweeps over the X-ray body, the UI is up.
  double seconds = 0.0;
  double cpu = 0.0;
  int counted = 0;
  // The game's own loop: each present waits for the frame before it, so while the rasteriser draws
  // one frame the next is built, and no counted frame is left undrawn by more than one frame.
  auto timed = [&](const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    work();
    cpu += CpuSeconds() - cpuStart;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  while (counted < Frames && session.GetWorld().GetTime().time < GiveUpSeconds &&
         !session.GetEngine().QuitRequested()) {
    if (!Inspecting(session.GetWorld())) {
      session.Run(1);
      continue;
    }
    timed([&] { session.Run(1); });
    ++counted;
  }
  // The last frame counts once its pixels are done too.
  timed([&] { window.Window().Gl().Finish(); });
  window.Script().SetDriver({});
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("frames=%d fps=%.2f cpu_ms=%.1f peak_kb=%ld renderer=%s\n", counted,
              counted > 0 ? counted / seconds : 0.0, counted > 0 ? cpu * 1000.0 / counted : 0.0, usage.ru_maxrss,
              window.Window().ContextDescription().c_str());
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return counted > 0 ? 0 : 1;
}

// ---- the whole table, from child processes ------------------------------------------------------

void Startup(int runs, const std::vector<std::pair<std::string, std::string>>& environment) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("checkpoint-bench-start-" + std::to_string(getpid()));
  std::vector<double> bare, game, bareMemory, gameMemory;
  for (int i = 0; i < runs; ++i) {
    const Run b = RunChild({CHECKPOINT_BARE_SDL}, environment);
    // --verbose: the first-frame time is an information line, which a quiet run keeps to itself.
    const Run g = RunChild({CHECKPOINT_BINARY, "--verbose", "--frames", "3", "--seed", "1", "--no-analytics",
                            "--data-dir", data.string(), "--window", "720x1280"},
                           environment);
    if (const auto ms = NumberAfter(b.output, "first frame presented ")) bare.push_back(*ms);
    if (const auto ms = NumberAfter(g.output, "first frame presented ")) game.push_back(*ms);
    bareMemory.push_back(static_cast<double>(b.peakKilobytes) / 1024.0);
    gameMemory.push_back(static_cast<double>(g.peakKilobytes) / 1024.0);
    if (g.exitCode != 0) std::printf("  game run %d failed:\n%s\n", i, g.output.c_str());
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  std::printf("| start-up to first presented frame, bare SDL (median of %d) | %.0f ms | peak %.1f MiB |\n", runs,
              Median(bare), Median(bareMemory));
  std::printf("| start-up to first presented frame, checkpoint (median of %d) | %.0f ms | peak %.1f MiB |\n", runs,
              Median(game), Median(gameMemory));
}

void FrameRates(int runs, const char* self, std::vector<std::pair<std::string, std::string>> environment) {
  const std::string cores = std::to_string(std::thread::hardware_concurrency()) + " (all cores)";
  std::string renderer;
  for (const char* size : {"1280x720", "720x1280"}) {
    for (const std::string& threads : {std::string("2"), std::string()}) {
      environment.emplace_back("LP_NUM_THREADS", threads);
      std::vector<double> rates, cpus, peaks;
      std::string failure;
      for (int i = 0; i < runs; ++i) {
        const Run run = RunChild({self, "--fps", size}, environment);
        const auto fps = NumberAfter(run.output, "fps=");
        if (!fps) {
          failure = run.output;
          continue;
        }
        rates.push_back(*fps);
        cpus.push_back(NumberAfter(run.output, "cpu_ms=").value_or(0.0));
        peaks.push_back(NumberAfter(run.output, "peak_kb=").value_or(0.0) / 1024.0);
        if (const size_t at = run.output.find("renderer="); at != std::string::npos)
          renderer = run.output.substr(at + 9, run.output.find('\n', at) - at - 9);
      }
      environment.pop_back();
      char value[96] = "failed";
      if (!rates.empty())
        std::snprintf(value, sizeof value, "%.1f fps, median of %zu (CPU %.0f ms a frame)", Median(rates), rates.size(),
                      Median(cpus));
      std::printf("| inspection at %s, llvmpipe threads %s | %s | peak %.1f MiB |\n", size,
                  threads.empty() ? cores.c_str() : threads.c_str(), value, rates.empty() ? 0.0 : Median(peaks));
      if (!failure.empty()) std::printf("\n%s\n", failure.c_str());
    }
  }
  std::printf("\nrenderer: %s\n", renderer.c_str());
}

}  // namespace

constexpr const char* Usage =
    "Usage: checkpoint_window_bench [--runs N]\n"
    "Window benchmarks: start-up against a bare SDL program, inspection frame rates under llvmpipe with two\n"
    "threads and with all cores, and peak memory, printed as one table (medians of N runs, default 5).\n"
    "Without a display it draws through SDL's offscreen driver.\n\n"
    "  --runs N      runs per figure, each in a fresh child process\n"
    "  --fps WxH[@R] one frame-rate measurement in this process (what the children run); @R: a screen of\n"
    "                R pixels a point, drawn as its pixels are, in a window of W*R x H*R\n"
    "  --help        show this help and exit\n";

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(Usage, stdout);
    return 0;
  }
  const bool known = args.empty() || (args.size() == 2 && (args[0] == "--fps" || args[0] == "--runs"));
  if (!known) {
    std::fprintf(
        stderr,
        "checkpoint_window_bench: unknown arguments\nTry 'checkpoint_window_bench --help' for more information.\n");
    return 2;
  }
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (!display && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (args.size() == 2 && args[0] == "--fps") {
    glm::ivec2 points{0};
    float pixelRatio = 1.0f;
    const int read = std::sscanf(args[1].c_str(), "%dx%d@%f", &points.x, &points.y, &pixelRatio);
    if (read < 2 || points.x <= 0 || points.y <= 0 || pixelRatio < 1.0f || pixelRatio > 4.0f) {
      std::fprintf(stderr, "checkpoint_window_bench: --fps wants WxH or WxH@R (R from 1 to 4), not '%s'\n",
                   args[1].c_str());
      return 2;
    }
    return MeasureFps(points, pixelRatio);
  }
  int runs = 5;
  if (!args.empty()) runs = std::max(1, std::atoi(args[1].c_str()));
  // llvmpipe for every figure, so machines with a GPU report the same kind of number.
  const std::vector<std::pair<std::string, std::string>> environment{{"LIBGL_ALWAYS_SOFTWARE", "1"},
                                                                     {"GALLIUM_DRIVER", "llvmpipe"}};
  std::printf("load average at start: %s; %u cores\n\n| Measure | Value | Memory |\n| --- | --- | --- |\n",
              Load().c_str(), std::thread::hardware_concurrency());
  Startup(runs, environment);
  FrameRates(runs, argv[0], environment);
  return 0;
}
