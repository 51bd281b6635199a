#!/usr/bin/env python3
"""The batch benchmark: `moneda` against the Python tools a user would
otherwise script, and against its own floor, on the same input files.

For each family of lines (one for each subcommand, and the dates in words)
a generator with a fixed start value writes one input file. Each round runs, in turns:
  - `moneda SUBCOMMAND < file > /dev/null` on 10^6 lines;
  - the Python alternative, Debian's num2words (lang "es", to='currency') or
    stdnum (es.nif, es.cif, es.ccc), reading the same file line by line and
    writing an answer per line, on its first 10^5 lines;
  - the floor, bench/lotes_suelo: the same library routines in a loop over
    the lines already in memory.
Costs are CPU time (user + system) per line, process start included for
`moneda` and Python (GNU time, which starts them, adds about a millisecond).
The cost of a line of `moneda`, set against the floor, leaves the start out:
it is the difference between the run on 10^6 lines and a run on the first
10^5, over the 9 * 10^5 lines between. Each ratio is taken within one round
and reported as the median over the rounds with its minimum and maximum; a
goal is met when it holds in at least 4 of every 5 rounds. Peak memory is the
maximum resident set of `moneda` fed 10^3 and 10^7 lines through a pipe.
"""
import argparse
import datetime
import os
import platform
import random
import re
import statistics
import subprocess
import sys
import tempfile

PYTHON = "/usr/bin/python3"  # Debian's, where python3-num2words and python3-stdnum live

NUM2WORDS = """
import sys
from num2words import num2words
out = sys.stdout
for line in sys.stdin:
    out.write(num2words(float(line.replace(',', '.')), lang='es', to='currency') + '\\n')
"""


def stdnum_script(module):
    return f"""
import sys
from stdnum.es import {module}
out = sys.stdout
for line in sys.stdin:
    out.write(('válido' if {module}.is_valid(line.strip()) else 'inválido') + '\\n')
"""


DNI_LETTERS = "TRWAGMYFPDXBNJZSQVHLCKE"
CCC_WEIGHTS = [1, 2, 4, 8, 5, 10, 9, 7, 3, 6]


def ccc_digit(digits):
    d = 11 - sum(int(c) * w for c, w in zip(digits.rjust(10, "0"), CCC_WEIGHTS)) % 11
    return {10: 1, 11: 0}.get(d, d)


def cif_control(first, body):
    s = 0
    for i, c in enumerate(body, start=1):
        d = int(c)
        s += (2 * d) % 10 + (2 * d) // 10 if i % 2 else d
    v = 10 - s % 10
    return chr(64 + v) if first in "PX" else str(v % 10)


def nss_control(province, number):
    """The two control digits of a Social Security number of 12 digits."""
    body = province + (number[1:] if number[0] == "0" else number)
    return f"{int(body) % 97:02d}"


def iban_control(bban):
    """The check digits of a Spanish IBAN ("ES" reads 1428)."""
    return f"{98 - int(bban + '142800') % 97:02d}"


def generate(family, count, rng, moneda=None):
    """`count` lines of a family; about one in ten codes has a wrong control.
    The amounts in words (`leer`) are what `moneda importe` writes for the
    amounts of `importe`, so they need the command."""
    if family == "leer":
        amounts = generate("importe", count, rng)
        return subprocess.run([moneda, "importe"], input=amounts, capture_output=True,
                              text=True, check=True).stdout
    lines = []
    for _ in range(count):
        wrong = rng.random() < 0.1
        if family in ("importe", "desglose", "texto"):
            cents = rng.randrange(0, 10**9)
            lines.append(f"{cents // 100},{cents % 100:02d}")
        elif family == "letras":
            lines.append(str(rng.randrange(0, 10 ** rng.randrange(1, 13))))
        elif family in ("fecha", "fecha-letras"):
            day = datetime.date(1900, 1, 1) + datetime.timedelta(days=rng.randrange(73000))
            lines.append(day.isoformat())
        elif family == "nie":
            first = rng.choice("XYZ")
            n = rng.randrange(0, 10**7)
            letter = DNI_LETTERS[("XYZ".index(first) * 10**7 + n + wrong) % 23]
            lines.append(f"{first}{n:07d}{letter}")
        elif family == "nss":
            province, number = f"{rng.randrange(1, 53):02d}", f"{rng.randrange(0, 10**8):08d}"
            control = nss_control(province, number)
            if wrong:
                control = f"{(int(control) + 1) % 97:02d}"
            lines.append(f"{province} {number} {control}")
        elif family == "iban":
            entity, office = f"{rng.randrange(10**4):04d}", f"{rng.randrange(10**4):04d}"
            account = f"{rng.randrange(10**10):010d}"
            bban = entity + office + f"{ccc_digit('00' + entity + office)}{ccc_digit(account)}" + account
            control = iban_control(bban)
            if wrong:
                control = f"{(int(control) - 1):02d}"
            code = "ES" + control + bban
            lines.append(" ".join(code[i:i + 4] for i in range(0, len(code), 4)))
        elif family == "nif":
            n = rng.randrange(0, 10**8)
            letter = DNI_LETTERS[(n + wrong) % 23]
            lines.append(f"{n:08d}{letter}")
        elif family == "cif":
            first = rng.choice("ABCDEFGHJNPQRSUVW")
            body = f"{rng.randrange(0, 10**7):07d}"
            control = cif_control(first, body)
            if wrong:
                control = "0" if control != "0" else "1"
            lines.append(first + body + control)
        elif family == "ccc":
            entity, office = f"{rng.randrange(10**4):04d}", f"{rng.randrange(10**4):04d}"
            account = f"{rng.randrange(10**10):010d}"
            dc = f"{ccc_digit('00' + entity + office)}{ccc_digit(account)}"
            if wrong:
                dc = f"{(int(dc) + 1) % 100:02d}"
            lines.append(f"{entity} {office} {dc} {account}")
    return "".join(line + "\n" for line in lines)


