#!/usr/bin/env python3
"""Runs every benchmark of ZoltMotorSizer on this machine and writes bench/RESULTS.md.

    python3 bench/run_bench.py --bin build-bench/bin [--runs 7] [--startup-runs 21]
                               [--sizes 100,1000,10000] [--output bench/RESULTS.md]

scripts/bench.sh builds the programs and calls this. For each catalogue size N it generates a
family of N motors (bench/make_catalogue.py) in a temporary folder and measures, warm (every
measurement is run once untimed first; the figure is the median of the timed runs):
  - the read floor: every motor file of the family opened, read once and closed;
  - a family search through `motorsizer motor`, the whole process;
  - a family search in the desktop application (real widgets and plots, offscreen), from the
    press of "Calculate Motor" to the end of its handler, and on until the event loop has shown
    the result;
then the application with the comparison window open, both checks active, on a 10,000-motor family
and on every family of a 10 x 1,000 catalogue at once, each beside its read floor;
then the start-up of the application beside a minimal Qt Widgets + Qt Charts window, both as
whole processes, and the application's resident memory after start-up and after the largest
search. Only the Python standard library is used.
"""

import argparse
import datetime
import json
import os
import pathlib
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_catalogue  # noqa: E402

# The benchmark move: a 50 kg payload, 0.3 m in a trapezoid at 1 m/s and 10 m/s^2, with dwell
# and friction. About six motors in ten of a generated family pass.
MOVE = ["--travel-distance", "0.3", "--max-velocity", "1", "--max-acceleration", "10",
        "--payload", "50", "--dwell-time", "0.2", "--friction", "5"]
# The same search with both motor checks active: a 300 V bus and a 40 °C cabinet.
CHECKS = ["--bus-voltage", "300", "--ambient", "40"]
FAMILY = make_catalogue.BENCH_FAMILY
# The all-family search: this many families of this many motors, 10,000 files in all.
ALL_FAMILIES = (10, 1000)

# The goals, as ratios and limits.
CLI_FLOOR_RATIO = 3.0
CLI_ROWS_FLOOR_RATIO = 2.5  # both checks active and a comparison row for every motor
QT_FLOOR_RATIO = 5.0
QT_LIMIT_MS = 1000.0
STARTUP_RATIO = 1.5
MEMORY_GROWTH_KIB = 10_000_000 / 1024  # 10 MB


def key_values(text):
    """The "key value" lines the benchmark programs print, as key -> list of values."""
    values = {}
    for line in text.splitlines():
        key, _, value = line.partition(" ")
        if key:
            values.setdefault(key, []).append(value)
    return values


def run_program(arguments, env=None):
    result = subprocess.run(arguments, capture_output=True, text=True, env=env)
    if result.returncode != 0:
        raise SystemExit(f"{arguments[0]} failed ({result.returncode}):\n{result.stderr}{result.stdout}")
    return result.stdout


def offscreen_env():
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def median(values):
    return statistics.median(float(v) for v in values)


def measure_floor(bin_dir, catalogue, runs, families=(FAMILY,)):
    out = key_values(run_program([str(bin_dir / "zolt_bench_read_floor"), str(catalogue), families[0], str(runs),
                                  *families[1:]]))
    return median(out["floor_ms"])


def measure_cli(bin_dir, catalogue, runs, extra=(), choice=("--family", FAMILY)):
    command = [str(bin_dir / "motorsizer"), "motor", "--database", str(catalogue), *choice,
               *MOVE, *extra, "--json"]
    times = []
    report = None
    for run in range(runs + 1):
        start = time.perf_counter_ns()
        out = run_program(command)
        elapsed = (time.perf_counter_ns() - start) / 1e6
        report = json.loads(out)
        if run > 0:
            times.append(elapsed)
    if report["messages"]:
        raise SystemExit(f"motorsizer showed messages: {report['messages']}")
    return statistics.median(times), report


def measure_cli_report(bin_dir, catalogue, runs, extra=()):
    """The text report: the checks alone, with no comparison rows to build or write."""
    command = [str(bin_dir / "motorsizer"), "motor", "--database", str(catalogue), "--family", FAMILY,
               *MOVE, *extra]
    times = []
    for run in range(runs + 1):
        start = time.perf_counter_ns()
        run_program(command)
        if run > 0:
            times.append((time.perf_counter_ns() - start) / 1e6)
    return statistics.median(times)


