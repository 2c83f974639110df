// The identity of a volume set as the loaded RAR library words it
// (RARGetSetIdentity): "rar5:SALT:CHECK" from the newer family's encryption
// record, else "volume:NAME:SIZE" of the first volume. The same from any
// volume of the set and after it was moved; another archive of the same
// name gets another. Front ends key what they keep per set (a password in
// the keyring) by it rather than by a path.
#pragma once

#include <string>

// Path: UTF-8, any volume of the set. Empty when no library is loaded, the
// library predates the function, or the file cannot be read.
std::string SetIdentityOf(const std::string& Path);
