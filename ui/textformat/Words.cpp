// Filling the places of a text pattern (see Words.h).
#include "Words.h"

namespace textformat {

std::string Fill(const std::string& Pattern, const std::string& First, const std::string& Second) {
  std::string text;
  for (size_t i = 0; i < Pattern.size(); ++i) {
    if (Pattern[i] == '%' && i + 1 < Pattern.size() && (Pattern[i + 1] == '1' || Pattern[i + 1] == '2')) {
      text += Pattern[i + 1] == '1' ? First : Second;
      ++i;
    } else {
      text += Pattern[i];
    }
  }
  return text;
}

}  // namespace textformat
