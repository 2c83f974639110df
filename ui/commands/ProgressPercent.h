// The share of a done count in a total as a whole percentage.
#pragma once

#include <cstdint>

// 100 / Total * Done in extended precision, rounded half to even; 0 when
// Total is 0. A done count above its total gives more than 100.
int64_t PercentOf(uint64_t Done, uint64_t Total);

// The same, limited to a progress bar's range 0 to 100.
int BarPosition(uint64_t Done, uint64_t Total);
