#!/usr/bin/env python3
"""Regression guard for the default page: random pages whose new controls stay at their
defaults must give the same JSON from this tree's motorsizer as from an older one's.

    tests/regression/compare_default_pages.py --base REV [--count 300] [--seed 1]
    tests/regression/compare_default_pages.py --old-motorsizer PATH --new-motorsizer PATH

With --base, REV is built in a temporary worktree (and this tree in build/ unless
--new-motorsizer is given). Keys that the old program did not print are ignored. Where friction
plus opposing load is negative, or the move runs the negative way, the peak is the largest
force of the cycle now (the braking force) where it used to be the accelerating one, so the
values that follow from the peak may differ there, the motors found included; every other
difference is a failure. Exit status 1 on failure.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# What follows from the peak force: the result, the load plot's range, and the motors found
# with what the page then shows of them.
PEAK_PATHS = {("results", "required_peak"), ("load_plot",), ("suitable_motors",),
              ("selected_suitable",), ("motor",), ("application",)}
# Entries whose negative value turns the move the other way.
DIRECTION_OPTIONS = ["--max-velocity", "--max-acceleration", "--travel-distance", "--payload"]


def peak_may_change(args):
    """An aiding load, or a move the negative way: where the old peak was not the largest."""
    def negative(option):
        return option in args and args[args.index(option) + 1].startswith("-")
    return negative("--opposing") or any(negative(option) for option in DIRECTION_OPTIONS)


def follows_from_peak(path):
    return any(path[:len(prefix)] == prefix for prefix in PEAK_PATHS)


def build(source, build_dir):
    subprocess.run(["cmake", "-S", source, "-B", build_dir, "-G", "Ninja", "-DZOLT_BUILD_GUI=OFF",
                    "-DZOLT_BUILD_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "--target", "motorsizer"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "bin", "motorsizer")


def number(rng):
    kind = rng.random()
    if kind < 0.05:
        return ""
    if kind < 0.1:
        return rng.choice(["0", "-1", "1e308", "abc", "2.5mm", "-0"])
    return f"{rng.uniform(0.01, 20):.{rng.randint(0, 4)}f}"


def random_page(rng):
    args = [rng.choice(["profile", "motor"])]
    rotary = rng.random() < 0.3
    if rotary:
        args.append("--rotary")
    shape = rng.choice(["--trapezoidal", "--triangular"])
    args.append(shape)
    args += ["--prefer", rng.choice(["velocity,acceleration", "velocity", "acceleration", "time",
                                     "velocity,time", "acceleration,time"] if shape == "--trapezoidal"
                                    else ["time", "velocity", "acceleration"])]
    for option in ["--max-velocity", "--max-acceleration", "--travel-time", "--travel-distance",
                   "--payload", "--dwell-time", "--friction"]:
        if rng.random() < 0.9:
            args += [option, number(rng)]
    aiding = rng.random() < 0.25
    args += ["--opposing", f"-{rng.uniform(1, 200):.2f}" if aiding else number(rng)]
    args += ["--safety-factor", rng.choice(["0%", "10%", "20%", "30%", "40%", "50%"])]
    if args[0] == "motor":
        families = (["ZRS Slim Direct-Drive", "ZRH High-Torque Direct-Drive"] if rotary else
                    ["ZLU Ironless U-Channel", "ZLF Iron-Core Flat", "ZLT Tubular"])
        args += ["--family", rng.choice(families)]
    return args + ["--json"]


def run(program, args):
    done = subprocess.run([program] + args, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def differences(old, new, path=()):
    """Paths where new differs from old, over the keys old has."""
    if isinstance(old, dict) and isinstance(new, dict):
        found = []
        for key, value in old.items():
            if key not in new:
                found.append(path + (key,))
            else:
                found += differences(value, new[key], path + (key,))
        return found
    return [] if old == new else [path]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--base")
    parser.add_argument("--old-motorsizer")
    parser.add_argument("--new-motorsizer")
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    old, new = options.old_motorsizer, options.new_motorsizer
    scratch = tempfile.mkdtemp(prefix="zolt-compare-")
    if old is None:
        if options.base is None:
            parser.error("give --base REV or --old-motorsizer PATH")
        tree = os.path.join(scratch, "base")
        subprocess.run(["git", "-C", ROOT, "worktree", "add", "--detach", tree, options.base],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            old = build(tree, os.path.join(scratch, "base-build"))
        finally:
            subprocess.run(["git", "-C", ROOT, "worktree", "remove", "--force", tree], check=False)
    if new is None:
        new = build(ROOT, os.path.join(ROOT, "build"))

    rng = random.Random(options.seed)
    same = mended = 0
    failures = []
    for _ in range(options.count):
        args = random_page(rng)
        old_status, old_out, old_err = run(old, args)
        new_status, new_out, new_err = run(new, args)
        if (old_status, old_err) != (new_status, new_err):
            failures.append((args, "exit status or stderr differ"))
            continue
        if old_status != 0:
            same += 1
            continue
        changed = differences(json.loads(old_out), json.loads(new_out))
        if not changed:
            same += 1
        elif peak_may_change(args) and all(follows_from_peak(path) for path in changed):
            mended += 1
        else:
            failures.append((args, "differ at " + ", ".join("/".join(map(str, p)) for p in changed)))

    for args, why in failures:
        print("FAIL", " ".join(args), "--", why)
    print(f"{same} identical, {mended} differ only by the mended peak, "
          f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
