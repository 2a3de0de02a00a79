#pragma once

#include <cmath>

// Millimetres are the only stored geometry; screen pixels derive from them.
namespace Geometrie {

// One layout unit: a screen pixel at zoom 200, in millimetres.
inline constexpr double unitateMacheta = 25.4 / (200.0 * 96.0 / 100.0 * 1.051403996);

// Pixels per inch of a page shown at zoom (percent).
inline double DpiEcran(double zoom) { return zoom * 96.0 / 100.0 * 1.051403996; }

// Screen pixels truncate toward zero.
inline int MmLaPixeli(double mm, double dpi) { return static_cast<int>(std::trunc(mm * dpi / 25.4)); }

inline double PixeliLaMm(int pixeli, double dpi) { return pixeli * 25.4 / dpi; }

}
