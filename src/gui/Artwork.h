#pragma once

#include <array>

#include "inertia/ShapeInertia.h"

namespace zolt {

// The program's artwork, compiled in from resources/resources.qrc: every program that links
// zolt_gui carries it.
inline constexpr const char* kWindowIconPicture = ":/icons/hicolor/256x256/zoltmotorsizer.png";
inline constexpr const char* kBannerPicture = ":/banner.png";
// The inertia calculator's picture of each shape, in the order of ShapeKind.
inline constexpr std::array<const char*, kShapeKindCount> kShapePictures = {
    ":/shapes/solid-cylinder.svg",
    ":/shapes/hollow-cylinder.svg",
    ":/shapes/solid-rectangle.svg",
    ":/shapes/sphere.svg",
    ":/shapes/cone.svg",
    ":/shapes/frustum-cone.svg"};

}  // namespace zolt
