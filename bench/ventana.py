#!/usr/bin/env python3
"""Measures a Qt program's start-up, shutdown, keystroke and memory against a baseline.

    bench/ventana.py --sonda LIB --base PROGRAM [--app PROGRAM] [--terminal PROGRAM]
                     [--runs N] [--rounds R] [--platforms offscreen,xvfb]
                     [--callgrind N] [--readme README.md]

Each program is started with the probe LIB preloaded (see bench/sonda.cpp),
on Qt's offscreen platform and on an Xvfb server of its own. A round starts
every program N times on each platform in two ways, in turns with the
baseline (the order swapped every turn) after one unmeasured warm-up of each:

- closing: the probe presses Escape once the first window has painted, and
  the program ends through its own shutdown. Start-up is from just before the
  program is started to its first window painted; start to exit is from the
  same moment to the program's end, as the starter sees it.
- typing: the probe types keys into the window; a key is timed from the key
  sent to the painted result fields. Peak memory is the program's peak
  resident set, as the kernel reports it when the program ends.

Each round gives one ratio to the baseline per measure, from its medians (the
95th percentile for keys); a target is met when it holds in at least
MET_SHARE of the rounds. Wall times swing with the machine's load, so the
closing runs are also counted in instructions under callgrind (offscreen,
--callgrind runs of each, in turns), start-up and shutdown apart.

The terminal form (--terminal) runs in a pseudo-terminal of 80x24 in the same
turns as the typing runs, N times a round on each platform. Start-up is from
just before it is started to the bytes of its first full screen read back
(the bottom line's last words, drawn last); a key is from the byte written to
the first bytes of the redraw read back: ncurses writes a redraw in one piece
at its end, so those bytes mean the results are on the screen. Its peak
memory is its own VmHWM, read from /proc before it is ended. Its goals, per
round: a median start-up under TERMINAL_STARTUP_RATIO of the window
calculator's median start-up on the same platform, and a median key under
TERMINAL_KEY_LIMIT_MS; met, as above, in at least MET_SHARE of the rounds.
"""
import argparse
import fcntl
import glob
import os
import re
import select
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

from tabla import update_readme

BEGIN = "<!-- ventana:begin -->"
END = "<!-- ventana:end -->"
BASELINE = "baseline"
EXIT_RATIO = 1.10      # start to exit, wall time and instructions
RSS_RATIO = 1.05       # peak resident memory
KEY95_RATIO = 1.10     # a keystroke's 95th percentile
MET_SHARE = 0.8        # 4 rounds of 5
TERMINAL = "terminal"
TERMINAL_STARTUP_RATIO = 0.1   # of the window calculator's start-up
TERMINAL_KEY_LIMIT_MS = 1.0    # a key's median
# Typed into the terminal form's total: each key changes the results.
TERMINAL_KEYS = [b"1", b"2", b"\x7f", b"\x7f"] * 10
# The bottom line's last words, drawn last (its very last character may come apart).
TERMINAL_LAST_TEXT = b"Intro/Esc"
TIMEOUT_S = 60
CALLGRIND_TIMEOUT_S = 600
# Qt wants a private runtime directory; one of our own unless the user has one.
RUNTIME_DIR = None


def machine():
    fields = {}
    try:
        out = subprocess.run(["lscpu"], capture_output=True, text=True, check=True).stdout
        fields = dict(re.findall(r"^([^:]+):\s*(.*)$", out, re.M))
    except (OSError, subprocess.CalledProcessError):
        pass
    return (f"{fields.get('Model name', 'an unknown processor')}, {fields.get('CPU(s)', '?')} logical CPUs, "
            f"{os.uname().sysname} {os.uname().release}")


def probe_env(sonda, platform_env, mode, output):
    env = dict(os.environ)
    env.update(platform_env)
    env["LD_PRELOAD"] = " ".join(p for p in (sonda, env.get("LD_PRELOAD", "")) if p)
    env["CORVELLO_SONDA_SALIDA"] = output
    env["CORVELLO_SONDA_MODO"] = mode
    env.setdefault("XDG_RUNTIME_DIR", RUNTIME_DIR)
    return env


