#pragma once

#include <cstddef>
#include <string>

#include "controls/PageControls.h"

namespace zolt::cli {

// Descriptions of options that type into a field, built from the page tables so that the help
// names each field by its label and unit on the page(s) it belongs to.

// The Conditions row `row` (in ConditionRows order) with its linear and rotary label and unit.
std::string ConditionRowDescription(std::string_view option);

// Bus Voltage or Ambient Temperature with its unit and what it asks of a motor.
std::string CheckEntryDescription(std::string_view option);

// A shape page field with its label, its unit and the shapes that have it.
std::string ShapeFieldDescription(ControlId field);

// "solid-cylinder, hollow-cylinder, ..." and "Steel, Aluminum, ...".
std::string ShapeNames();
std::string MaterialNames();

// The Density field, where it can be typed.
std::string DensityDescription();

}  // namespace zolt::cli
