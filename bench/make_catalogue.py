#!/usr/bin/env python3
"""Writes a synthetic motor catalogue for the benchmarks: one linear family of N motors.

    python3 bench/make_catalogue.py FOLDER N
    python3 bench/make_catalogue.py FOLDER FAMILIES N

FOLDER gets the files a catalogue needs (LinearMotorFamily.dat, DDR-Family.dat, one motor list
per family and one .mtr file per motor). The linear page opens the second family of its list,
so "Bench Family" (the N motors) sits second, after a small "Bench Small" family; the rotary
page has a small family of its own. The values follow one simple motor model, so ratings and
constants agree with one another, and the ratings spread from 20 N to 1000 N: for the benchmark
move (50 kg payload) about six motors in ten are suitable, the rest fail on one rating or both.
Every linear motor has the optional thermal keys, its continuous rating the thermal limit at
25 °C, so the winding-temperature check has work to do when an ambient is given.
With FAMILIES, the catalogue of the all-family search instead: that many linear families
("Bench Family 01", ...) of N motors each, 10 × 1,000 in the benchmark.
Only the Python standard library is used; the same N gives the same files.
"""

import math
import os
import pathlib
import sys

LINEAR_FAMILY_LIST = "LinearMotorFamily.dat"
ROTARY_FAMILY_LIST = "DDR-Family.dat"
BENCH_FAMILY = "Bench Family"
SMALL_FAMILY = "Bench Small"
ROTARY_FAMILY = "Bench Rotary"


def continuous_force(index):
    """20 N to 1000 N, spread over the family by a fixed stride, so neighbours differ."""
    return 20 + (index * 7919) % 981


# The rise to a 130 °C winding limit from 25 °C, with the loss grown by copper's 0.393 %/K.
THERMAL_LIMIT = 130
RATED_LOSS_GROWTH = 1 + 0.00393 * (THERMAL_LIMIT - 25)


def linear_motor(force):
    current = 0.3 * math.sqrt(force)
    force_constant = force / current
    resistance = 40.0 / current ** 2
    rated_loss = 3 * resistance * current ** 2
    return "\n".join([
        "; synthetic benchmark motor, written by bench/make_catalogue.py",
        "[Motor_Parameters]",
        f"Continuous_Force={force}",
        f"Peak_Force={3.5 * force:g}",
        f"Continuous_Current={current:.3f}",
        f"Peak_Current={3.5 * current:.3f}",
        f"Inductance={resistance * 2.0:.3f}",
        f"Resistance={resistance:.3f}",
        f"Force_Constant={force_constant:.3f}",
        f"Back_EMF_Constant={force_constant / math.sqrt(1.5):.3f}",
        f"Coil_Weight={0.1 + 0.004 * force:.3f}",
        f"Coil_Length={40 + 0.3 * force:.0f}",
        "Electrical_Cycle_Length=60",
        f"Thermal_Resistance={(THERMAL_LIMIT - 25) / (rated_loss * RATED_LOSS_GROWTH):.5f}",
        f"Thermal_Time_Constant={60 + 0.5 * force:.0f}",
        f"Max_Winding_Temperature={THERMAL_LIMIT}",
        "",
    ])


def rotary_motor(torque):
    current = 1.0 * torque ** 0.45
    torque_constant = torque / current
    return "\n".join([
        "; synthetic benchmark motor, written by bench/make_catalogue.py",
        "[Motor_Parameters]",
        f"Continuous_Torque={torque:g}",
        f"Peak_Torque={3 * torque:g}",
        f"Continuous_Current={current:.3f}",
        f"Peak_Current={3 * current:.3f}",
        "Inductance=12.000",
        "Resistance=1.500",
        f"Torque_Constant={torque_constant:.3f}",
        f"Back_EMF_Constant={torque_constant / math.sqrt(1.5):.3f}",
        f"Inertia={0.0005 * torque:.5f}",
        "Coil_Length=120",
        "Pole_Number=24",
        "",
    ])


def write_atomically(path, text):
    """Writes the file under a temporary name in its folder, then renames it into place: a search
    running meanwhile reads the old file or the new one, never half of one."""
    temporary = path.with_name(f".{path.name}.{os.getpid()}.tmp")
    descriptor = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o666)
    try:
        with os.fdopen(descriptor, "wb") as file:
            file.write(text.encode("ascii"))
        os.replace(temporary, path)
    except BaseException:
        temporary.unlink(missing_ok=True)
        raise


def write_list(path, names):
    # List files are GBK; these names are ASCII, which GBK shares.
    write_atomically(path, "".join(name + "\n" for name in names))


def write_catalogue(folder, count):
    folder.mkdir(parents=True, exist_ok=True)
    width = max(5, len(str(count)))
    names = [f"BM-{index:0{width}d}" for index in range(1, count + 1)]
    for index, name in enumerate(names, start=1):
        write_atomically(folder / f"{name}.mtr", linear_motor(continuous_force(index)))
    write_list(folder / f"{BENCH_FAMILY}.dat", names)
    write_list(folder / f"{SMALL_FAMILY}.dat", names[:3])
    write_list(folder / LINEAR_FAMILY_LIST, [SMALL_FAMILY, BENCH_FAMILY])

    rotary_names = [f"BR-{index}" for index in range(1, 4)]
    for index, name in enumerate(rotary_names, start=1):
        write_atomically(folder / f"{name}.mtr", rotary_motor(10.0 * index))
    write_list(folder / f"{ROTARY_FAMILY}.dat", rotary_names)
    write_list(folder / ROTARY_FAMILY_LIST, [ROTARY_FAMILY])


def family_set_names(families):
    return [f"Bench Family {family:02d}" for family in range(1, families + 1)]


def write_family_set(folder, families, count):
    """The catalogue of the all-family search: `families` linear families of `count` motors each,
    every motor a file of its own, the families all listed in LinearMotorFamily.dat. The motors
    of one family spread over the ratings as write_catalogue's do, each family shifted."""
    folder.mkdir(parents=True, exist_ok=True)
    width = max(5, len(str(count)))
    names = family_set_names(families)
    for number, family in enumerate(names, start=1):
        motors = [f"BF{number:02d}-{index:0{width}d}" for index in range(1, count + 1)]
        for index, name in enumerate(motors, start=1):
            write_atomically(folder / f"{name}.mtr", linear_motor(continuous_force(index + 97 * number)))
        write_list(folder / f"{family}.dat", motors)
    write_list(folder / LINEAR_FAMILY_LIST, names)
    write_list(folder / ROTARY_FAMILY_LIST, [])


def main(arguments):
    if len(arguments) == 3 and arguments[1].isdigit() and arguments[2].isdigit():
        write_family_set(pathlib.Path(arguments[0]), int(arguments[1]), int(arguments[2]))
        return 0
    if len(arguments) != 2 or not arguments[1].isdigit() or int(arguments[1]) < 3:
        print("usage: make_catalogue.py FOLDER N   (N >= 3 motors)\n"
              "       make_catalogue.py FOLDER FAMILIES N   (FAMILIES families of N motors)",
              file=sys.stderr)
        return 2
    write_catalogue(pathlib.Path(arguments[0]), int(arguments[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
