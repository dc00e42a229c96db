#!/usr/bin/env python3
"""Writes the bundled motor catalogue into Database/ (next to this script's parent folder).

The catalogue is our own invention: every value comes from the small motor models below, so the
ratings and constants of a motor stay consistent with one another. Edit the tables, then run
    python3 scripts/make-catalogue.py
Every generated file (*.dat, *.mtr) in Database/ is written afresh, each one atomically, and the
ones no longer generated are removed afterwards; README.md is kept. Only the Python standard
library is used.
"""

import math
import os
import pathlib

DATABASE = pathlib.Path(__file__).resolve().parent.parent / "Database"

# A three-phase motor's force (torque) constant per Arms is sqrt(3/2) times its back-EMF
# constant given as line-to-line peak volts per m/s (rad/s).
CONSTANT_PER_BACK_EMF = math.sqrt(1.5)

# The winding model of the program: copper resistance rises by this much per kelvin above the
# 25 °C at which the catalogue states it.
COPPER_ALPHA = 0.00393
RATED_AMBIENT = 25.0

# Linear families in list order. The program opens the second family at start, so the
# general-purpose iron-core family sits second.
#   ratings: continuous forces (N); peak_ratio: peak / continuous force;
#   current: continuous Arms = current * sqrt(force); losses: copper loss (W) at continuous
#   force = losses * force^0.85; time_constant: L/R in ms; coil mass (kg) = mass_base +
#   mass_per_newton * force; coil length (mm) = length_at_first * (force / first force)^length_exp;
#   cycles: electrical cycle length (mm) for motors up to the given force;
#   max_winding: winding temperature limit (°C); thermal_tau: thermal time constant (s) of the
#   first motor, growing as (force / first force)^0.6 with size.
LINEAR_FAMILIES = [
    dict(name="ZLU Ironless U-Channel", prefix="ZLU",
         ratings=[22, 45, 70, 105, 150, 210, 290, 400], peak_ratio=4.0,
         current=0.35, losses=1.6, time_constant=0.4, mass_base=0.03, mass_per_newton=0.0045,
         length_at_first=60, length_exp=0.55, cycles=[(105, 30), (400, 60)],
         max_winding=130, thermal_tau=30),
    dict(name="ZLF Iron-Core Flat", prefix="ZLF",
         ratings=[110, 230, 420, 760, 1250, 1900, 2800, 3900, 5000], peak_ratio=3.0,
         current=0.25, losses=0.9, time_constant=9.0, mass_base=0.2, mass_per_newton=0.0032,
         length_at_first=120, length_exp=0.45, cycles=[(760, 48), (5000, 64)],
         max_winding=155, thermal_tau=120),
    dict(name="ZLT Tubular", prefix="ZLT",
         ratings=[30, 55, 90, 140, 220, 340, 520, 780], peak_ratio=3.5,
         current=0.3, losses=1.4, time_constant=2.0, mass_base=0.15, mass_per_newton=0.0048,
         length_at_first=90, length_exp=0.5, cycles=[(140, 60), (780, 90)],
         max_winding=130, thermal_tau=60),
    dict(name="直线电机紧凑系列", prefix="ZLC",
         ratings=[20, 35, 60, 95, 150, 240], peak_ratio=3.5,
         current=0.4, losses=1.5, time_constant=0.6, mass_base=0.02, mass_per_newton=0.004,
         length_at_first=50, length_exp=0.5, cycles=[(240, 32)],
         max_winding=120, thermal_tau=20),
]

