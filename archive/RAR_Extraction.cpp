// Extracting and testing entries.
#include "RAR.h"

bool TRAR::Extract(const std::string&, bool, const std::vector<std::u16string>*) { return false; }
bool TRAR::Test() { return false; }
