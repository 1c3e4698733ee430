#!/usr/bin/env python3
"""Checks the FreeCell, Eight Off and Seahaven Towers searches against Debian's freecell-solver
(package freecell-solver-bin, used as an outside check only): the search writes every deal it tried
as a board, fc-solve solves each under the same rules, and the report gives the share each wins, the
time per deal of each and the contradictions, deals the search won that fc-solve proves unsolvable
(there must be none).

  tools/solitaire/fcs_compare.py --solsearch build/tools/solsearch [--variant NAME] [--seed N]
                                 [--tries N]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SOLVED = "This game is solveable."
UNSOLVABLE = "I could not solve this game."

# fc-solve's rules for each variant the search tool names: its game preset, and what fills an empty
# column.
RULES = {
    "freecell": ["-g", "freecell"],
    "eight": ["-g", "eight_off", "--empty-stacks-filled-by", "all"],
    "eight-kings": ["-g", "eight_off", "--empty-stacks-filled-by", "kings"],
    "eight-reserves": ["-g", "eight_off", "--empty-stacks-filled-by", "all"],
    "eight-kings-reserves": ["-g", "eight_off", "--empty-stacks-filled-by", "kings"],
    "seahaven": ["-g", "seahaven", "--empty-stacks-filled-by", "kings"],
}


def run_search(solsearch, variant, seed, tries, folder):
    out = subprocess.run([solsearch, "--variant", variant, "--seed", str(seed), "--tries",
                          str(tries), "--emit-fcs", folder], check=True, capture_output=True,
                         text=True).stdout
    per_try = float(re.search(r"time per try ([0-9.]+) us", out).group(1))
    return out, per_try


def solve(fc_solve, rules, board, limit_s):
    start = time.perf_counter()
    try:
        out = subprocess.run([fc_solve] + rules + [board], capture_output=True, text=True,
                             timeout=limit_s).stdout
    except subprocess.TimeoutExpired:
        return "unknown", time.perf_counter() - start
    elapsed = time.perf_counter() - start
    if SOLVED in out:
        return "solved", elapsed
    if UNSOLVABLE in out:
        return "unsolvable", elapsed
    return "unknown", elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--solsearch", default="build/tools/solsearch")
    parser.add_argument("--fc-solve", default=shutil.which("fc-solve") or "fc-solve")
    parser.add_argument("--variant", default="freecell", choices=sorted(RULES))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tries", type=int, default=2000)
    parser.add_argument("--limit", type=float, default=10.0, help="seconds fc-solve gets per deal")
    args = parser.parse_args()
    if not os.path.exists(args.fc_solve) and not shutil.which(args.fc_solve):
        sys.exit("fc-solve not found: install the package freecell-solver-bin")

    with tempfile.TemporaryDirectory() as folder:
        summary, per_try_us = run_search(args.solsearch, args.variant, args.seed,
                                         args.tries, folder)
        boards = sorted(os.listdir(folder))
        counts = {"solved": 0, "unsolvable": 0, "unknown": 0}
        times, solved_times = [], []
        won, contradictions = 0, []
        for name in boards:
            verdict, seconds = solve(args.fc_solve, RULES[args.variant],
                                    os.path.join(folder, name), args.limit)
            counts[verdict] += 1
            times.append(seconds)
            if verdict == "solved":
                solved_times.append(seconds)
            if name.endswith("-won.txt"):
                won += 1
                if verdict == "unsolvable":
                    contradictions.append(name)

    n = len(boards)
    search_handout_ms = per_try_us * n / won / 1000 if won else float("inf")
    print(summary.strip())
    print(f"deals {n}")
    print(f"search: won {won} ({100 * won / n:.2f}%), {per_try_us:.1f} us per try, "
          f"{search_handout_ms:.2f} ms to hand out a winnable deal")
    print(f"fc-solve: solved {counts['solved']} ({100 * counts['solved'] / n:.2f}%), proved "
          f"unsolvable {counts['unsolvable']}, undecided within {args.limit:g} s "
          f"{counts['unknown']}")
    print(f"fc-solve: {1000 * sum(times) / n:.2f} ms per deal, "
          f"{1000 * sum(solved_times) / max(1, len(solved_times)):.2f} ms per solved deal")
    print(f"contradictions {len(contradictions)}" +
          (": " + " ".join(contradictions) if contradictions else ""))
    return 1 if contradictions else 0


if __name__ == "__main__":
    sys.exit(main())
