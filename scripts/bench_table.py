"""Prints the measures table: in-process benchmarks that report their own ratio, the frame of the
linked workshop, then start-up and peak memory of the headless game, run on a saved workshop to the
first frame of the running workshop, against a bare program that reads the same content and save.

usage: bench_table.py BENCH_JSON[,BENCH_JSON...] GAME BARE MEASURER SAVE_MAKER SCRATCH"""
import json
import os
import shutil
import statistics
import subprocess
import sys

SIZES = (25, 200, 3200)
# Sizes at which the start-up has a goal; a small workshop's start-up is mostly the program's own.
STARTUP_GOAL_SIZES = (200, 3200)
FRAME_MS = 1000.0 / 60.0
FRAME_GOAL_SHARE, FRAME_GOAL_SIZE = 0.005, 3200
# The line the game logs once its first frame with the workshop running has ended.
FIRST_FRAME_LINE = "The workshop ran its first frame"
# Saved at 09:00 game time; the player comes back five minutes later.
RETURN_TIME = "2026-06-01T09:05:00Z"


def benchmarks(bench_jsons):
    for path in bench_jsons:
        with open(path) as f:
            yield from json.load(f)["benchmarks"]


def short_name(name):
    """The bench and its size, without the run settings the library appends."""
    parts = name.removeprefix("BM_").split("/")
    return "/".join(p for p in parts if p != "manual_time" and ":" not in p)


def ratio_row(b):
    if "GoalAtMost" in b:
        goal, ok = f"at most {b['GoalAtMost']:g}x", b["Ratio"] <= b["GoalAtMost"]
    elif "GoalAtLeast" in b:
        goal, ok = f"at least {b['GoalAtLeast']:g}x", b["Ratio"] >= b["GoalAtLeast"]
    else:
        goal, ok = "-", True
    return (short_name(b["name"]), goal, f"{b['Ratio']:.2f}x", ok)


def frame_row(b):
    """A share of the 60 Hz budget: against the bench's own goal when it gives one, else the frame's
    goal at the largest workshop."""
    share = b["BudgetShare"]
    size = int(b["name"].split("/")[1])
    measured = f"{share * 100:.2f}% ({share * FRAME_MS * 1000:.0f} us)"
    if "GoalShareAtMost" in b:
        goal = b["GoalShareAtMost"]
        row = (short_name(b["name"]), f"at most {goal * 100:g}%", measured, share <= goal)
        # The window's drawing pass says what it left out: the driver's own time presenting the frame.
        if "present_ms" in b:
            row += (f"presenting apart: {b['present_ms']:.2f} ms, {b.get('label', '')} renderer",)
        return row
    if size != FRAME_GOAL_SIZE:
        return (short_name(b["name"]), "-", measured, True)
    return (short_name(b["name"]), f"at most {FRAME_GOAL_SHARE * 100:g}%", measured, share <= FRAME_GOAL_SHARE)


def in_process_rows(bench_jsons):
    rows = []
    for b in benchmarks(bench_jsons):
        if "Ratio" in b:
            rows.append(ratio_row(b))
        elif "BudgetShare" in b:
            rows.append(frame_row(b))
    return rows


def run_measured(measurer, command, runs, prepare=None):
    """Median wall time in seconds and the largest peak resident size in KiB over the runs."""
    times, peak = [], 0
    for _ in range(runs):
        if prepare:
            prepare()
        result = subprocess.run([measurer] + command, check=True, capture_output=True, text=True)
        seconds, size = result.stdout.split()
        times.append(float(seconds))
        peak = max(peak, int(size))
    return statistics.median(times), peak


def saved_workshop(save_maker, scratch, stations):
    folder = os.path.join(scratch, f"saved-{stations}")
    subprocess.run([save_maker, str(stations), folder], check=True, capture_output=True)
    return folder


def process_rows(game, bare, measurer, save_maker, scratch):
    rows = []
    for stations in SIZES:
        saved = saved_workshop(save_maker, scratch, stations)
        data = os.path.join(scratch, "data")

        # Every run starts from the saved folder as it was written.
        def fresh_copy():
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(saved, data)

        # Each run is a child of the small measuring program, so its peak is its own.
        game_cmd = ["--until", FIRST_FRAME_LINE, game, "--headless", "--offline", "--frames", "100000",
                    "--start-time", RETURN_TIME, "--data-dir", data]
        game_time, game_peak = run_measured(measurer, game_cmd, 15, fresh_copy)
        bare_time, bare_peak = run_measured(measurer, [bare, "--save", os.path.join(saved, "Idle_Main_Save.qmv")], 15)
        time_ratio, peak_ratio = game_time / bare_time, game_peak / bare_peak
        time_goal = stations in STARTUP_GOAL_SIZES
        rows.append((f"Start-up to the running workshop/{stations}", "at most 3x" if time_goal else "-",
                     f"{time_ratio:.2f}x", time_ratio <= 3 or not time_goal,
                     f"{game_time * 1000:.1f} ms against {bare_time * 1000:.1f} ms"))
        rows.append((f"Peak memory of the running workshop/{stations}", "at most 2x", f"{peak_ratio:.2f}x",
                     peak_ratio <= 2, f"{game_peak / 1024:.1f} MiB against {bare_peak / 1024:.1f} MiB"))
    return rows


def main():
    bench_jsons, game, bare, measurer, save_maker, scratch = sys.argv[1:7]
    rows = in_process_rows(bench_jsons.split(",")) + process_rows(game, bare, measurer, save_maker, scratch)
    width = max(len(r[0]) for r in rows)
    print(f"{'Measure':<{width}}  {'Goal':<14}  {'Measured':>18}")
    for name, goal, measured, ok, *detail in rows:
        line = f"{name:<{width}}  {goal:<14}  {measured:>18}  {'ok' if ok else 'OVER GOAL'}"
        print(line + (f"  ({detail[0]})" if detail else ""))
    sys.exit(0 if all(r[3] for r in rows) else 1)


if __name__ == "__main__":
    main()
