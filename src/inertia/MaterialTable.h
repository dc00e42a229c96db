#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zolt {

struct Material {
  std::string_view name;
  std::string_view densityText;  // kg/m^3, the text written into a page's "Density"
};

// The entries of every shape page's "Material" list, in list order; "Other" is last.
const std::array<Material, 7>& MaterialTable();

// The density text for a "Material" list index: "0" for "Other", for no selection (-1) and for
// any index outside the table.
std::string DensityForMaterial(int index);

}  // namespace zolt
