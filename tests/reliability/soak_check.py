# Checks one soak run against the game's rules, from what it left behind: the bot's report, the store, the analytics log.
#
#   soak_check.py CONTENT_DIR DATA_DIR BOT_STDOUT [--summary FILE]
#
# Prints one line per broken rule and exits 1 if there is any; with --summary the run's figures go to FILE
# as JSON. The rules are replayed here independently of the game's code: the money from the verdicts the
# bot saw judged, the level counter, slot and rank bar from the completion rule, the analytics outcomes
# from the fail screens and wins the bot saw.
import json
import re
import sqlite3
import struct
import sys
from pathlib import Path

PROGRESS_KEY = "_progress0002"
SETTINGS_KEY = "_tarvelloData_0614ab"
VERDICT_REWARD = 250
RANK_STEP = 0.33
NEW_RANK_THRESHOLD = 0.9
MODE_OF_KIND = {0: "passenger", 1: "passenger", 2: "passenger", 3: "baggage", 4: "vehicle", 5: "dogs"}
ENVIRONMENT_OF_KIND = {0: "airport", 1: "club", 2: "prison"}

ATTEMPT = re.compile(
    r"level=(?P<level>\d+) mode=(?P<mode>\w+) env=(?P<env>\S+) outcome=(?P<outcome>won|failed) "
    r"money=(?P<money>-?\d+) time=(?P<time>[\d.]+) start=(?P<start>-?\d+) verdicts=(?P<verdicts>\d+) "
    r"auto=(?P<auto>\d+) fails=(?P<fails>\d+) wrong=(?P<wrong>\d+) claimed=(?P<claimed>[01]) "
    r"unseen=(?P<unseen>[\d.]+) inside=(?P<inside>\d+)$")
SUMMARY = re.compile(r"summary: played=(\d+) won=(\d+) failed=(\d+) money=(-?\d+)$")


def f32(value):
    """The game keeps the rank bar in single precision: round as it does."""
    return struct.unpack("f", struct.pack("f", value))[0]