def measure_qt(bin_dir, catalogue, runs):
    out = key_values(run_program([str(bin_dir / "zolt_bench_qt_search"), str(catalogue), FAMILY, str(runs), *MOVE],
                                 env=offscreen_env()))
    return {
        "handler_ms": median(out["handler_ms"]),
        "shown_ms": median(out["shown_ms"]),
        "suitable": int(out["suitable"][0]),
        "first_suitable": out["first_suitable"][0],
        "bus_voltage": out["shown_bus_voltage"][0],
        "rss_started": float(out["rss_kib_started"][0]),
        "hwm_started": float(out["hwm_kib_started"][0]),
        "rss_searched": float(out["rss_kib_searched"][0]),
        "hwm_searched": float(out["hwm_kib_searched"][0]),
    }


def measure_all_families(bin_dir, folder, runs):
    """The all-family search of motorsizer with both checks, against the floor of reading every
    motor file of every family."""
    families, count = ALL_FAMILIES
    catalogue = folder / "catalogue-all-families"
    make_catalogue.write_family_set(catalogue, families, count)
    os.sync()
    floor = measure_floor(bin_dir, catalogue, runs, make_catalogue.family_set_names(families))
    cli_ms, report = measure_cli(bin_dir, catalogue, runs, CHECKS, ("--all-families",))
    if len(report["candidates"]) != families * count:
        raise SystemExit(f"all families: {len(report['candidates'])} rows for {families * count} motors")
    shutil.rmtree(catalogue)
    print(f"all families ({families} x {count:,}): floor {floor:.1f} ms, motorsizer {cli_ms:.1f} ms",
          file=sys.stderr)
    return dict(families=families, count=count, floor=floor, cli=cli_ms,
                suitable=len(report["suitable_motors"]))


# --- The comparison window -------------------------------------------------------------------
# The application with the "Motor Comparison" window open, its table following every press:
# a 10,000-motor family with both checks active, and every family of a 10 x 1,000 catalogue at
# once ("Search All Families"), each against the floor of reading the same motor files.
COMPARISON_FAMILY_SIZE = 10_000
COMPARISON_FLOOR_RATIO = 4.0
COMPARISON_MEMORY_GROWTH_KIB = 20_000_000 / 1024  # 20 MB
COMPARISON_SEARCHES = 10  # the memory is compared after the first and the last of them
# The offscreen start-up ratio before the comparison window and the menu bar's new entry.
STARTUP_RATIO_BEFORE_COMPARISON = 2.88


def measure_comparison_window(bin_dir, catalogue, family, runs, extra):
    out = key_values(run_program([str(bin_dir / "zolt_bench_qt_search"), str(catalogue), family, str(runs),
                                  *extra, *MOVE, *CHECKS], env=offscreen_env()))
    return {
        "handler_ms": median(out["handler_ms"]),
        "shown_ms": median(out["shown_ms"]),
        "rows": int(out["comparison_rows"][0]),
        "suitable": int(out["suitable"][0]),
        "rss_first": float(out["rss_kib_first"][0]),
        "rss_searched": float(out["rss_kib_searched"][0]),
    }


def measure_comparison(bin_dir, folder, runs):
    """The two comparison searches, each beside its read floor."""
    searches = []
    single = folder / "comparison-family"
    make_catalogue.write_catalogue(single, COMPARISON_FAMILY_SIZE)
    os.sync()
    floor = measure_floor(bin_dir, single, runs)
    window = measure_comparison_window(bin_dir, single, FAMILY, max(runs, COMPARISON_SEARCHES - 1),
                                       ["--comparison"])
    searches.append(dict(name=f"one family of {COMPARISON_FAMILY_SIZE:,} motors, both checks", floor=floor,
                         motors=COMPARISON_FAMILY_SIZE, **window))
    shutil.rmtree(single)

    families, size = ALL_FAMILIES
    every = folder / "comparison-families"
    make_catalogue.write_family_set(every, families, size)
    os.sync()
    names = make_catalogue.family_set_names(families)
    floor = measure_floor(bin_dir, every, runs, names)
    window = measure_comparison_window(bin_dir, every, names[1], runs, ["--all-families"])
    searches.append(dict(name=f"all {families} families of {size:,} motors, both checks", floor=floor,
                         motors=families * size, **window))
    shutil.rmtree(every)
    for search in searches:
        if search["rows"] != search["motors"]:
            raise SystemExit(f"{search['name']}: the comparison table shows {search['rows']} rows")
        print(f"comparison, {search['name']}: floor {search['floor']:.1f} ms, "
              f"shown {search['shown_ms']:.1f} ms", file=sys.stderr)
    return searches