FAMILIES = [
    # name, moneda arguments, alternative label, alternative script
    ("importe", ["importe"], "num2words to='currency'", NUM2WORDS),
    ("nif", ["nif"], "stdnum es.nif", stdnum_script("nif")),
    ("cif", ["cif"], "stdnum es.cif", stdnum_script("cif")),
    ("ccc", ["ccc"], "stdnum es.ccc", stdnum_script("ccc")),
    ("desglose", ["desglose", "--iva", "16", "--re", "4", "--irpf", "15"], None, None),
    ("letras", ["letras"], None, None),
    ("leer", ["leer"], None, None),
    ("texto", ["texto"], None, None),
    ("fecha", ["fecha"], None, None),
    ("fecha-letras", ["fecha", "--letras"], None, None),
    ("nie", ["nie"], None, None),
    ("nss", ["nss"], None, None),
    ("iban", ["iban"], None, None),
]


def run(argv, stdin_path=None, stdin_bytes=None, repeat=1):
    """CPU seconds (user + system) and peak RSS in KiB of one process.

    The process starts under GNU time, which reports its peak resident set: a
    process forked from this script would count this script's memory too.
    """
    with open(os.devnull, "wb") as devnull, tempfile.NamedTemporaryFile("r") as peak:
        timed = ["/usr/bin/time", "-f", "%M", "-o", peak.name, *argv]
        if stdin_path is not None:
            with open(stdin_path, "rb") as fin:
                p = subprocess.Popen(timed, stdin=fin, stdout=devnull, stderr=subprocess.DEVNULL)
        else:
            p = subprocess.Popen(timed, stdin=subprocess.PIPE, stdout=devnull, stderr=subprocess.DEVNULL)
            for _ in range(repeat):
                p.stdin.write(stdin_bytes)
            p.stdin.close()
        _, status, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(status)
        maxrss = int(peak.read().split()[-1])
    if p.returncode not in (0, 1):
        sys.exit(f"lotes: {argv[0]} ended with status {p.returncode}")
    return usage.ru_utime + usage.ru_stime, maxrss


def floor_ns(floor, family, path):
    out = subprocess.run([floor, family, path], check=True, capture_output=True, text=True).stdout
    return float(out.split()[0])


def Held(held, rounds):
    """A goal is met when it holds in at least 4 of every 5 rounds."""
    return 5 * held >= 4 * rounds


def summary(values):
    return statistics.median(values), min(values), max(values)


