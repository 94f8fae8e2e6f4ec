# Tests of soak_check.py: a hand-worked run passes, and each kind of broken rule in it is named.
import contextlib
import io
import json
import sqlite3
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import soak_check  # noqa: E402

CONTENT = Path(__file__).resolve().parents[2] / "content"

# Three attempts on a fresh store, worked out by hand from the rules. Level 1 (airport) is won with
# three right verdicts and claimed: 750 tripled to 2250, the bar at 1.0 and the rank moved on once.
# Level 2 (airport again) is lost on a wrong verdict, then won with the skip after one: two right
# verdicts, 2750. The full bar crosses the threshold: the rank moves twice more and the bar empties.
ATTEMPTS = [
    "level=1 mode=passenger env=airport outcome=won money=750 time=40.0 start=0 verdicts=3 auto=0 fails=0 wrong=0 claimed=1 unseen=0.4 inside=0",
    "level=2 mode=passenger env=airport outcome=failed money=2250 time=20.0 start=2250 verdicts=1 auto=0 fails=1 wrong=1 claimed=0 unseen=0.4 inside=0",
    "level=2 mode=passenger env=airport outcome=won money=2750 time=30.0 start=2250 verdicts=3 auto=0 fails=1 wrong=1 claimed=0 unseen=0.4 inside=0",
    "summary: played=3 won=2 failed=1 money=2750",
]
PROGRESS = {"Level": 2, "Env": 2, "PrevScore": 2250, "Score": 2750, "PrevRank": 2, "Rank": 3, "BaggageClaimItems": 0,
            "PrevRankProgress": 1.0, "RankProgress": 0.0, "DogsPreset": 0}
SETTINGS = {"Sound": 1, "Vibration": 0, "FirstLaunch": 0}
FLAGS = {"loop_0": 1, "sex": 1, "fail": 0}
EVENTS = [("Start", "Level_1"), ("Complete", "Level_1"), ("Start", "Level_2"), ("Fail", "Level_2"), ("Fail", "Level_2"),
          ("Complete", "Level_2")]


class SoakCheckTest(unittest.TestCase):
    def run_check(self, attempts=ATTEMPTS, progress=PROGRESS, flags=FLAGS, events=EVENTS, settings=SETTINGS):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            (folder / "bot.out").write_text("\n".join(attempts) + "\n")
            db = sqlite3.connect(folder / "prefs.sqlite")
            db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
            rows = {"_progress0002": json.dumps(progress), "_tarvelloData_0614ab": json.dumps(settings), **flags}
            db.executemany("INSERT INTO prefs VALUES (?, ?)", rows.items())
            db.commit()
            db.close()
            lines = [json.dumps({"sequence": i + 1, "status": s, "name": n, "gameTime": float(i)}) for i, (s, n) in enumerate(events)]
            (folder / "analytics.jsonl").write_text("\n".join(lines) + "\n")
            summary = folder / "figures.json"
            code = soak_check.main(["soak_check.py", str(CONTENT), str(folder), str(folder / "bot.out"), "--summary", str(summary)])
            return code, json.loads(summary.read_text())

    def test_the_hand_worked_run_keeps_every_rule(self):
        code, figures = self.run_check()
        self.assertEqual(code, 0)
        self.assertEqual(figures["levels_completed"], 2)
        self.assertEqual(figures["money"], 2750)
        self.assertEqual(figures["per_mode"], {"passenger": {"attempts": 3, "won": 2, "failed": 1}})
        self.assertEqual(figures["claims"], 1)

    def test_each_broken_rule_is_found(self):
        def attempt(i, **changes):
            line = ATTEMPTS[i]
            for key, value in changes.items():
                start = line.index(f"{key}=")
                end = line.find(" ", start)
                line = line[:start] + f"{key}={value}" + (line[end:] if end >= 0 else "")
            return ATTEMPTS[:i] + [line] + ATTEMPTS[i + 1:]

        cases = [
            # what is wrong, the run's parts as changed, the problem named
            ("money lost from the store", dict(progress={**PROGRESS, "Score": 2500}), "store: Score is 2500"),
            ("a right verdict not paid", dict(attempts=attempt(2, verdicts=2)), "earned 500"),
            ("a claim that did not triple", dict(attempts=attempt(0, claimed=0)), "began with 2250 money, 750 expected"),
            ("a level counted twice", dict(progress={**PROGRESS, "Level": 3}), "store: Level is 3"),
            ("the slot past the sequence", dict(progress={**PROGRESS, "Env": 26}), "outside the 26 level slots"),
            ("a rank past the ladder", dict(progress={**PROGRESS, "Rank": 9}), "Rank 9 outside the 9 ranks"),
            ("the bar not emptied", dict(progress={**PROGRESS, "RankProgress": 0.33}), "store: RankProgress is 0.33"),
            ("a level of the wrong mode", dict(attempts=attempt(0, mode="baggage")), "slot 0 is kind 0"),
            ("the camera inside a body", dict(attempts=attempt(1, inside=12)), "inside a character, bag or car for 12 frames"),
            ("the wrong dressing", dict(attempts=attempt(0, env="club")), "the airport"),
            ("a fail screen without its event", dict(events=EVENTS[:3] + EVENTS[4:]), "analytics: 3 outcomes, 4 expected"),
            ("a win reported twice", dict(events=EVENTS + [("Complete", "Level_2")]), "analytics: 5 outcomes"),
            ("an outcome for the wrong level", dict(events=EVENTS[:1] + [("Complete", "Level_2")] + EVENTS[2:]),
             "first difference at outcome 1"),
            ("the tutorial shown again", dict(settings={**SETTINGS, "FirstLaunch": 1}), "FirstLaunch"),
            ("an item-set variant past the four", dict(flags={**FLAGS, "loop_0": 4}), "loop_0 is 4"),
        ]
        for what, parts, problem in cases:
            with self.subTest(what):
                output = self.capture(parts)
                self.assertIn(problem, output)

    def test_a_gap_in_the_event_numbers_is_found(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "analytics.jsonl"
            lines = [json.dumps({"sequence": n, "status": s, "name": name}) for n, (s, name) in zip([1, 2, 4, 5, 6, 7], EVENTS)]
            path.write_text("\n".join(lines) + "\n")
            check = soak_check.Check()
            attempts, _ = soak_check.read_attempts(check, "\n".join(ATTEMPTS))
            soak_check.check_analytics(check, path, attempts)
            self.assertEqual(check.problems, ["analytics: sequence numbers not 1, 2, 3, ..."])

    def capture(self, parts):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code, _ = self.run_check(**parts)
        self.assertEqual(code, 1, out.getvalue())
        return out.getvalue()


if __name__ == "__main__":
    unittest.main()