# Rotary families in list order. Motors: (name, continuous torque N-m, outer diameter mm,
# pole number). current: continuous Arms = current * torque^0.45; losses: copper loss (W) =
# losses * torque^0.8; rotor_mass: rotor mass (kg) = rotor_mass * torque^0.75, a ring between
# 0.25 and 0.4 of the outer diameter; max_winding and thermal_tau as for the linear families,
# the time constant growing with the torque.
ROTARY_FAMILIES = [
    dict(name="ZRS Slim Direct-Drive", peak_ratio=3.0, current=1.0, losses=8.0,
         time_constant=3.0, rotor_mass=0.35, max_winding=130, thermal_tau=90,
         motors=[("ZRS-110-1", 2.2, 110, 20), ("ZRS-110-2", 4.5, 110, 20),
                 ("ZRS-150-1", 8, 150, 22), ("ZRS-150-2", 13, 150, 22),
                 ("ZRS-200-1", 21, 200, 28), ("ZRS-200-2", 34, 200, 28),
                 ("ZRS-260-1", 55, 260, 32)]),
    dict(name="ZRH High-Torque Direct-Drive", peak_ratio=3.0, current=1.1, losses=7.0,
         time_constant=6.0, rotor_mass=0.3, max_winding=155, thermal_tau=300,
         motors=[("ZRH-250-1", 60, 250, 32), ("ZRH-250-2", 110, 250, 32),
                 ("ZRH-350-1", 180, 350, 44), ("ZRH-350-2", 290, 350, 44),
                 ("ZRH-450-1", 450, 450, 56), ("ZRH-450-2", 700, 450, 56),
                 ("ZRH-600-1", 1000, 600, 64)]),
]

LINEAR_FAMILY_LIST = "LinearMotorFamily"
ROTARY_FAMILY_LIST = "DDR-Family"


def number(value, digits=3):
    """Plain decimal text with `digits` significant digits (no exponent)."""
    if value == 0:
        return "0"
    decimals = max(0, digits - 1 - math.floor(math.log10(abs(value))))
    return f"{value:.{decimals}f}"


def rating(value):
    """A rating as the catalogue states it: 22, 4.5, 6.6 (no padding zeros)."""
    return f"{value:g}"


def winding(continuous, peak_ratio, current_at_rating, copper_loss, time_constant_ms):
    """Current ratings, constants, resistance and inductance of one three-phase winding."""
    constant = float(number(continuous / current_at_rating))
    continuous_current = continuous / constant
    resistance = copper_loss / (3 * continuous_current ** 2)  # per phase
    return {
        "continuous_current": number(continuous_current),
        "peak_current": number(continuous * peak_ratio / constant),
        "constant": number(constant),
        "back_emf": number(constant / CONSTANT_PER_BACK_EMF),
        "resistance": number(resistance),
        "inductance": number(resistance * time_constant_ms),
    }


def thermal(rating_text, resistance_text, constant_text, max_winding, time_constant):
    """The optional thermal keys. The thermal resistance makes the continuous rating the thermal
    limit at 25 °C: at that RMS load the copper loss at 25 °C, 3·R·(F/Kf)², grown by the
    resistance's rise to the limit, heats the winding from 25 °C exactly to max_winding. It is
    computed from the values as the files state them."""
    current = float(rating_text) / float(constant_text)
    loss = 3 * float(resistance_text) * current ** 2
    rise = max_winding - RATED_AMBIENT
    return {
        "Thermal_Resistance": number(rise / (loss * (1 + COPPER_ALPHA * rise)), 6),
        "Thermal_Time_Constant": str(round(time_constant)),
        "Max_Winding_Temperature": str(max_winding),
    }


def linear_motor(family, force):
    w = winding(force, family["peak_ratio"], family["current"] * math.sqrt(force),
                family["losses"] * force ** 0.85, family["time_constant"])
    first = family["ratings"][0]
    length = family["length_at_first"] * (force / first) ** family["length_exp"]
    cycle = next(c for limit, c in family["cycles"] if force <= limit)
    tau = family["thermal_tau"] * (force / first) ** 0.6
    values = {
        "Continuous_Force": rating(force),
        "Peak_Force": rating(force * family["peak_ratio"]),
        "Continuous_Current": w["continuous_current"],
        "Peak_Current": w["peak_current"],
        "Inductance": w["inductance"],
        "Resistance": w["resistance"],
        "Force_Constant": w["constant"],
        "Back_EMF_Constant": w["back_emf"],
        "Coil_Weight": number(family["mass_base"] + family["mass_per_newton"] * force),
        "Coil_Length": str(5 * round(length / 5)),
        "Electrical_Cycle_Length": str(cycle),
    }
    values.update(thermal(values["Continuous_Force"], values["Resistance"], values["Force_Constant"],
                          family["max_winding"], tau))
    return values


