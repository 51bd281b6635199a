#!/usr/bin/env python3
"""Turns the JSON of moneda_bench into the tables of ratios (Markdown).

    bench/tabla.py RESULTS.json [--readme README.md]

Names are "Routine/side" (side "moneda" for ours) and
"Longitud/Routine/bytes". Times are the medians of the repetitions, in CPU
time, so that other work on the machine weighs less. With --readme the tables
replace what stands between the two bench markers of the README.
"""
import json
import math
import platform
import re
import subprocess
import sys
from collections import OrderedDict

BEGIN = "<!-- bench:begin -->"
END = "<!-- bench:end -->"
UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (routine, alternative, how to read the ratio, bound, wording)
#   "faster": alternative / ours >= bound;  "within": ours / alternative <= bound
TARGETS = [
    ("NumeroALetras masculino", "icu", "faster", 20, "at least 20x faster than ICU spell-out"),
    ("NumeroALetras femenino", "icu", "faster", 20, "at least 20x faster than ICU spell-out"),
    ("MonedaATexto", "icu", "faster", 20, "at least 20x faster than ICU's currency formatter"),
    ("MonedaATexto", "to_chars", "within", 3, "within 3x of to_chars with grouping"),
    ("TextoAMoneda 1234,56", "strtod", "within", 2, "within 2x of strtod"),
]
BREAKDOWN_LIMIT_NS = 1000.0
LINEAR_SLOPE = 1.15  # exponent of time against length, 1000 to 100 000 bytes


def medians(data):
    """name -> (cpu ns per call, bytes per second or None), medians preferred."""
    result, single = {}, {}
    for b in data["benchmarks"]:
        ns = b["cpu_time"] * UNIT_NS[b.get("time_unit", "ns")]
        entry = (ns, b.get("bytes_per_second"))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                result[b["run_name"]] = entry
        else:
            single.setdefault(b.get("run_name", b["name"]), entry)
    for name, entry in single.items():
        result.setdefault(name, entry)
    return result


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


def tables(data):
    times = medians(data)
    pairs, solos, lengths = OrderedDict(), OrderedDict(), OrderedDict()
    for name, entry in times.items():
        parts = name.split("/")
        if parts[0] == "Longitud" and len(parts) == 3:
            lengths.setdefault(parts[1], {})[int(parts[2])] = entry
        elif len(parts) == 2:
            pairs.setdefault(parts[0], OrderedDict())[parts[1]] = entry
    for routine in list(pairs):
        if set(pairs[routine]) == {"moneda"}:
            solos[routine] = pairs.pop(routine)["moneda"]

    lines = []
    context = data.get("context", {})
    repetitions = max((b.get("repetitions", 1) for b in data["benchmarks"]), default=1)
    lines.append(f"Run of {context.get('date', '?')} on {machine()}; "
                 f"medians of {repetitions} repetitions, CPU time per call.")
    lines.append("")
    lines.append("| Routine | moneda | Alternative | Alternative's time | Ratio |")
    lines.append("|---|---:|---|---:|---:|")
    for routine, sides in pairs.items():
        ours = sides.get("moneda")
        for side, (ns, _) in sides.items():
            if side == "moneda" or ours is None:
                continue
            ratio = ns / ours[0]
            lines.append(f"| {routine} | {fmt_ns(ours[0])} | {side} | {fmt_ns(ns)} | "
                         f"{ratio:.1f}x {'faster' if ratio >= 1 else 'slower'} |")
    lines.append("")
    lines.append("| Routine | Time per call | Throughput |")
    lines.append("|---|---:|---:|")
    for routine, (ns, bps) in solos.items():
        lines.append(f"| {routine} | {fmt_ns(ns)} | {f'{bps / 1e6:.0f} MB/s' if bps else ''} |")
    lines.append("")
    lines.append("Time per byte against the length of the text; the slope is the exponent k "
                 "of time ~ length^k from 1 000 to 100 000 bytes (1 is linear).")
    lines.append("")
    lines.append("| Routine | 10 bytes | 1 000 bytes | 100 000 bytes | Slope | Throughput at 100 000 |")
    lines.append("|---|---:|---:|---:|---:|---:|")
    slopes = {}
    for routine, by_length in lengths.items():
        cells = []
        for n in (10, 1000, 100000):
            ns = by_length.get(n)
            cells.append(f"{ns[0] / n:.2f} ns/B" if ns else "")
        slope = None
        if 1000 in by_length and 100000 in by_length:
            slope = math.log(by_length[100000][0] / by_length[1000][0]) / math.log(100)
            slopes[routine] = slope
        bps = by_length.get(100000, (0, None))[1]
        lines.append(f"| {routine} | {' | '.join(cells)} | {'' if slope is None else f'{slope:.2f}'} | "
                     f"{f'{bps / 1e6:.0f} MB/s' if bps else ''} |")
    lines.append("")
    lines.append("Targets:")
    lines.append("")
    for routine, side, how, bound, wording in TARGETS:
        if routine not in pairs or side not in pairs[routine] or "moneda" not in pairs[routine]:
            lines.append(f"- {routine}: {wording}: not measured in this run")
            continue
        ours, alt = pairs[routine]["moneda"][0], pairs[routine][side][0]
        value = alt / ours if how == "faster" else ours / alt
        met = value >= bound if how == "faster" else value <= bound
        shown = f"{value:.1f}x faster" if how == "faster" else f"{value:.2f}x its time"
        lines.append(f"- {routine}, {wording}: {shown}, {'met' if met else 'MISSED'}")
    if "ComputeBreakdown" in solos:
        ns = solos["ComputeBreakdown"][0]
        lines.append(f"- ComputeBreakdown, well under 1 µs per call: {fmt_ns(ns)}, "
                     f"{'met' if ns < BREAKDOWN_LIMIT_NS else 'MISSED'}")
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
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--readme"):
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8") as f:
        text = tables(json.load(f))
    sys.stdout.write(text)
    if len(argv) == 4:
        update_readme(argv[3], text)


if __name__ == "__main__":
    main(sys.argv)
