#include "SetIdentity.h"

#include <cstring>
#include <vector>

#include "RAR.h"
#include "RAR_DLL.h"

std::string SetIdentityOf(const std::string& Path) {
  if (RARGetSetIdentityFn == nullptr || Path.empty()) return {};
  std::vector<char> identity(RAR_NAME_CAPACITY + 64);
  if (RARGetSetIdentityFn(Path.c_str(), identity.data(), static_cast<unsigned int>(identity.size())) != ERAR_SUCCESS)
    return {};
  return std::string(identity.data(), strnlen(identity.data(), identity.size()));
}

std::string TRAR::SetIdentity() const {
  if (!IsDLLLoaded()) return {};
  return SetIdentityOf(FArchiveInformation->FileName());
}
