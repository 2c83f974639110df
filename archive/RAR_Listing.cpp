// Opening an archive and listing its entries.
#include "RAR.h"

bool TRAR::OpenFile(const std::u16string&) { return false; }
bool TRAR::OpenArchive(bool) { return false; }
bool TRAR::CloseArchive() { return false; }
bool TRAR::ListFiles() { return false; }
void TRAR::ProcessFileHeader() {}
