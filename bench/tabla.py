#!/usr/bin/env python3
"""Turns the JSON of moneda_bench runs into the tables of ratios (Markdown).

    bench/tabla.py RESULTS.json... [--instrucciones COUNTS.json] [--readme README.md]

Names are "Routine/side" (side "moneda" for ours) and "Longitud/Routine/bytes".
Each file is one run of the benchmark with interleaved repetitions: a ratio is
taken between the two sides' CPU times of the same repetition, so that both
saw the same moment of the machine. A run's ratio is the median of its
repetitions' ratios; the table shows the median over all runs and the min-max
of every paired ratio. A target is met when it holds in at least 4 of every 5
runs. With --readme the tables replace what stands between the two bench
markers of the README. update_readme is shared with bench/ventana.py.
"""
import argparse
import json
import math
import platform
import re
import statistics
import subprocess
import sys
from collections import OrderedDict

BEGIN = "<!-- bench:begin -->"
END = "<!-- bench:end -->"
UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# The comparisons, where a routine has both sides: (ours, other, kind).
#   "floor": ours / other, how far from the floor;  "faster": other / ours
COMPARISONS = [
    ("moneda", "floor+CString", "floor"),
    ("append", "floor", "floor"),
    ("moneda", "to_chars+CString", "floor"),
    ("append", "to_chars", "floor"),
    ("moneda", "strtod", "floor"),
    ("moneda", "routine+memcpy", "floor"),
    ("moneda", "icu", "faster"),
]

WORDS = ["NumeroALetras g0 un", "NumeroALetras g1 una", "NumeroALetras g2 uno",
         "NumeroALetras genders and cases mixed", "ImporteEnLetras", "CImporte::EurosEnLetras"]
UTF8 = ["utf8::NumeroALetras mixed", "utf8::ImporteEnLetras", "utf8::TextoAMoneda typed"]
# (routine, ours, other, bound, wording): ours / other <= bound.
TARGETS = [t for r in WORDS for t in (
    (r, "moneda", "floor+CString", 1.25, "within 1.25x of the floor plus building the CString"),
    (r, "append", "floor", 2.0, "append form within 2x of the buffer floor"))] + [
    ("MonedaATexto", "moneda", "to_chars+CString", 1.25, "within 1.25x of integer to_chars with grouping plus the CString"),
    ("MonedaATexto", "append", "to_chars", 2.0, "append form within 2x of integer to_chars with grouping"),
    ("TextoAMoneda typed", "moneda", "strtod", 2.0, "within 2x of strtod"),
] + [(r, "moneda", "routine+memcpy", 1.25, "UTF-8 face within 1.25x of the routine plus a copy of its result")
     for r in UTF8]
# The words by today's rules (moneda/palabras.h): the new amount writer against
# the older ImporteEnLetras and ICU, and the reader against the writer, on the
# same amounts.
COMPARISONS += [
    ("moneda", "ImporteEnLetras", "floor"),
    ("moneda", "ImporteEnPalabras", "floor"),
]
TARGETS += [
    ("ImporteEnPalabras", "moneda", "ImporteEnLetras", 1.5, "within 1.5x of the older ImporteEnLetras"),
    ("ImporteEnPalabras", "moneda", "icu", 0.1, "at least 10x faster than ICU's spell-out"),
    ("LeerImporteEnPalabras", "moneda", "ImporteEnPalabras", 1.0,
     "the reader at least as fast per value as the writer"),
]
INSTRUCTION_LIMITS = {"ComputeBreakdown": 1000}
LINEAR_SLOPE = 1.15  # exponent of time against length, 1000 to 100 000 bytes
QUORUM = 0.8  # a target holds in at least 4 of every 5 runs


def repetitions(data):
    """name -> {repetition index: cpu ns}; a run reported as aggregates alone
    gives its median as repetition 0."""
    reps, medians = {}, {}
    for b in data["benchmarks"]:
        ns = b["cpu_time"] * UNIT_NS[b.get("time_unit", "ns")]
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[name] = ns
        else:
            reps.setdefault(name, {})[b.get("repetition_index", len(reps.get(name, {})))] = ns
    for name, ns in medians.items():
        reps.setdefault(name, {0: ns})
    return reps