def comparison_goals(searches, startups):
    goals = [(f"Comparison window open, {search['name']}: within {COMPARISON_FLOOR_RATIO:g}x the read floor "
              "(press to table and page shown)",
              f"{search['shown_ms'] / search['floor']:.2f}x",
              search["shown_ms"] <= COMPARISON_FLOOR_RATIO * search["floor"]) for search in searches]
    first = searches[0]
    growth = first["rss_searched"] - first["rss_first"]
    goals.append((f"Memory after {COMPARISON_SEARCHES} searches of {COMPARISON_FAMILY_SIZE:,} rows with the "
                  "comparison window open within 20 MB of the memory after the first",
                  f"{growth / 1024:+.1f} MiB resident", growth <= COMPARISON_MEMORY_GROWTH_KIB))
    ratio = startups["offscreen"]["app"] / startups["offscreen"]["minimal"]
    goals.append((f"Start-up no slower than before the comparison window ({STARTUP_RATIO_BEFORE_COMPARISON:g}x "
                  "the minimal window, offscreen)", f"{ratio:.2f}x", ratio <= STARTUP_RATIO_BEFORE_COMPARISON))
    return goals


def comparison_lines(searches, runs):
    lines = ["## Comparison window", "",
             "| Search | Read floor | Application: handler | Application: shown | ratio (shown) | Rows | "
             "Suitable |", "|---|---:|---:|---:|---:|---:|---:|"]
    for search in searches:
        lines.append(f"| {search['name']} | {search['floor']:.1f} ms | {search['handler_ms']:.1f} ms | "
                     f"{search['shown_ms']:.1f} ms | {search['shown_ms'] / search['floor']:.2f}x | "
                     f"{search['rows']:,} | {search['suitable']:,} |")
    first = searches[0]
    lines += ["",
              f"- The real main window with the \"Motor Comparison\" window open, offscreen, `{' '.join(CHECKS)}` "
              "typed into Bus Voltage and Ambient Temperature; shown = from the press (\"Calculate Motor\", or "
              "\"Search All Families\" in the comparison window) until the event loop has painted the page "
              "and the comparison table with its rows and Figure 3.",
              "- Read floor: the same motor files opened, read once and closed.",
              f"- Memory (VmRSS) after the first search: {first['rss_first'] / 1024:.1f} MiB; after "
              f"{max(runs, COMPARISON_SEARCHES - 1) + 1} searches: {first['rss_searched'] / 1024:.1f} MiB.",
              ""]
    return lines


def start_x_server():
    """A private Xvfb server and its display name, or (None, None) without Xvfb."""
    if shutil.which("Xvfb") is None:
        return None, None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:  # Xvfb writes the display number once it is ready
        number = announced.readline().strip()
    if not number:
        server.wait()
        return None, None
    return server, ":" + number


def measure_startup(bin_dir, runs, env):
    """Start-up times (ms) of the application and of the minimal window, run alternately."""
    programs = {"app": bin_dir / "zolt_bench_startup_app", "minimal": bin_dir / "zolt_bench_startup_minimal"}
    times = {name: [] for name in programs}
    for run in range(runs + 1):
        for name, program in programs.items():
            start = time.monotonic_ns()  # the programs print CLOCK_MONOTONIC too
            shown = int(key_values(run_program([str(program)], env=env))["shown_ns"][0])
            if run > 0:
                times[name].append((shown - start) / 1e6)
    return {name: statistics.median(values) for name, values in times.items()}


