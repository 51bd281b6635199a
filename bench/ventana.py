#!/usr/bin/env python3
"""Measures a Qt program's start-up, keystroke and memory against a baseline.

    bench/ventana.py --sonda LIB --base PROGRAM [--app PROGRAM] [--terminal PROGRAM]
                     [--runs N] [--platforms offscreen,xvfb] [--readme README.md]

Each program is started with the probe LIB preloaded (see bench/sonda.cpp),
on Qt's offscreen platform and on an Xvfb server of its own, N times in
turns with the baseline after one unmeasured warm-up run of each. Start-up is
from just before the program is started to its first window painted; a key
is from the key sent to the painted result fields; peak memory is the
program's peak resident set as the kernel reports it when the program ends.

The terminal form (--terminal) runs in a pseudo-terminal of 80x24 in the same
turns. Start-up is from just before it is started to the bytes of its first
full screen read back (the bottom line, drawn last); a key is from the byte
written to the first bytes of the redraw read back: ncurses writes a redraw
in one piece at its end, so those bytes mean the results are on the screen.
"""
import argparse
import os
import select
import struct
import termios
import fcntl
import statistics
import subprocess
import sys
import tempfile
import time

from tabla import update_readme

BEGIN = "<!-- ventana:begin -->"
END = "<!-- ventana:end -->"
STARTUP_RATIO = 1.2
KEY_LIMIT_MS = 2.0
TERMINAL_STARTUP_RATIO = 0.1
TERMINAL_KEY_LIMIT_MS = 1.0
# Typed into the terminal form's total: each key changes the results.
TERMINAL_KEYS = [b"1", b"2", b"\x7f", b"\x7f"] * 10
# The bottom line's last words, drawn last (its very last character may come apart).
TERMINAL_LAST_TEXT = b"Intro/Esc"
TIMEOUT_S = 60
# Qt wants a private runtime directory; one of our own unless the user has one.
RUNTIME_DIR = None


def run_once(program, sonda, platform_env):
    with tempfile.NamedTemporaryFile("r", suffix=".sonda") as out:
        env = dict(os.environ)
        env.update(platform_env)
        env["LD_PRELOAD"] = " ".join(p for p in (sonda, env.get("LD_PRELOAD", "")) if p)
        env["CORVELLO_SONDA_SALIDA"] = out.name
        env.setdefault("XDG_RUNTIME_DIR", RUNTIME_DIR)
        start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
        env["CORVELLO_SONDA_T0"] = str(start)
        pid = os.posix_spawn(program, [program], env)
        deadline = time.monotonic() + TIMEOUT_S
        while True:
            done, status, usage = os.wait4(pid, os.WNOHANG)
            if done:
                break
            if time.monotonic() > deadline:
                os.kill(pid, 9)
                os.wait4(pid, 0)
                sys.exit(f"{program}: no result in {TIMEOUT_S} s")
            time.sleep(0.01)
        startup, keys, missed, size = None, [], 0, ""
        for line in out.read().splitlines():
            fields = line.split()
            if fields[0] == "arranque":
                startup, size = int(fields[1]) / 1e6, f"{fields[2]}x{fields[3]}"
            elif fields[0] == "tecla":
                if int(fields[1]) < 0:
                    missed += 1
                else:
                    keys.append(int(fields[1]) / 1e6)
        if startup is None:
            sys.exit(f"{program}: the probe reported nothing (exit status {status})")
        return startup, keys, missed, usage.ru_maxrss / 1024.0, size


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
        os.write(master, b"\x03")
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
    return startup, keys, 0, peak / 1024.0, "80x24 cells"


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


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def measure(programs, sonda, runs, platforms, terminal=None):
    rows = []
    for platform in platforms:
        server = None
        if platform == "offscreen":
            env = {"QT_QPA_PLATFORM": "offscreen"}
        else:
            server, display = start_xvfb()
            env = {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display}
        try:
            results = {name: [] for name in programs}
            if terminal:
                results["terminal"] = []
            for turn in range(runs + 1):
                for name, program in programs.items():
                    result = run_once(program, sonda, env)
                    if turn > 0:
                        results[name].append(result)
                if terminal:
                    result = run_terminal(terminal)
                    if turn > 0:
                        results["terminal"].append(result)
        finally:
            if server:
                server.terminate()
                server.wait()
        for name, measured in results.items():
            keys = [k for r in measured for k in r[1]]
            startups = [r[0] for r in measured]
            rows.append({
                "platform": platform, "program": name, "size": measured[0][4],
                "startup": statistics.median(startups),
                "startup_range": (min(startups), max(startups)),
                "key_range": (min(keys), max(keys)) if keys else None,
                "key": statistics.median(keys) if keys else None,
                "key95": percentile(keys, 95) if keys else None,
                "keys": len(keys), "missed": sum(r[2] for r in measured),
                "rss": statistics.median(r[3] for r in measured),
            })
    return rows