def wait_for(pid, timeout, what):
    """Waits for the process without polling, so that its end is timed closely."""
    expired = []

    def kill():
        expired.append(True)
        os.kill(pid, 9)

    timer = threading.Timer(timeout, kill)
    timer.start()
    try:
        _, status, usage = os.wait4(pid, 0)
    finally:
        timer.cancel()
    if expired:
        sys.exit(f"{what}: no result in {timeout} s")
    return status, usage


def read_probe(path):
    report = {"keys": [], "missed": 0}
    with open(path) as f:
        for line in f.read().splitlines():
            fields = line.split()
            if fields[0] == "arranque":
                report["startup"] = int(fields[1]) / 1e6
                report["size"] = f"{fields[2]}x{fields[3]}"
            elif fields[0] == "cierre":
                report["close"] = int(fields[1]) / 1e6
            elif fields[0] == "tecla":
                if int(fields[1]) < 0:
                    report["missed"] += 1
                else:
                    report["keys"].append(int(fields[1]) / 1e6)
    return report


def run_once(program, sonda, platform_env, mode):
    """One start of the program; the probe's report, with "exit" and "rss" added."""
    with tempfile.NamedTemporaryFile("r", suffix=".sonda") as out:
        env = probe_env(sonda, platform_env, mode, out.name)
        start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        env["CORVELLO_SONDA_T0"] = str(start)
        pid = os.posix_spawn(program, [program], env)
        status, usage = wait_for(pid, TIMEOUT_S, program)
        end = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        report = read_probe(out.name)
    if "startup" not in report:
        sys.exit(f"{program}: the probe reported nothing (exit status {status})")
    report["exit"] = (end - start) / 1e6
    report["rss"] = usage.ru_maxrss / 1024.0
    return report


def read_until(fd, wanted, deadline):
    """Reads the pseudo-terminal until `wanted` is among the bytes; returns
    the time of the read that brought it."""
    seen = b""
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            sys.exit(f"terminal form: {wanted!r} never came")
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        chunk = os.read(fd, 65536)
        now = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        if not chunk:
            sys.exit("terminal form: ended early")
        seen += chunk
        if wanted in seen:
            return now


def drain(fd, quiet_s=0.003):
    try:
        while select.select([fd], [], [], quiet_s)[0]:
            if not os.read(fd, 65536):
                return
    except OSError:   # the other side has closed
        return


def run_terminal(program):
    """One start of the terminal form, typed into: a report like run_once's."""
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
    env = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8")
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    pid = os.posix_spawn(program, [program], env, setsid=True,
                         file_actions=[(os.POSIX_SPAWN_DUP2, slave, fd) for fd in (0, 1, 2)])
    os.close(slave)
    deadline = time.monotonic() + TIMEOUT_S
    try:
        startup = (read_until(master, TERMINAL_LAST_TEXT, deadline) - start) / 1e6
        drain(master)
        keys = []
        for key in TERMINAL_KEYS:
            sent = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
            os.write(master, key)
            while not select.select([master], [], [], max(0.0, deadline - time.monotonic()))[0]:
                if time.monotonic() > deadline:
                    sys.exit("terminal form: a key was never answered")
            os.read(master, 65536)
            keys.append((time.clock_gettime_ns(time.CLOCK_MONOTONIC) - sent) / 1e6)
            drain(master)
        # The peak of the program's own memory: the kernel's figure at exit
        # would count the spawning script's, which the spawned child shares
        # until it starts the program.
        with open(f"/proc/{pid}/status") as status_file:
            peak = next(int(line.split()[1]) for line in status_file if line.startswith("VmHWM:"))
        os.write(master, b"\x03")   # Ctrl-C: the form restores the terminal and exits with 0
        drain(master, 0.05)
        _, status, _ = os.wait4(pid, 0)
        pid = None
    finally:
        if pid is not None:
            os.kill(pid, 9)
            os.wait4(pid, 0)
        os.close(master)
    if status != 0:
        sys.exit(f"{program}: exit status {status}")
    return {"startup": startup, "keys": keys, "missed": 0, "rss": peak / 1024.0, "size": "80x24 cells"}


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = b""
    while not display.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            server.kill()
            sys.exit("Xvfb did not start")
        display += chunk
    os.close(read)
    return server, ":" + display.decode().strip()


