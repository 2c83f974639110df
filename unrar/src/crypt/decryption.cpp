#include "crypt/decryption.h"

namespace unrar {

// No cipher is built in yet: every request is declined, so encrypted data
// and encrypted headers fail with a clear result code instead of garbage.
std::unique_ptr<DecryptingSource> makeDecryptingSource(ByteSource&, Family, const CryptInfo&,
                                                       const std::string&, CryptStatus& status) {
  status = CryptStatus::Unsupported;
  return nullptr;
}

std::unique_ptr<HeaderDecryptor> makeHeaderDecryptor(Family, const CryptInfo&, const std::string&,
                                                     CryptStatus& status) {
  status = CryptStatus::Unsupported;
  return nullptr;
}

}  // namespace unrar