def table(rows, runs):
    lines = [f"Run of {time.strftime('%Y-%m-%d %H:%M %Z')}; medians of {runs} starts of each program, "
             "taken in turns.", "",
             "| Platform | Program | Window | Start-up to first paint | Key to painted results "
             "(median, 95th percentile) | Peak RSS |",
             "|---|---|---|---:|---:|---:|"]
    for r in rows:
        key = (f"{r['key']:.2f} ms, {r['key95']:.2f} ms ({r['keys']} keys"
               + (f", {r['missed']} never painted" if r["missed"] else "") + ")") if r["key"] else "none painted"
        lines.append(f"| {r['platform']} | {r['program']} | {r['size']} | {r['startup']:.1f} ms | {key} | "
                     f"{r['rss']:.1f} MB |")
    if "terminal" in {r["program"] for r in rows}:
        lines += ["", "The terminal form (terminal) runs in a pseudo-terminal in the same turns as each platform's "
                  "programs: its start-up is to its first full screen, its key to the redrawn results."]
    lines += ["", "Targets:", ""]
    by = {(r["platform"], r["program"]): r for r in rows}
    for platform in dict.fromkeys(r["platform"] for r in rows):
        app, base = by.get((platform, "corvello")), by.get((platform, "baseline"))
        if not app:
            lines.append(f"- {platform}: the calculator was not measured")
            continue
        ratio = app["startup"] / base["startup"]
        lines.append(f"- {platform}, start-up within {STARTUP_RATIO}x the baseline: {ratio:.2f}x, "
                     f"{'met' if ratio <= STARTUP_RATIO else 'MISSED'}")
        if app["key"] is not None:
            lines.append(f"- {platform}, a key under {KEY_LIMIT_MS} ms to painted results: "
                         f"{app['key']:.2f} ms median, {app['key95']:.2f} ms 95th percentile, "
                         f"{'met' if app['key'] < KEY_LIMIT_MS else 'MISSED'} (on the median)")
        lines.append(f"- {platform}, peak memory: {app['rss']:.1f} MB against {base['rss']:.1f} MB "
                     f"({app['rss'] / base['rss']:.2f}x)")
        term = by.get((platform, "terminal"))
        if term:
            ratio = term["startup"] / app["startup"]
            low, high = term["startup_range"]
            lines.append(f"- {platform}, terminal form's start-up under {TERMINAL_STARTUP_RATIO}x the window's: "
                         f"{term['startup']:.1f} ms (min-max {low:.1f}-{high:.1f}) against {app['startup']:.1f} ms, "
                         f"{ratio:.3f}x, {'met' if ratio < TERMINAL_STARTUP_RATIO else 'MISSED'}")
            low, high = term["key_range"]
            lines.append(f"- {platform}, terminal form's key under {TERMINAL_KEY_LIMIT_MS} ms to redrawn results: "
                         f"{term['key']:.3f} ms median (min-max {low:.3f}-{high:.3f}, 95th percentile "
                         f"{term['key95']:.3f}), {'met' if term['key'] < TERMINAL_KEY_LIMIT_MS else 'MISSED'}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sonda", required=True)
    parser.add_argument("--base", required=True)
    parser.add_argument("--app")
    parser.add_argument("--terminal")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--platforms", default="offscreen,xvfb")
    parser.add_argument("--readme")
    args = parser.parse_args()
    global RUNTIME_DIR
    runtime = tempfile.TemporaryDirectory()
    RUNTIME_DIR = runtime.name
    programs = {"baseline": os.path.abspath(args.base)}
    if args.app:
        programs["corvello"] = os.path.abspath(args.app)
    terminal = os.path.abspath(args.terminal) if args.terminal else None
    rows = measure(programs, os.path.abspath(args.sonda), args.runs, args.platforms.split(","), terminal)
    text = table(rows, args.runs)
    sys.stdout.write(text)
    if args.readme:
        update_readme(args.readme, text, BEGIN, END)


if __name__ == "__main__":
    main()
