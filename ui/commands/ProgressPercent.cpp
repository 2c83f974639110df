#include "ProgressPercent.h"

#include <algorithm>
#include <cmath>

int64_t PercentOf(uint64_t Done, uint64_t Total) {
  if (Total == 0) return 0;
  // Dividing first keeps the rule of the progress display: 100 / total, then
  // times done. The result is limited so the conversion stays defined.
  const long double percent = std::nearbyintl(100.0L / static_cast<long double>(Total) * static_cast<long double>(Done));
  return static_cast<int64_t>(std::min(percent, 1e18L));
}

int BarPosition(uint64_t Done, uint64_t Total) {
  return static_cast<int>(std::clamp<int64_t>(PercentOf(Done, Total), 0, 100));
}
