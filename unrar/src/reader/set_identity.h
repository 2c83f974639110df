// A text that names a volume set by what it holds rather than where it
// lies, so the same set is recognised from any of its volumes and after it
// was moved or renamed, and another archive that happens to share its name
// is not taken for it.
#pragma once

#include <string>

namespace unrar {

// "rar5:SALT:CHECK" (hex) from the newer family's encryption record, read
// without the password: the headers' encryption header, or else that of
// the first encrypted entry near the set's start; "volume:NAME:SIZE" from
// the first volume's file name and size when there is no such record (the
// older family, or nothing encrypted). ERAR_SUCCESS, or the code opening
// the set's first volume met.
int setIdentity(const std::string& path, std::string& out);

}  // namespace unrar
