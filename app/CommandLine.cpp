// Flag parsing for the checkpoint binary.
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "app/BotPolicy.h"

namespace {

// Accepts the text only if all of it is one number. from_chars takes no leading space or plus
// sign, reports overflow through ec, and stops at the first foreign character, so "12abc" fails
// because ptr halts before end. Empty text fails too. Range limits beyond the type are left to
// each flag.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// One row of the flag table. The same row serves parsing and the help text, so a new flag needs
// only a new entry in the table plus its field in CommandLine.
struct Flag {
  const char* help;
  // Also decides the parsing: with a name the flag consumes a value, while null makes Parse refuse
  // one.
  const char* valueName;  // null for switches
  // Writes the value into the result and returns false to refuse it, which Parse turns into the
  // "invalid value" error. Switches receive an empty string and return the true they have just
  // assigned.
  std::function<bool(CommandLine&, const std::string&)> apply;
};

const std::map<std::string, Flag>& Flags() {
  // Built on the first call and shared afterwards. The map keeps the names sorted, which is also
  // the order in which Usage prints them.
  static const std::map<std::string, Flag> flags = {
      {"--help",
       {"show this help and exit", nullptr, [](CommandLine& c, const std::string&) { return c.help = true; }}},
      {"--version",
       {"print the version and exit", nullptr, [](CommandLine& c, const std::string&) { return c.version = true; }}},
      {"--headless",
       {"run without a window (the default when there is no display is to stop and say so)", nullptr,
        [](CommandLine& c, const std::string&) { return c.headless = true; }}},
      {"--verbose",
       {"also print information lines; warnings and errors always go to stderr", nullptr,
        [](CommandLine& c, const std::string&) { return c.verbose = true; }}},
      {"--check-content",
       {"validate the content and exit", nullptr,
        [](CommandLine& c, const std::string&) { return c.checkContent = true; }}},
      {"--frames",
       {"stop after N frames", "N",
        [](CommandLine& c, const std::string& v) { return ParseNumber(v, c.frames) && c.frames > 0; }}},
      {"--seed",
       {"seed of the random generator (default: from the clock)", "N",
        [](CommandLine& c, const std::string& v) {
          // Parsed into a local first, so the optional stays empty unless the number is valid; an
          // empty seed later means one from the clock. A minus sign or a number above 32 bits is
          // refused.
          uint32_t seed = 0;
          if (!ParseNumber(v, seed)) return false;
          c.seed = seed;
          return true;
        }}},
      {"--data-dir",
       {"folder of the player's saves and logs", "DIR",
        [](CommandLine& c, const std::string& v) { return !(c.dataDir = v).empty(); }}},
      {"--content",
       {"content folder (default: beside the binary, else the source tree)", "DIR",
        [](CommandLine& c, const std::string& v) { return !(c.contentDir = v).empty(); }}},
      {"--ads",
       {"simulated ads: normal, nofill or never-earn", "MODE",
        [](CommandLine& c, const std::string& v) {
          // The text ParseMode puts here is dropped, since Parse words its own message from the
          // flag and value.
          std::string ignored;
          const auto mode = Platform::LocalAdsProvider::ParseMode(v, ignored);
          if (mode) c.ads = *mode;
          return mode.has_value();
        }}},
      {"--no-analytics",
       {"write no analytics file", nullptr, [](CommandLine& c, const std::string&) { return c.noAnalytics = true; }}},
      {"--window",
       {"window size in points, e.g. 720x1280 (portrait, as on a phone)", "WxH",
        [](CommandLine& c, const std::string& v) {
          // Splits at the first x: "720x1280" gives 720 and 1280. "720x" fails on the empty second
          // half, and "720x1280x2" fails because ParseNumber must use up all of "1280x2".
          const size_t x = v.find('x');
          glm::ivec2 size{0};
          if (x == std::string::npos || !ParseNumber(v.substr(0, x), size.x) || !ParseNumber(v.substr(x + 1), size.y))
            return false;
          c.windowSize = size;
          // The size is already stored when the range is checked, which does no harm: a false here
          // makes Parse return nothing, so the partly filled result is never seen.
          return size.x >= 64 && size.y >= 64 && size.x <= 16384 && size.y <= 16384;
        }}},
      {"--fullscreen",
       {"fill the screen (F11 switches while playing)", nullptr,
        [](CommandLine& c, const std::string&) { return c.fullscreen = true; }}},
      {"--tour",
       {"play each scene briefly and save PNGs of its key moments in DIR", "DIR",
        [](CommandLine& c, const std::string& v) { return !(c.tourDir = v).empty(); }}},
      {"--tour-place",
       {"with --tour: play only the passenger scene, in the place NAME (airport, club or prison)", "NAME",
        [](CommandLine& c, const std::string& v) { return !(c.tourPlace = v).empty(); }}},
      {"--autoplay",
       {"the bot plays N level attempts through the game's input, reports each, then quits", "N",
        [](CommandLine& c, const std::string& v) { return ParseNumber(v, c.autoplay) && c.autoplay > 0; }}},
      {"--policy",
       {"how the bot judges: perfect, random, always-pass, always-arrest or idle", "POLICY",
        [](CommandLine& c, const std::string& v) {
          // Kept as text and only checked here. GameApp::Run parses the name again and
          // dereferences the result unchecked, so a name that fails this check must not get
          // through.
          c.policy = v;
          return Tarvello::Bot::BotPolicies::Parse(v).has_value();
        }}},
      {"--take-rewards",
       {"the bot takes the extra-time and skip rewards instead of restarting, and claims while the total is small",
        nullptr, [](CommandLine& c, const std::string&) { return c.takeRewards = true; }}},
      {"--remote",
       {"override a remote setting (repeatable), VALUE true/false/1/0", "KEY=VALUE",
        [](CommandLine& c, const std::string& v) {
          // AddOverride returns a value only when it refuses the setting, hence the negation.
          // Accepted settings gather in c.remote, so repeating the flag adds to them.
          return !Platform::LocalRemoteConfig::AddOverride(v, c.remote).has_value();
        }}},
      {"--dev",
       {"developer session: the overlay (F1 toggles it) and the level skip (D)", nullptr,
        [](CommandLine& c, const std::string&) { return c.dev = true; }}},
      {"--record",
       {"record the run (its start and every input) to FILE", "FILE",
        [](CommandLine& c, const std::string& v) { return !(c.recordFile = v).empty(); }}},
      {"--replay",
       {"play a recorded run back (its seed and settings come from FILE)", "FILE",
        [](CommandLine& c, const std::string& v) { return !(c.replayFile = v).empty(); }}},
      {"--balance",
       {"headless: the bots play N levels of every mode; print win rates and times", "N",
        [](CommandLine& c, const std::string& v) { return ParseNumber(v, c.balance) && c.balance > 0; }}},
  };
  return flags;
}

// The one-letter forms people type out of habit, each the long flag it stands for.
const std::map<std::string, std::string>& ShortForms() {
  static const std::map<std::string, std::string> shortForms = {
      {"-h", "--help"}, {"-V", "--version"}, {"-v", "--verbose"}};
  return shortForms;
}

// A name with no short form comes back unchanged, so long flags pass through and unknown ones fail
// in the table lookup that follows.
std::string LongForm(const std::string& name) {
  auto it = ShortForms().find(name);
  return it == ShortForms().end() ? name : it->second;
}

// A replay takes the run's settings from its recording, and a balance run is its own many runs: flags
// that would change what they play are refused rather than silently ignored, as is a tour's place
// without the tour.
std::optional<std::string> Clash(const std::vector<std::string>& given) {
  // Each pair needs listing under one flag only, because the check does not depend on the order on
  // the command line.
  static const std::map<std::string, std::vector<std::string>> excludes = {
      {"--replay",
       {"--record", "--seed", "--frames", "--ads", "--remote", "--no-analytics", "--balance", "--autoplay", "--policy",
        "--take-rewards", "--dev"}},
      {"--balance", {"--record", "--frames", "--ads", "--autoplay", "--policy", "--take-rewards", "--no-analytics"}},
      {"--tour", {"--record", "--replay", "--balance"}},
  };
  // Compares long names, so `given` must hold names that have already been through LongForm.
  const auto has = [&](const std::string& name) { return std::find(given.begin(), given.end(), name) != given.end(); };
  if (has("--tour-place") && !has("--tour")) return std::string("option '--tour-place' needs '--tour'");
  // Stops at the first clash in the map's sorted order. With --tour, --replay and --record
  // together, the message names --replay and --record, as --replay sorts before --tour.
  for (const auto& [flag, others] : excludes)
    for (const std::string& other : others)
      if (has(flag) && has(other)) return "option '" + flag + "' cannot be used with '" + other + "'";
  return std::nullopt;
}

}  // namespace

