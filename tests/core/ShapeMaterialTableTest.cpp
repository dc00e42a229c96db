/*
 * Pins the material list: each name at its index with the density text DensityForMaterial returns,
 * and "0" for no selection (-1) or any index past the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "inertia/MaterialTable.h"

namespace zolt {
namespace {

TEST(ShapeMaterialTableTest, NamesInListOrderWithTheirDensityText) {
  struct Case {
    int index;
    const char* name;
    const char* density;
  };
  const Case cases[] = {
      {0, "Steel", "7750.37"},  {1, "Aluminum", "2664.19"}, {2, "Brass", "8303.97"},
      {3, "Bronze", "8165.57"}, {4, "Plastic", "1107.2"},   {5, "Rubber", "1100"},
      {6, "Other", "0"},
  };
  // The size is checked first, so the loop's indexing of MaterialTable() stays in range.
  ASSERT_EQ(MaterialTable().size(), std::size(cases));
  for (const Case& c : cases) {
    EXPECT_EQ(MaterialTable()[static_cast<std::size_t>(c.index)].name, c.name);
    EXPECT_EQ(DensityForMaterial(c.index), c.density) << c.name;
  }
}

TEST(ShapeMaterialTableTest, NoSelectionOrAnIndexOutsideTheTableGivesZero) {
  for (const int index : {-1, -2, 7, 100}) EXPECT_EQ(DensityForMaterial(index), "0") << index;
}

}  // namespace
}  // namespace zolt