def first_line(command):
    try:
        return subprocess.run(command, capture_output=True, text=True).stdout.splitlines()[0].strip()
    except (OSError, IndexError):
        return "unknown"


def machine_description(folder):
    cpu = "unknown"
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
    memory = re.search(r"MemTotal:\s+(\d+)", pathlib.Path("/proc/meminfo").read_text())
    system = "unknown"
    if pathlib.Path("/etc/os-release").exists():
        found = re.search(r'PRETTY_NAME="([^"]*)"', pathlib.Path("/etc/os-release").read_text())
        system = found.group(1) if found else system
    filesystem = first_line(["sh", "-c", f"df -T '{folder}' | tail -1 | awk '{{print $2}}'"])
    qt = first_line(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"])
    return [
        ("CPU", f"{cpu}, {os.cpu_count()} cores"),
        ("Memory", f"{int(memory.group(1)) / 1024 / 1024:.1f} GiB" if memory else "unknown"),
        ("System", f"{system}, Linux {platform.release()}"),
        ("Compiler", first_line(["c++", "--version"])),
        ("Qt", qt),
        ("Catalogue folder", f"temporary folder on {filesystem}"),
    ]


def other_work():
    """Processes that would disturb the figures: fuzzers and compilers of other engineers."""
    found = subprocess.run(["pgrep", "-fa", "fuzz_|cc1plus"], capture_output=True, text=True).stdout
    return [line.split(None, 1)[1][:60] for line in found.splitlines() if line.strip()]


def verdict(ok):
    return "met" if ok else "NOT met"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True, type=pathlib.Path, help="the build's bin folder")
    parser.add_argument("--runs", type=int, default=7, help="timed runs per search measurement")
    parser.add_argument("--startup-runs", type=int, default=21, help="timed start-ups per program")
    parser.add_argument("--sizes", default="100,1000,10000", help="catalogue sizes, comma-separated")
    parser.add_argument("--output", type=pathlib.Path, help="where to write the results (Markdown)")
    args = parser.parse_args()
    sizes = [int(size) for size in args.sizes.split(",")]
    bin_dir = args.bin.resolve()

    load_before = os.getloadavg()
    busy = other_work()
    if load_before[0] >= 0.5 or busy:
        print(f"warning: the machine is not quiet (load {load_before[0]:.2f}; {len(busy)} fuzzer or "
              "compiler processes); the figures will be slower and noisier", file=sys.stderr)

    rows = []
    with tempfile.TemporaryDirectory(prefix="zolt-bench-") as temporary:
        folder = pathlib.Path(temporary)
        machine = machine_description(folder)
        for size in sizes:
            catalogue = folder / f"catalogue-{size}"
            make_catalogue.write_catalogue(catalogue, size)
            os.sync()  # no write-back of the new files running under the measurements
            floor = measure_floor(bin_dir, catalogue, args.runs)
            cli_ms, cli_report = measure_cli(bin_dir, catalogue, args.runs)
            checks_ms, checks_report = measure_cli(bin_dir, catalogue, args.runs, CHECKS)
            checks_text_ms = measure_cli_report(bin_dir, catalogue, args.runs, CHECKS)
            if len(checks_report["candidates"]) != size:
                raise SystemExit(f"N={size}: {len(checks_report['candidates'])} comparison rows")
            qt = measure_qt(bin_dir, catalogue, args.runs)
            # Both views run the same logic on the same family: they must agree.
            if (len(cli_report["suitable_motors"]) != qt["suitable"] or
                    cli_report["suitable_motors"][0] != qt["first_suitable"] or
                    cli_report["application"]["bus_voltage"] != qt["bus_voltage"]):
                raise SystemExit(f"N={size}: motorsizer and the application disagree")
            rows.append(dict(size=size, floor=floor, cli=cli_ms, checks=checks_ms, checks_text=checks_text_ms,
                             checks_suitable=len(checks_report["suitable_motors"]), **qt))
            print(f"N={size}: floor {floor:.1f} ms, motorsizer {cli_ms:.1f} ms "
                  f"({checks_ms:.1f} ms with both checks), "
                  f"application {qt['handler_ms']:.1f} ms (shown {qt['shown_ms']:.1f} ms)", file=sys.stderr)
            shutil.rmtree(catalogue)
        all_families = measure_all_families(bin_dir, folder, args.runs)
        comparison = measure_comparison(bin_dir, folder, args.runs)
        startups = {"offscreen": measure_startup(bin_dir, args.startup_runs, offscreen_env())}
        server, display = start_x_server()
        if server is not None:
            try:
                env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display)
                startups["X11 (Xvfb)"] = measure_startup(bin_dir, args.startup_runs, env)
            finally:
                server.terminate()
                server.wait()
    load_after = os.getloadavg()

    largest = rows[-1]
    memory_growth = largest["rss_searched"] - largest["rss_started"]
    peak_growth = largest["hwm_searched"] - largest["hwm_started"]
    goals = [
        (f"{largest['size']:,}-motor search, motorsizer within {CLI_FLOOR_RATIO:g}x the read floor",
         f"{largest['cli'] / largest['floor']:.2f}x", largest["cli"] <= CLI_FLOOR_RATIO * largest["floor"]),
        (f"{largest['size']:,}-motor search with both motor checks active (text report, no comparison rows), "
         f"motorsizer within {CLI_FLOOR_RATIO:g}x the read floor",
         f"{largest['checks_text'] / largest['floor']:.2f}x",
         largest["checks_text"] <= CLI_FLOOR_RATIO * largest["floor"]),
        (f"{largest['size']:,}-motor search with both motor checks active and every comparison row "
         f"collected, motorsizer within {CLI_ROWS_FLOOR_RATIO:g}x the read floor",
         f"{largest['checks'] / largest['floor']:.2f}x", largest["checks"] <= CLI_ROWS_FLOOR_RATIO * largest["floor"]),
        (f"All families at once ({all_families['families']} x {all_families['count']:,} motors, both checks, "
         f"rows collected), motorsizer within {CLI_ROWS_FLOOR_RATIO:g}x the floor of reading those files",
         f"{all_families['cli'] / all_families['floor']:.2f}x",
         all_families["cli"] <= CLI_ROWS_FLOOR_RATIO * all_families["floor"]),
        (f"{largest['size']:,}-motor search, application within {QT_FLOOR_RATIO:g}x the read floor "
         "(press to result shown)",
         f"{largest['shown_ms'] / largest['floor']:.2f}x", largest["shown_ms"] <= QT_FLOOR_RATIO * largest["floor"]),
        (f"{largest['size']:,}-motor search, application under {QT_LIMIT_MS:g} ms (press to result shown)",
         f"{largest['shown_ms']:.1f} ms", largest["shown_ms"] < QT_LIMIT_MS),
        (f"Memory after a {largest['size']:,}-motor search within 10 MB of the memory after start-up",
         f"+{memory_growth / 1024:.1f} MiB resident, +{peak_growth / 1024:.1f} MiB peak",
         max(memory_growth, peak_growth) <= MEMORY_GROWTH_KIB),
    ]

    goals += comparison_goals(comparison, startups)
    for platform_name, startup in startups.items():
        ratio = startup["app"] / startup["minimal"]
        goals.append((f"Start-up within {STARTUP_RATIO:g}x the minimal Qt Widgets + Qt Charts window ({platform_name})",
                      f"{ratio:.2f}x", ratio <= STARTUP_RATIO))

    lines = ["# Benchmark results", "",
             f"One run of `bash scripts/bench.sh` on {datetime.date.today().isoformat()}.", "",
             "## Machine", "", "| | |", "|---|---|"]
    lines += [f"| {name} | {value} |" for name, value in machine]
    lines += [f"| Load average (1 min) | {load_before[0]:.2f} before, {load_after[0]:.2f} after |",
              f"| Other work running | {', '.join(busy) if busy else 'none (no fuzzers, no compilers)'} |",
              "",
              "Cache state: warm. Every measurement runs once untimed first, so the catalogue files are "
              f"in the page cache; each figure is the median of {args.runs} timed runs "
              f"({args.startup_runs} for start-up). Qt runs on the offscreen platform.",
              "",
              "## Family search", "",
              "| Motors | Read floor | motorsizer (process) | ratio | motorsizer, both checks | ratio | "
              "Application: handler | Application: shown | ratio (shown) | Suitable | Suitable, both checks |",
              "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for row in rows:
        lines.append(f"| {row['size']:,} | {row['floor']:.1f} ms | {row['cli']:.1f} ms | "
                     f"{row['cli'] / row['floor']:.2f}x | {row['checks']:.1f} ms | "
                     f"{row['checks'] / row['floor']:.2f}x | {row['handler_ms']:.1f} ms | {row['shown_ms']:.1f} ms | "
                     f"{row['shown_ms'] / row['floor']:.2f}x | {row['suitable']:,} | {row['checks_suitable']:,} |")
    lines += ["",
              "- Read floor: every motor file of the family opened, read once and closed, nothing else.",
              "- motorsizer: `motorsizer motor --family ... --json`, the whole process from start to exit, "
              "including reading the family list at start, the search and writing the report. \"Both "
              f"checks\": the same with `{' '.join(CHECKS)}`. The JSON of `motor` always holds the "
              "comparison (\"candidates\"), so every motor has its comparison row, with its bus voltage "
              "checked, its winding temperature computed (the exact periodic solution: every motor gives "
              "a time constant) and its regeneration, whatever its ratings; the page itself runs the "
              "checks only for the motors whose ratings pass.",
              "- Application: the real main window; handler = from the press of \"Calculate Motor\" to the "
              "end of its handler; shown = on until the event loop has applied the plots and fields and "
              "painted the window, which is when a user sees the result. The ratio is taken on \"shown\".",
              "",
              "## All families at once", "",
              "| Families | Motors | Read floor | motorsizer --all-families, both checks | ratio | Suitable |",
              "|---:|---:|---:|---:|---:|---:|",
              f"| {all_families['families']} | {all_families['families'] * all_families['count']:,} | "
              f"{all_families['floor']:.1f} ms | {all_families['cli']:.1f} ms | "
              f"{all_families['cli'] / all_families['floor']:.2f}x | {all_families['suitable']:,} |",
              "",
              "- Read floor: every motor file of every family opened, read once and closed.",
              f"- motorsizer: `motorsizer motor --all-families {' '.join(CHECKS)} --json`, the whole process, "
              "a comparison row for each of the motors in its JSON.",
              "",
              "## Start-up", "",
              "| Platform | ZoltMotorSizer (the steps of main(), bundled catalogue) | "
              "Minimal Qt Widgets + Qt Charts window | Ratio |", "|---|---:|---:|---:|"]
    lines += [f"| {name} | {startup['app']:.1f} ms | {startup['minimal']:.1f} ms | "
              f"{startup['app'] / startup['minimal']:.2f}x |" for name, startup in startups.items()]
    lines += ["",
              "Both are whole processes started by the benchmark, from the moment before the start to the "
              "end of the handling of the window's first expose event, when the window has been painted. "
              "X11 runs on a private Xvfb server.",
              "",
              *comparison_lines(comparison, args.runs),
              "## Memory (application)", "",
              "| | VmRSS | VmHWM (peak) |", "|---|---:|---:|",
              f"| After start-up, {largest['size']:,}-motor family loaded | {largest['rss_started'] / 1024:.1f} MiB | "
              f"{largest['hwm_started'] / 1024:.1f} MiB |",
              f"| After {args.runs + 1} searches of {largest['size']:,} motors | {largest['rss_searched'] / 1024:.1f} MiB | "
              f"{largest['hwm_searched'] / 1024:.1f} MiB |",
              "",
              "## Goals", "", "| Goal | Measured | |", "|---|---:|---|"]
    lines += [f"| {goal} | {measured} | {verdict(ok)} |" for goal, measured, ok in goals]
    text = "\n".join(lines) + "\n"

    print(text)
    if args.output:
        args.output.write_text(text, encoding="utf-8")
        print(f"written to {args.output}", file=sys.stderr)
    return 0 if all(ok for _, _, ok in goals) else 1


if __name__ == "__main__":
    sys.exit(main())