def platform_env(platform):
    """The environment of a platform, and the server to stop afterwards (or None)."""
    if platform == "offscreen":
        return {"QT_QPA_PLATFORM": "offscreen"}, None
    server, display = start_xvfb()
    return {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display}, server


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def measure_round(programs, sonda, runs, platform, terminal=None):
    """{program: {"closing": [reports], "typing": [reports]}} of one round on one
    platform; the terminal form, if given, among the typing runs."""
    env, server = platform_env(platform)
    starters = {"closing": {name: (lambda p=program: run_once(p, sonda, env, "salir"))
                            for name, program in programs.items()},
                "typing": {name: (lambda p=program: run_once(p, sonda, env, "teclas"))
                           for name, program in programs.items()}}
    if terminal:
        starters["typing"][TERMINAL] = lambda: run_terminal(terminal)
    results = {name: {"closing": [], "typing": []} for name in starters["typing"]}
    try:
        for turn in range(runs + 1):
            for mode, by_name in starters.items():
                names = list(by_name)
                for name in names if turn % 2 else reversed(names):
                    report = by_name[name]()
                    if turn > 0:
                        results[name][mode].append(report)
    finally:
        if server:
            server.terminate()
            server.wait()
    return results


def summarize(measured):
    """The medians of one program in one round (or pooled over rounds)."""
    closing, typing = measured["closing"], measured["typing"]
    keys = [k for r in typing for k in r["keys"]]
    return {
        "size": (closing or typing)[0]["size"],
        "startup": statistics.median(r["startup"] for r in closing + typing),
        "exit": statistics.median(r["exit"] for r in closing) if closing else None,
        "key": statistics.median(keys) if keys else None,
        "key95": percentile(keys, 95) if keys else None,
        "keys": len(keys), "missed": sum(r["missed"] for r in typing),
        "rss": statistics.median(r["rss"] for r in typing),
    }


# The targets of the timed runs, as ratios to the baseline: (field, bound, wording).
WALL_TARGETS = [
    ("exit", EXIT_RATIO, "start to exit"),
    ("key95", KEY95_RATIO, "a key's 95th percentile"),
    ("rss", RSS_RATIO, "peak memory"),
]


# The terminal form's goals, per round: (field, bound, wording, format); each
# holds when the round's figure is under its bound.
WINDOW = "corvello"
TERMINAL_GOALS = [
    ("startup", TERMINAL_STARTUP_RATIO, "start-up against the window's", lambda v: f"{v:.3f}x"),
    ("key", TERMINAL_KEY_LIMIT_MS, "a key, median", lambda v: f"{v:.3f} ms"),
]


def measure(programs, sonda, runs, rounds, platforms, log, terminal=None):
    """Per platform: pooled summaries per program, each round's ratios to the
    baseline and, with the terminal form, each round's figures for its goals."""
    names = list(programs) + ([TERMINAL] if terminal else [])
    pooled = {p: {name: {"closing": [], "typing": []} for name in names} for p in platforms}
    ratios = {p: {name: {field: [] for field, _, _ in WALL_TARGETS + [("startup", None, None)]}
                  for name in programs if name != BASELINE} for p in platforms}
    goals = {p: {field: [] for field, _, _, _ in TERMINAL_GOALS} for p in platforms}
    for round_ in range(rounds):
        for platform in platforms:
            results = measure_round(programs, sonda, runs, platform, terminal)
            base = summarize(results[BASELINE])
            for name, measured in results.items():
                pooled[platform][name]["closing"] += measured["closing"]
                pooled[platform][name]["typing"] += measured["typing"]
                if name == TERMINAL:
                    if WINDOW not in results:
                        continue
                    mine = summarize(measured)
                    values = goals[platform]
                    values["startup"].append(mine["startup"] / summarize(results[WINDOW])["startup"])
                    values["key"].append(mine["key"])
                    log(f"round {round_ + 1}/{rounds}, {platform}, {TERMINAL}: start-up {mine['startup']:.1f} ms, "
                        f"{values['startup'][-1]:.3f}x the window's; key median {mine['key']:.3f} ms; "
                        f"peak {mine['rss']:.1f} MB")
                    continue
                if name == BASELINE:
                    continue
                mine = summarize(measured)
                for field, values in ratios[platform][name].items():
                    if mine[field] is not None and base[field]:
                        values.append(mine[field] / base[field])
                log(f"round {round_ + 1}/{rounds}, {platform}, {name}/{BASELINE}: " + ", ".join(
                    f"{field} {values[-1]:.3f}x" for field, values in ratios[platform][name].items()
                    if values))
    summaries = {p: {name: summarize(m) for name, m in by.items()} for p, by in pooled.items()}
    return summaries, ratios, goals


