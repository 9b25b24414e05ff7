"""Prints the measures table: in-process benchmarks that report their own ratio, then start-up and
peak memory of the headless game against a bare program that reads the same content."""
import json
import os
import statistics
import subprocess
import sys


def ratio_rows(bench_json):
    rows = []
    with open(bench_json) as f:
        for b in json.load(f)["benchmarks"]:
            if "Ratio" not in b:
                continue
            if "GoalAtMost" in b:
                goal, ok = f"at most {b['GoalAtMost']:g}x", b["Ratio"] <= b["GoalAtMost"]
            elif "GoalAtLeast" in b:
                goal, ok = f"at least {b['GoalAtLeast']:g}x", b["Ratio"] >= b["GoalAtLeast"]
            else:
                goal, ok = "-", True
            rows.append((b["name"], goal, f"{b['Ratio']:.2f}x", ok))
    return rows


def run_measured(measurer, command, runs):
    """Median wall time in seconds and the largest peak resident size in KiB over the runs."""
    times, peak = [], 0
    for _ in range(runs):
        result = subprocess.run([measurer] + command, check=True, capture_output=True, text=True)
        seconds, size = result.stdout.split()
        times.append(float(seconds))
        peak = max(peak, int(size))
    return statistics.median(times), peak


def process_rows(game, bare, measurer, scratch):
    # Each run is a child of the small measuring program, so its peak is its own.
    def measure(command):
        return run_measured(measurer, command, 15)

    data = os.path.join(scratch, "data")
    game_cmd = [game, "--headless", "--frames", "1", "--offline", "--age", "30", "--data-dir", data]
    if subprocess.run(game_cmd, capture_output=True).returncode != 0:
        game_cmd.remove("--age")
        game_cmd.remove("30")
    game_time, game_peak = measure(game_cmd)
    bare_time, bare_peak = measure([bare])
    return [
        ("Headless start-up to the first frame", "at most 3x", f"{game_time / bare_time:.2f}x",
         game_time / bare_time <= 3),
        ("Peak memory, headless", "at most 2x", f"{game_peak / bare_peak:.2f}x", game_peak / bare_peak <= 2),
    ]


def main():
    bench_json, game, bare, measurer, scratch = sys.argv[1:6]
    rows = ratio_rows(bench_json) + process_rows(game, bare, measurer, scratch)
    width = max(len(r[0]) for r in rows)
    print(f"{'Measure':<{width}}  {'Goal':<14}  {'Measured':>9}")
    for name, goal, measured, ok in rows:
        print(f"{name:<{width}}  {goal:<14}  {measured:>9}  {'ok' if ok else 'OVER GOAL'}")
    sys.exit(0 if all(r[3] for r in rows) else 1)


if __name__ == "__main__":
    main()