def fmt_range(values, digits=1, suffix=""):
    m, lo, hi = summary(values)
    return f"{m:,.{digits}f}{suffix} ({lo:,.{digits}f}–{hi:,.{digits}f})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--moneda", required=True)
    parser.add_argument("--suelo", required=True)
    parser.add_argument("--dir", required=True, help="where the input files go")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--lines", type=int, default=10**6)
    parser.add_argument("--python-lines", type=int, default=10**5)
    parser.add_argument("--readme")
    args = parser.parse_args()

    rng = random.Random(20261217)
    paths, python_paths = {}, {}
    for family, *_ in FAMILIES:
        text = generate(family, args.lines, rng, args.moneda)
        paths[family] = os.path.join(args.dir, f"lotes-{family}.txt")
        with open(paths[family], "w") as f:
            f.write(text)
        python_paths[family] = os.path.join(args.dir, f"lotes-{family}-python.txt")
        with open(python_paths[family], "w") as f:
            f.write("".join(text.splitlines(keepends=True)[: args.python_lines]))

    tool, per_line, alt, floor, rss = {}, {}, {}, {}, {}
    for r in range(args.rounds):
        print(f"round {r + 1} of {args.rounds}", file=sys.stderr)
        for family, moneda_args, label, script in FAMILIES:
            cpu, maxrss = run([args.moneda, *moneda_args], paths[family])
            tool.setdefault(family, []).append(cpu * 1e9 / args.lines)
            # The cost of a line: the same command on the first lines of the
            # file, taken away, takes its start with it.
            cpu_first, _ = run([args.moneda, *moneda_args], python_paths[family])
            per_line.setdefault(family, []).append(
                (cpu - cpu_first) * 1e9 / (args.lines - args.python_lines))
            rss.setdefault(family, []).append(maxrss)
            if script is not None:
                cpu, _ = run([PYTHON, "-c", script], python_paths[family])
                alt.setdefault(family, []).append(cpu * 1e9 / args.python_lines)
            floor.setdefault(family, []).append(floor_ns(args.suelo, family, paths[family]))

    # Peak memory against the length of the input: the same lines, 10^3 and
    # 10^7 of them, through a pipe.
    memory = {}
    for family in ("cif", "importe"):
        with open(paths[family], "rb") as f:
            data = f.read()
        small = b"".join(data.splitlines(keepends=True)[:1000])
        _, rss_small = run([args.moneda, family], stdin_bytes=small)
        _, rss_large = run([args.moneda, family], stdin_bytes=data, repeat=10**7 // args.lines)
        memory[family] = (rss_small, rss_large)

    lines = []
    when = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    cpus = os.cpu_count()
    lines.append(f"Run of {when} on {platform.machine()}, {cpus} logical CPUs; {args.rounds} rounds, "
                 f"{args.lines:,} lines per `moneda` run and per floor run, {args.python_lines:,} per Python run. "
                 "CPU time (user + system) per line, process start included; median (min–max) over the rounds.")
    lines.append("")
    lines.append("| Subcommand | moneda, ns/line | moneda, lines/s | moneda, ns a line, start left out "
                 "| Floor, ns/line | moneda a line / floor "
                 "| Alternative | Alternative, ns/line | Alternative / moneda | moneda peak RSS |")
    lines.append("|---|---:|---:|---:|---:|---:|---|---:|---:|---:|")
    goals = []
    for family, moneda_args, label, script in FAMILIES:
        t = tool[family]
        per_round_floor = [a / b for a, b in zip(per_line[family], floor[family])]
        lps = [1e9 / x for x in t]
        peak = statistics.median(rss[family]) / 1024
        if script is not None:
            per_round_alt = [a / b for a, b in zip(alt[family], t)]
            alt_cells = f"{label} | {fmt_range(alt[family], 0)} | {fmt_range(per_round_alt, 0, 'x')}"
            target = 100 if family == "importe" else 50
            m = statistics.median(per_round_alt)
            held = sum(1 for x in per_round_alt if x >= target)
            goals.append(f"- `moneda {family}` at least {target}x {label} per line: {m:,.0f}x "
                         f"(held in {held} of {len(per_round_alt)} rounds), "
                         f"{'met' if Held(held, len(per_round_alt)) else 'not met'}")
        else:
            alt_cells = "— | — | —"
        lines.append(f"| `{' '.join(moneda_args)}` | {fmt_range(t)} | {statistics.median(lps):,.0f} | "
                     f"{fmt_range(per_line[family])} | "
                     f"{fmt_range(floor[family])} | {fmt_range(per_round_floor, 2, 'x')} | {alt_cells} | "
                     f"{peak:.1f} MiB |")
        m = statistics.median(per_round_floor)
        held = sum(1 for x in per_round_floor if x <= 1.5)
        goals.append(f"- `moneda {family}` within 1.5x its floor per line: {m:.2f}x "
                     f"(held in {held} of {len(per_round_floor)} rounds), "
                     f"{'met' if Held(held, len(per_round_floor)) else 'not met'}")
    lines.append("")
    for family, (small, large) in memory.items():
        # The resident set of the same program moves by a few hundred KiB from
        # run to run (shared libraries, the page cache); growth with the input
        # would show as megabytes.
        goals.append(f"- `moneda {family}` peak memory the same for 10^3 and 10^7 lines: "
                     f"{small / 1024:.1f} MiB and {large / 1024:.1f} MiB, "
                     f"{'met' if large <= small + 512 else 'not met'} (no more than 0.5 MiB above)")
    lines.append("Goals:")
    lines.append("")
    lines.extend(goals)
    table = "\n".join(lines)
    print(table)

    if args.readme:
        with open(args.readme) as f:
            readme = f.read()
        new, n = re.subn(r"(<!-- lotes:begin -->\n).*?(<!-- lotes:end -->)",
                         lambda m: m.group(1) + table + "\n" + m.group(2), readme, flags=re.S)
        if n != 1:
            sys.exit("lotes: README has no <!-- lotes:begin --> ... <!-- lotes:end --> block")
        with open(args.readme, "w") as f:
            f.write(new)


if __name__ == "__main__":
    main()