def strip_comments(text):
    """Content files carry // comments outside strings."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


class Check:
    def __init__(self):
        self.problems = []

    def expect(self, condition, message):
        if not condition:
            self.problems.append(message)
        return condition


def read_attempts(check, stdout_text):
    attempts, summary = [], None
    for line in stdout_text.splitlines():
        if m := ATTEMPT.match(line):
            a = m.groupdict()
            for key in ("level", "money", "start", "verdicts", "auto", "fails", "wrong", "inside"):
                a[key] = int(a[key])
            a["claimed"] = a["claimed"] == "1"
            a["time"] = float(a["time"])
            a["unseen"] = float(a["unseen"])
            attempts.append(a)
        elif m := SUMMARY.match(line):
            summary = [int(x) for x in m.groups()]
        elif line.startswith("level="):
            check.expect(False, f"report line not understood: {line}")
    return attempts, summary


def read_store(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = dict(db.execute("SELECT key, value FROM prefs").fetchall())
    finally:
        db.close()
    return integrity, rows


def replay(check, attempts, settings):
    """Walks the attempts through the rules of money, level slots and rank, as the store must end up."""
    sequence, ranks = settings["levelsSequence"], settings["ranks"]
    state = dict(Level=0, Env=0, Score=0, PrevScore=0, PrevRank=0, Rank=0, PrevRankProgress=0.0, RankProgress=0.0)
    last_rank = len(ranks) - 1

    def advance_rank():
        state["PrevRank"] = state["Rank"]
        state["Rank"] = 0 if state["Rank"] >= last_rank else state["Rank"] + 1

    for i, a in enumerate(attempts):
        where = f"attempt {i + 1} ({a['mode']}, level {a['level']})"
        kind = sequence[state["Env"]]
        check.expect(a["level"] == state["Level"] + 1, f"{where}: reported level {a['level']}, the store's counter says {state['Level'] + 1}")
        check.expect(a["mode"] == MODE_OF_KIND[kind], f"{where}: slot {state['Env']} is kind {kind}, a {MODE_OF_KIND[kind]} level")
        if kind in ENVIRONMENT_OF_KIND:
            check.expect(ENVIRONMENT_OF_KIND[kind] in a["env"], f"{where}: dressed as {a['env']}, kind {kind} is the {ENVIRONMENT_OF_KIND[kind]}")
        check.expect(a["start"] == state["Score"], f"{where}: began with {a['start']} money, {state['Score']} expected")
        right = a["verdicts"] + a["auto"] - a["wrong"]
        check.expect(right >= 0, f"{where}: more wrong verdicts ({a['wrong']}) than verdicts given")
        earned = a["money"] - a["start"]
        check.expect(earned == VERDICT_REWARD * right,
                     f"{where}: earned {earned}, {right} verdicts judged right pay {VERDICT_REWARD * right}")
        check.expect(a["wrong"] <= a["fails"], f"{where}: {a['wrong']} wrong verdicts but {a['fails']} fail screens")
        check.expect(a["inside"] == 0, f"{where}: the camera stood inside a character, bag or car for {a['inside']} frames")
        if a["outcome"] == "failed":
            check.expect(a["fails"] >= 1, f"{where}: failed without a fail screen")
            check.expect(not a["claimed"], f"{where}: a claim on a lost level")
        state["PrevScore"] = a["start"]
        state["Score"] = a["money"]
        if a["outcome"] != "won":
            continue
        # The completion rule, then the claim on the win screen.
        state["Level"] += 1
        state["Env"] = 0 if state["Env"] >= len(sequence) - 1 else state["Env"] + 1
        state["PrevRankProgress"] = state["RankProgress"]
        state["RankProgress"] = f32(state["RankProgress"] + f32(RANK_STEP))
        if state["RankProgress"] > f32(NEW_RANK_THRESHOLD):
            advance_rank()
            state["RankProgress"] = 0.0
            advance_rank()
        if a["claimed"]:
            state["Score"] *= 3
            state["PrevRankProgress"] = state["RankProgress"]
            state["RankProgress"] = 1.0
            advance_rank()
    return state


def check_store(check, rows, expected, settings, attempts):
    check.expect(PROGRESS_KEY in rows, "the progress record was never saved")
    progress = json.loads(rows.get(PROGRESS_KEY, "{}"))
    for field in ("Level", "Env", "Score", "PrevScore", "PrevRank", "Rank"):
        check.expect(progress.get(field) == expected[field], f"store: {field} is {progress.get(field)}, the rules give {expected[field]}")
    for field in ("PrevRankProgress", "RankProgress"):
        value = progress.get(field)
        check.expect(isinstance(value, (int, float)) and abs(value - expected[field]) < 1e-4,
                     f"store: {field} is {value}, the rules give {expected[field]:.4f}")
    sequence_length, rank_count = len(settings["levelsSequence"]), len(settings["ranks"])
    check.expect(0 <= progress.get("Env", -1) < sequence_length, f"store: Env {progress.get('Env')} outside the {sequence_length} level slots")
    for field in ("PrevRank", "Rank"):
        check.expect(0 <= progress.get(field, -1) < rank_count, f"store: {field} {progress.get(field)} outside the {rank_count} ranks")
    check.expect(0.0 <= progress.get("RankProgress", -1.0) <= 1.0, f"store: RankProgress {progress.get('RankProgress')} outside 0..1")

    settings_record = json.loads(rows.get(SETTINGS_KEY, "{}"))
    for field in ("Sound", "Vibration"):
        check.expect(settings_record.get(field) in (0, 1), f"store: setting {field} is {settings_record.get(field)}")
    if any(a["mode"] == "passenger" and a["verdicts"] > 0 for a in attempts):
        check.expect(settings_record.get("FirstLaunch") == 0, "store: FirstLaunch still set after a passenger was inspected")
    for key, value in rows.items():
        if key.startswith("loop_"):
            check.expect(value in (0, 1, 2, 3), f"store: {key} is {value}, the item-set variants are 0..3")
        elif key in ("sex", "fail"):
            check.expect(value in (0, 1), f"store: {key} is {value}, a flag")
        elif key in ("cars_start", "cars_current"):
            check.expect(isinstance(value, int) and value >= 0, f"store: {key} is {value}")


def check_analytics(check, path, attempts):
    """Every fail screen the bot saw is one Fail event, every win one Complete, in order, for its level."""
    events = [json.loads(line) for line in path.read_text().splitlines() if line.strip()]
    check.expect([e.get("sequence") for e in events] == list(range(1, len(events) + 1)), "analytics: sequence numbers not 1, 2, 3, ...")
    times = [e.get("gameTime", 0.0) for e in events]
    check.expect(times == sorted(times), "analytics: game time runs backwards")
    outcomes = [(e["status"], e["name"]) for e in events if e.get("status") in ("Complete", "Fail")]
    expected = []
    for a in attempts:
        name = f"Level_{a['level']}"
        expected += [("Fail", name)] * a["fails"]
        if a["outcome"] == "won":
            expected.append(("Complete", name))
    # A failed attempt's restart is reported when its restart is pressed; a run cut at its last attempt
    # has no more events than its reports.
    first_difference = next((i for i, (x, y) in enumerate(zip(outcomes, expected)) if x != y), None)
    check.expect(first_difference is None and len(outcomes) == len(expected),
                 f"analytics: {len(outcomes)} outcomes, {len(expected)} expected from the attempts"
                 + (f"; first difference at outcome {first_difference + 1}: {outcomes[first_difference]} "
                    f"instead of {expected[first_difference]}" if first_difference is not None else ""))
    levels = {f"Level_{a['level']}" for a in attempts}
    for e in events:
        if e.get("status") == "Start":
            check.expect(e.get("name") in levels, f"analytics: Start of {e.get('name')}, a level no attempt played")
    return len(events), sum(1 for s, _ in outcomes if s == "Complete"), sum(1 for s, _ in outcomes if s == "Fail")


USAGE = ("Usage: soak_check.py CONTENT_DIR DATA_DIR BOT_STDOUT [--summary FILE]\n"
         "Checks one soak run (the bot's report, the store, the analytics log) against the game's rules;\n"
         "prints one line per broken rule and exits 1 if there is any. --summary writes the run's figures as JSON.")


def main(argv):
    if len(argv) > 1 and argv[1] in ("--help", "-h"):
        print(USAGE)
        return 0
    if len(argv) < 4:
        print(USAGE, file=sys.stderr)
        return 2
    content, data, stdout_file = Path(argv[1]), Path(argv[2]), Path(argv[3])
    summary_file = Path(argv[argv.index("--summary") + 1]) if "--summary" in argv else None
    settings = json.loads(strip_comments((content / "records/GameControllerSettings.json").read_text()))["GameControllerSettings"]

    check = Check()
    attempts, summary = read_attempts(check, stdout_file.read_text())
    check.expect(bool(attempts), "no attempt was reported")
    if check.expect(summary is not None, "no summary line"):
        check.expect(summary[0] == len(attempts), f"summary: played={summary[0]}, {len(attempts)} attempts reported")
    expected = replay(check, attempts, settings)
    if summary is not None:
        check.expect(summary[3] == expected["Score"], f"summary: money={summary[3]}, the rules give {expected['Score']}")

    events = 0
    if check.expect((data / "prefs.sqlite").exists(), "store: no prefs.sqlite in the data folder"):
        integrity, rows = read_store(data / "prefs.sqlite")
        check.expect(integrity == "ok", f"store: integrity check says {integrity}")
        check_store(check, rows, expected, settings, attempts)
    if check.expect((data / "analytics.jsonl").exists(), "analytics: no analytics.jsonl in the data folder"):
        events, _, _ = check_analytics(check, data / "analytics.jsonl", attempts)

    per_mode = {}
    for a in attempts:
        counts = per_mode.setdefault(a["mode"], {"attempts": 0, "won": 0, "failed": 0})
        counts["attempts"] += 1
        counts["won" if a["outcome"] == "won" else "failed"] += 1
    figures = {
        "attempts": len(attempts),
        "levels_completed": expected["Level"],
        "per_mode": per_mode,
        "verdicts": sum(a["verdicts"] + a["auto"] for a in attempts),
        "wrong_verdicts": sum(a["wrong"] for a in attempts),
        "fail_screens": sum(a["fails"] for a in attempts),
        "claims": sum(1 for a in attempts if a["claimed"]),
        "money": expected["Score"],
        "game_seconds": round(sum(a["time"] for a in attempts), 1),
        "analytics_events": events,
        "problems": len(check.problems),
    }
    if summary_file:
        summary_file.write_text(json.dumps(figures))
    for problem in check.problems:
        print(f"soak: {problem}")
    return 1 if check.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