def bytes_per_second(data):
    out = {}
    for b in data["benchmarks"]:
        if b.get("bytes_per_second") and b.get("run_type") != "aggregate":
            out.setdefault(b.get("run_name", b["name"]), []).append(b["bytes_per_second"])
    return {k: statistics.median(v) for k, v in out.items()}


def paired(run, a, b):
    """The ratios time(a) / time(b), repetition by repetition."""
    ra, rb = run.get(a, {}), run.get(b, {})
    return [ra[k] / rb[k] for k in sorted(set(ra) & set(rb)) if rb[k] > 0]


def fmt_ns(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns:.1f} ns"


def machine():
    model, cores = platform.processor() or "unknown", "?"
    try:
        out = subprocess.run(["lscpu"], capture_output=True, text=True, check=True).stdout
        fields = dict(re.findall(r"^([^:]+):\s*(.*)$", out, re.M))
        model = fields.get("Model name", model)
        cores = fields.get("CPU(s)", cores)
    except (OSError, subprocess.CalledProcessError):
        pass
    return f"{model}, {cores} logical CPUs, {platform.system()} {platform.release()}"


def ratio_stats(runs, a, b):
    """(median of the runs' medians, min, max over all pairs, per-run medians)."""
    per_run, every = [], []
    for run in runs:
        r = paired(run, a, b)
        if r:
            per_run.append(statistics.median(r))
            every.extend(r)
    if not per_run:
        return None
    return statistics.median(per_run), min(every), max(every), per_run


def median_time(runs, name):
    values = [statistics.median(run[name].values()) for run in runs if name in run]
    return statistics.median(values) if values else None


