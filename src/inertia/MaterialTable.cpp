/*
 * A fixed list of materials and their densities as text, shared by every shape page's Material
 * list. DensityForMaterial maps a list index to the text written into Density.
 */
#include "inertia/MaterialTable.h"

namespace zolt {

const std::array<Material, 7>& MaterialTable() {
  static constexpr std::array<Material, 7> kTable{{
      {"Steel", "7750.37"},
      {"Aluminum", "2664.19"},
      {"Brass", "8303.97"},
      {"Bronze", "8165.57"},
      {"Plastic", "1107.2"},
      {"Rubber", "1100"},
      {"Other", "0"},
  }};
  return kTable;
}

std::string DensityForMaterial(int index) {
  const auto& table = MaterialTable();
  if (index < 0 || index >= static_cast<int>(table.size())) return "0";
  return std::string(table[static_cast<std::size_t>(index)].densityText);
}

}  // namespace zolt
