// Sizes of the window's forms are designed at 120 pixels per inch; this
// turns such a size into logical pixels (x 96 / 120, rounded), and Qt scales
// those further for high-DPI screens.
#pragma once

constexpr int DesignPixels(int AtDesignDensity) { return (AtDesignDensity * 96 + 60) / 120; }
