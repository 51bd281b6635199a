#!/usr/bin/env python3
"""Instructions per line of each `moneda` subcommand and of its floor, counted
with valgrind's callgrind, which does not move with the machine's load.

`moneda` runs on the first 10 000 and the first 60 000 lines of the batch
benchmark's file (bench/lotes.py writes them the same way); the difference
over 50 000 is the cost of a line, start-up cancelling out. The floor is
bench/lotes_suelo: the library routines the subcommand calls, in a loop over
the 60 000 lines in memory, run once and six times; the difference over
300 000 is the cost of a line, the reading of the file cancelling out.

    bench/lotes_instrucciones.py --moneda build-bench/cli/moneda \\
        --suelo build-bench/bench/lotes_suelo --dir build-bench
"""
import argparse
import os
import random
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lotes  # noqa: E402

SMALL, LARGE = 10_000, 60_000


def collected(argv, stdin_path=None):
    with open(stdin_path or os.devnull, "rb") as fin:
        p = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", *argv],
                           stdin=fin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    m = re.search(r"Collected : *(\d+)", p.stderr)
    if not m:
        sys.exit(f"lotes_instrucciones: no count from {argv}:\n{p.stderr}")
    return int(m.group(1))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--moneda", required=True)
    ap.add_argument("--suelo", required=True)
    ap.add_argument("--dir", required=True)
    args = ap.parse_args()
    print("| Subcommand | moneda, instructions/line | Floor, instructions/line | moneda / floor |")
    print("|---|---:|---:|---:|")
    for family, moneda_args, _, _ in lotes.FAMILIES:
        lines = lotes.generate(family, LARGE, random.Random(20), args.moneda).splitlines(keepends=True)
        paths = {}
        for n in (SMALL, LARGE):
            paths[n] = os.path.join(args.dir, f"instrucciones-{family}-{n}.txt")
            with open(paths[n], "w") as f:
                f.write("".join(lines[:n]))
        ours = (collected([args.moneda, *moneda_args], paths[LARGE]) -
                collected([args.moneda, *moneda_args], paths[SMALL])) / (LARGE - SMALL)
        floor = (collected([args.suelo, family, paths[LARGE], "6"]) -
                 collected([args.suelo, family, paths[LARGE], "1"])) / (5 * LARGE)
        label = " ".join(moneda_args)
        print(f"| `{label}` | {ours:,.0f} | {floor:,.0f} | {ours / floor:.2f}x |", flush=True)


if __name__ == "__main__":
    main()