// Expects the arguments without the program name, which would be refused as an unknown option.
// Flags are applied in order, so a repeated flag that sets a single field keeps its last value.
// Clashes are judged only after every flag has been read.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine result;
  std::vector<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    const size_t eq = name.find('=');
    // Only long flags take the "--name=value" form; "-h=1" is looked up whole and is unknown. The
    // split is at the first equals sign, so "--remote=KEY=true" leaves "KEY=true" as the value.
    const bool inlineValue = name.rfind("--", 0) == 0 && eq != std::string::npos;
    if (inlineValue) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    name = LongForm(name);
    auto it = Flags().find(name);
    if (it == Flags().end()) {
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
    const Flag& flag = it->second;
    // An inline value counts even when empty, so "--frames=" does not take the next argument but
    // fails in apply.
    if (flag.valueName && !inlineValue) {
      if (i + 1 >= args.size()) {
        error = "option '" + name + "' needs a value " + flag.valueName;
        return std::nullopt;
      }
      // Takes the next argument whatever it looks like and moves the loop past it: "--seed --dev"
      // tries "--dev" as the seed and is refused as an invalid value.
      value = args[++i];
    } else if (!flag.valueName && inlineValue) {
      error = "option '" + name + "' takes no value";
      return std::nullopt;
    }
    if (!flag.apply(result, value)) {
      error = "invalid value '" + value + "' for option '" + name + "'";
      return std::nullopt;
    }
    given.push_back(name);
  }
  if (auto clash = Clash(given)) {
    error = *clash;
    return std::nullopt;
  }
  return result;
}

std::string CommandLine::Usage(const std::string& program) {
  std::ostringstream out;
  out << "Usage: " << program << " [OPTION]...\n"
      << "Checkpoint: work the security checkpoint. Sweep the X-ray detector, then pass or stop.\n\n";
  for (const auto& [name, flag] : Flags()) {
    std::string left = name + (flag.valueName ? std::string(" ") + flag.valueName : "");
    for (const auto& [shortName, longName] : ShortForms())
      if (longName == name) left = shortName + ", " + left;
    // Pads the left column to 22 characters: "-h, --help" has 10 and gets 12 spaces. An entry of
    // 22 or more still gets one space, so it never runs into its help text.
    out << "  " << left << std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') << flag.help << "\n";
  }
  return out.str();
}