def callgrind_once(program, sonda, env, directory):
    """Instructions of one closing run: (start-up, shutdown) under callgrind."""
    output = os.path.join(directory, "probe")
    env = probe_env(sonda, env, "salir", output)
    env["CORVELLO_SONDA_T0"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
    env["QT_HASH_SEED"] = "0"
    for old in glob.glob(os.path.join(directory, "callgrind.*")):
        os.remove(old)
    pid = os.posix_spawnp("valgrind", [
        "valgrind", "--tool=callgrind", "--quiet",
        f"--callgrind-out-file={os.path.join(directory, 'callgrind.%p')}", program], env)
    status, _ = wait_for(pid, CALLGRIND_TIMEOUT_S, f"callgrind {program}")
    totals = {}
    for path in glob.glob(os.path.join(directory, "callgrind.*")):
        with open(path) as f:
            text = f.read()
        part = re.search(r"^part: *(\d+)", text, re.M)
        total = re.search(r"^(?:summary|totals): *(\d+)", text, re.M)
        if total:
            totals[int(part.group(1)) if part else 0] = int(total.group(1))
    if len(totals) != 2:
        sys.exit(f"callgrind {program}: expected two parts, found {sorted(totals)} (exit status {status})")
    first, last = (totals[k] for k in sorted(totals))
    return first, last


def count_instructions(programs, sonda, runs, log):
    """{program: [(start-up, shutdown), ...]} on the offscreen platform, in turns."""
    env, _ = platform_env("offscreen")
    counts = {name: [] for name in programs}
    names = list(programs)
    with tempfile.TemporaryDirectory() as directory:
        for turn in range(runs):
            for name in names if turn % 2 else reversed(names):
                counts[name].append(callgrind_once(programs[name], sonda, env, directory))
                log(f"callgrind {turn + 1}/{runs}, {name}: {sum(counts[name][-1]):,} instructions")
    return counts


def spread(values, fmt):
    values = list(values)
    return f"{fmt(statistics.median(values))} ({fmt(min(values))}–{fmt(max(values))})"


def verdict(values, bound, under=False):
    """Rounds within the bound (strictly under it with `under`), and whether that is enough."""
    met = sum(1 for v in values if (v < bound if under else v <= bound))
    ok = met >= MET_SHARE * len(values)
    return f"{met} of {len(values)} rounds, {'met' if ok else 'MISSED'}"


def wall_tables(summaries, ratios, goals, runs, rounds):
    lines = ["| Platform | Program | Window | Start-up to first paint | Start to exit "
             "| Key to painted results (median, 95th percentile) | Peak RSS |",
             "|---|---|---|---:|---:|---:|---:|"]
    for platform, by in summaries.items():
        for name, r in by.items():
            key = (f"{r['key']:.2f} ms, {r['key95']:.2f} ms ({r['keys']} keys"
                   + (f", {r['missed']} never painted" if r["missed"] else "") + ")") \
                if r["key"] is not None else "none painted"
            exit_ = f"{r['exit']:.1f} ms" if r["exit"] is not None else "–"
            lines.append(f"| {platform} | {name} | {r['size']} | {r['startup']:.1f} ms | {exit_} "
                         f"| {key} | {r['rss']:.1f} MB |")
    lines += ["", f"Ratios to the baseline: the median of the {rounds} rounds' ratios, min–max in brackets; "
              f"a target is met when it holds in at least {MET_SHARE:.0%} of the rounds.", "",
              "| Platform | Program | Measure | Ratio | Target | Rounds within |",
              "|---|---|---|---:|---:|---|"]
    for platform, by in ratios.items():
        for name, fields in by.items():
            if fields["startup"]:
                lines.append(f"| {platform} | {name} | start-up to first paint | "
                             f"{spread(fields['startup'], lambda v: f'{v:.2f}x')} | | |")
            for field, bound, wording in WALL_TARGETS:
                if fields[field]:
                    lines.append(f"| {platform} | {name} | {wording} | "
                                 f"{spread(fields[field], lambda v: f'{v:.2f}x')} | {bound:.2f}x | "
                                 f"{verdict(fields[field], bound)} |")
    if any(any(by.values()) for by in goals.values()):
        lines += ["", f"The terminal form ({TERMINAL}) runs in a pseudo-terminal among each platform's typing runs: "
                  "its start-up is to its first full screen, its key to the redrawn results, its peak memory "
                  "its own VmHWM. Its goals per round: the median of the round's figures, min–max in brackets; "
                  f"a goal is met when it holds in at least {MET_SHARE:.0%} of the rounds.", "",
                  "| Platform | Measure | Per round | Goal | Rounds within |",
                  "|---|---|---:|---:|---|"]
        for platform, fields in goals.items():
            for field, bound, wording, fmt in TERMINAL_GOALS:
                if fields[field]:
                    lines.append(f"| {platform} | {wording} | {spread(fields[field], fmt)} | under {fmt(bound)} | "
                                 f"{verdict(fields[field], bound, under=True)} |")
    return lines


def instruction_table(counts):
    millions = lambda v: f"{v / 1e6:.2f}M"
    lines = ["| Program | Start-up to first paint | Escape to exit | Start to exit |",
             "|---|---:|---:|---:|"]
    for name, runs in counts.items():
        lines.append(f"| {name} | {spread((a for a, _ in runs), millions)} | "
                     f"{spread((b for _, b in runs), millions)} | {spread((a + b for a, b in runs), millions)} |")
    base = statistics.median(a + b for a, b in counts[BASELINE])
    base_start = statistics.median(a for a, _ in counts[BASELINE])
    base_end = statistics.median(b for _, b in counts[BASELINE])
    lines.append("")
    for name, runs in counts.items():
        if name == BASELINE:
            continue
        total = statistics.median(a + b for a, b in runs) / base
        lines.append(f"- {name}, start to exit within {EXIT_RATIO:.2f}x the baseline in instructions: "
                     f"{total:.3f}x (start-up {statistics.median(a for a, _ in runs) / base_start:.3f}x, "
                     f"shutdown {statistics.median(b for _, b in runs) / base_end:.3f}x), "
                     f"{'met' if total <= EXIT_RATIO else 'MISSED'}")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sonda", required=True)
    parser.add_argument("--base", required=True)
    parser.add_argument("--app")
    parser.add_argument("--terminal", help="the terminal form, measured beside the window (with --app)")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--platforms", default="offscreen,xvfb")
    parser.add_argument("--callgrind", type=int, default=3, help="callgrind runs of each program (0: none)")
    parser.add_argument("--readme")
    args = parser.parse_args()
    global RUNTIME_DIR
    runtime = tempfile.TemporaryDirectory()
    RUNTIME_DIR = runtime.name
    log = lambda text: print(text, file=sys.stderr, flush=True)
    programs = {BASELINE: os.path.abspath(args.base)}
    if args.app:
        programs[WINDOW] = os.path.abspath(args.app)
    sonda = os.path.abspath(args.sonda)
    counts = count_instructions(programs, sonda, args.callgrind, log) if args.callgrind else None
    terminal = os.path.abspath(args.terminal) if args.terminal else None
    summaries, ratios, goals = measure(programs, sonda, args.runs, args.rounds, args.platforms.split(","), log,
                                       terminal)

    lines = [f"Run of {time.strftime('%Y-%m-%d %H:%M %Z')} on {machine()}; {args.rounds} rounds of "
             f"{args.runs} starts of each program in each way, taken in turns. Times are medians over "
             "all rounds.", ""]
    lines += wall_tables(summaries, ratios, goals, args.runs, args.rounds)
    if counts:
        lines += ["", f"Instructions on the offscreen platform under callgrind, the median of "
                  f"{args.callgrind} runs of each, min–max in brackets:", ""]
        lines += instruction_table(counts)
    text = "\n".join(lines) + "\n"
    sys.stdout.write(text)
    if args.readme:
        update_readme(args.readme, text, BEGIN, END)


if __name__ == "__main__":
    main()