def rotary_motor(family, torque, outer_diameter, poles, first_torque):
    w = winding(torque, family["peak_ratio"], family["current"] * torque ** 0.45,
                family["losses"] * torque ** 0.8, family["time_constant"])
    mass = family["rotor_mass"] * torque ** 0.75
    outer_radius = 0.4 * outer_diameter / 1000
    inner_radius = 0.25 * outer_diameter / 1000
    inertia = 0.5 * mass * (outer_radius ** 2 + inner_radius ** 2)
    tau = family["thermal_tau"] * (torque / first_torque) ** 0.6
    values = {
        "Continuous_Torque": rating(torque),
        "Peak_Torque": rating(torque * family["peak_ratio"]),
        "Continuous_Current": w["continuous_current"],
        "Peak_Current": w["peak_current"],
        "Inductance": w["inductance"],
        "Resistance": w["resistance"],
        "Torque_Constant": w["constant"],
        "Back_EMF_Constant": w["back_emf"],
        "Inertia": number(inertia),
        "Coil_Length": str(outer_diameter),
        "Pole_Number": str(poles),
    }
    values.update(thermal(values["Continuous_Torque"], values["Resistance"], values["Torque_Constant"],
                          family["max_winding"], tau))
    return values


def write_atomically(path, data):
    """Writes the file under a temporary name in its folder, then renames it into place: a
    program reading the catalogue meanwhile sees the old file or the new one, never half of one
    (a half-written motor file would read as another motor)."""
    temporary = path.with_name(f".{path.name}.{os.getpid()}.tmp")
    descriptor = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o666)
    try:
        with os.fdopen(descriptor, "wb") as file:
            file.write(data)
            file.flush()
            os.fsync(file.fileno())
        os.replace(temporary, path)
    except BaseException:
        temporary.unlink(missing_ok=True)
        raise
    return path


def write_list(name, entries):
    """List files are code page 936 (GBK); the file name itself is UTF-8."""
    text = "".join(entry + "\n" for entry in entries)
    return write_atomically(DATABASE / f"{name}.dat", text.encode("cp936"))


def write_motor(name, values):
    lines = ["; ZoltMotorSizer catalogue, generated by scripts/make-catalogue.py",
             "[Motor_Parameters]"]
    lines += [f"{key}={value}" for key, value in values.items()]
    return write_atomically(DATABASE / f"{name}.mtr", ("\n".join(lines) + "\n").encode("utf-8"))


def main():
    DATABASE.mkdir(exist_ok=True)
    old_files = set(DATABASE.glob("*.dat")) | set(DATABASE.glob("*.mtr"))
    written = set()
    motor_names = set()

    def add_motor(name, values):
        if name in motor_names:
            raise SystemExit(f"motor name used twice: {name}")
        motor_names.add(name)
        written.add(write_motor(name, values))

    # Motors before the lists that name them, family lists last.
    for family in LINEAR_FAMILIES:
        names = [f"{family['prefix']}-{force:04d}" for force in family["ratings"]]
        for name, force in zip(names, family["ratings"]):
            add_motor(name, linear_motor(family, force))
        written.add(write_list(family["name"], names))
    for family in ROTARY_FAMILIES:
        first_torque = family["motors"][0][1]
        for name, torque, diameter, poles in family["motors"]:
            add_motor(name, rotary_motor(family, torque, diameter, poles, first_torque))
        written.add(write_list(family["name"], [motor[0] for motor in family["motors"]]))

    written.add(write_list(LINEAR_FAMILY_LIST, [family["name"] for family in LINEAR_FAMILIES]))
    written.add(write_list(ROTARY_FAMILY_LIST, [family["name"] for family in ROTARY_FAMILIES]))

    # Only now that no list names them any more.
    for stale in old_files - written:
        stale.unlink()


if __name__ == "__main__":
    main()