def tables(datas, counts=None):
    runs = [repetitions(d) for d in datas]
    names = OrderedDict()
    for run in runs:
        for name in run:
            names[name] = True
    routines, lengths = OrderedDict(), OrderedDict()
    for name in names:
        parts = name.split("/")
        if parts[0] == "Longitud" and len(parts) == 3:
            lengths.setdefault(parts[1], set()).add(int(parts[2]))
        elif len(parts) == 2:
            routines.setdefault(parts[0], []).append(parts[1])

    order = WORDS + UTF8 + ["MonedaATexto", "TextoAMoneda typed"]
    routines = OrderedDict(sorted(routines.items(),
                                  key=lambda kv: (order.index(kv[0]) if kv[0] in order else len(order), kv[0])))
    lines = []
    context = datas[0].get("context", {})
    reps = min((len(v) for run in runs for v in run.values()), default=1)
    lines.append(f"Runs of {context.get('date', '?')[:16].replace('T', ' ')} UTC on {machine()}; "
                 f"{len(runs)} runs of the benchmark, each with {reps} repetitions interleaved at random; "
                 "CPU time per call.")
    lines.append("")
    lines.append("Each ratio is taken between the two sides of one repetition; shown is the median over "
                 "the runs of each run's median, and the min-max of every paired ratio.")
    lines.append("")
    lines.append("| Routine | Side | Time | Against | Its time | Ratio, median (min-max) |")
    lines.append("|---|---|---:|---|---:|---:|")
    solos = []
    for routine, sides in routines.items():
        if sides == ["moneda"]:
            solos.append(routine)
            continue
        for ours, other, kind in COMPARISONS:
            if ours not in sides or other not in sides:
                continue
            a, b = f"{routine}/{ours}", f"{routine}/{other}"
            stats = ratio_stats(runs, a, b)
            if stats is None:
                continue
            med, lo, hi, _ = stats
            if kind == "faster":
                shown = f"{1 / med:.1f}x faster ({1 / hi:.1f}-{1 / lo:.1f})"
            else:
                shown = f"{med:.2f}x its time ({lo:.2f}-{hi:.2f})"
            lines.append(f"| {routine} | {ours} | {fmt_ns(median_time(runs, a))} | {other} | "
                         f"{fmt_ns(median_time(runs, b))} | {shown} |")
    lines.append("")
    lines.append("| Routine | Time per call |")
    lines.append("|---|---:|")
    for routine in solos:
        lines.append(f"| {routine} | {fmt_ns(median_time(runs, f'{routine}/moneda'))} |")
    if counts:
        lines.append("")
        lines.append("Instructions per call, counted with `valgrind --tool=callgrind` on the same inputs "
                     "(deterministic):")
        lines.append("")
        lines.append("| Routine | Instructions per call |")
        lines.append("|---|---:|")
        for routine, n in counts.items():
            lines.append(f"| {routine} | {n:.0f} |")

    lines.append("")
    lines.append("Time per byte against the length of the text; the slope is the exponent k "
                 "of time ~ length^k from 1 000 to 100 000 bytes (1 is linear).")
    lines.append("")
    lines.append("| Routine | 10 bytes | 1 000 bytes | 100 000 bytes | Slope | Throughput at 100 000 |")
    lines.append("|---|---:|---:|---:|---:|---:|")
    slopes = {}
    throughput = {}
    for d in datas:
        for k, v in bytes_per_second(d).items():
            throughput.setdefault(k, []).append(v)
    for routine, sizes in lengths.items():
        t = {n: median_time(runs, f"Longitud/{routine}/{n}") for n in sizes}
        cells = [f"{t[n] / n:.2f} ns/B" if t.get(n) else "" for n in (10, 1000, 100000)]
        slope = None
        if t.get(1000) and t.get(100000):
            slope = math.log(t[100000] / t[1000]) / math.log(100)
            slopes[routine] = slope
        bps = throughput.get(f"Longitud/{routine}/100000")
        lines.append(f"| {routine} | {' | '.join(cells)} | {'' if slope is None else f'{slope:.2f}'} | "
                     f"{f'{statistics.median(bps) / 1e6:.0f} MB/s' if bps else ''} |")

    lines.append("")
    lines.append(f"Targets (met when they hold in at least {math.ceil(QUORUM * len(runs))} of the "
                 f"{len(runs)} runs):")
    lines.append("")
    for routine, ours, other, bound, wording in TARGETS:
        stats = ratio_stats(runs, f"{routine}/{ours}", f"{routine}/{other}")
        if stats is None:
            lines.append(f"- {routine}, {wording}: not measured in this run")
            continue
        med, lo, hi, per_run = stats
        held = sum(1 for r in per_run if r <= bound)
        met = held >= QUORUM * len(per_run)
        lines.append(f"- {routine}, {wording}: {med:.2f}x ({lo:.2f}-{hi:.2f}), held in {held} of "
                     f"{len(per_run)} runs, {'met' if met else 'MISSED'}")
    for routine, limit in INSTRUCTION_LIMITS.items():
        if counts and routine in counts:
            n = counts[routine]
            lines.append(f"- {routine}, at most {limit} instructions a call: {n:.0f}, "
                         f"{'met' if n <= limit else 'MISSED'}")
    if slopes:
        worst = max(slopes, key=slopes.get)
        lines.append(f"- No cost grows faster than linearly: steepest slope {slopes[worst]:.2f} ({worst}), "
                     f"{'met' if slopes[worst] <= LINEAR_SLOPE else 'MISSED'}")
    return "\n".join(lines) + "\n"


def update_readme(path, text, begin=BEGIN, end=END):
    """Replaces what stands between the markers begin and end in the file."""
    with open(path, encoding="utf-8") as f:
        readme = f.read()
    if begin not in readme or end not in readme:
        sys.exit(f"{path}: no {begin} ... {end} markers to replace")
    head, rest = readme.split(begin, 1)
    _, tail = rest.split(end, 1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"{head}{begin}\n{text}{end}{tail}")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("results", nargs="+", help="JSON of moneda_bench, one file per run")
    parser.add_argument("--instrucciones", help="JSON object: routine -> instructions per call")
    parser.add_argument("--readme", help="README to rewrite between the bench markers")
    args = parser.parse_args(argv[1:])
    datas = []
    for path in args.results:
        with open(path, encoding="utf-8") as f:
            datas.append(json.load(f))
    counts = None
    if args.instrucciones:
        with open(args.instrucciones, encoding="utf-8") as f:
            counts = json.load(f)
    text = tables(datas, counts)
    sys.stdout.write(text)
    if args.readme:
        update_readme(args.readme, text)


if __name__ == "__main__":
    main(sys.argv)
