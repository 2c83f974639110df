/*
 * Offers a stored password once per run and, if asked to, stores the one that worked. offer()
 * comes first, given() records each password handed over, and finish() stores the last of them or
 * drops it. All keyring access goes by the archive's set identity.
 */
#include "KeyringPassword.h"

#include "Keyring.h"
#include "RAR.h"
#include "Terminal.h"

namespace cli {

KeyringPassword::~KeyringPassword() { keyring::WipePassword(lastGiven_); }

std::string KeyringPassword::identity(const TRAR& rar) {
  // Only a non-empty identity is cached; an empty one is looked up again on the next call.
  if (identity_.empty()) identity_ = rar.SetIdentity();
  return identity_;
}

void KeyringPassword::sayUnavailable(const std::string& problem) {
  if (saidUnavailable_) return;
  saidUnavailable_ = true;
  writeError(std::string("quillfen-cli: ") + keyring::kUnavailableText + (problem.empty() ? "" : " (" + problem + ")") +
             "\n");
}

std::optional<std::string> KeyringPassword::offer(const TRAR& rar) {
  if (!use_ || offered_) return std::nullopt;
  // Set before the lookup, so a failed attempt is not repeated either.
  offered_ = true;
  const std::string set = identity(rar);
  if (set.empty()) return std::nullopt;
  std::string password, problem;
  const keyring::Status status = keyring::Find(set, password, &problem);
  if (status == keyring::Status::Unavailable) sayUnavailable(problem);
  if (status != keyring::Status::Done) return std::nullopt;
  std::optional<std::string> kept(password);
  keyring::WipePassword(password);
  return kept;
}

void KeyringPassword::given(const std::string& password) {
  if (!remember_) return;
  // Wiped first, as plain assignment could leave remains of the old password in memory.
  keyring::WipePassword(lastGiven_);
  lastGiven_ = password;
  anyGiven_ = true;
}

void KeyringPassword::finish(const TRAR& rar, bool succeeded) {
  if (remember_ && succeeded && anyGiven_) {
    const std::string set = identity(rar);
    std::string problem;
    const std::string& path = rar.ArchiveInformation()->FileName();
    // Without a slash, rfind gives npos, and npos + 1 is 0: the whole path is used.
    const std::string label = "Quillfen: " + path.substr(path.rfind('/') + 1);
    if (set.empty())
      writeError("quillfen-cli: the password cannot be remembered: the archive's identity cannot be read\n");
    else if (keyring::Store(set, label, lastGiven_, &problem) == keyring::Status::Unavailable)
      sayUnavailable(problem);
  }
  keyring::WipePassword(lastGiven_);
  anyGiven_ = false;
}

}  // namespace cli
