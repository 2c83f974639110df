// The keyring's part in a run of quillfen-cli (--keyring, --remember): the
// password kept for the archive's set is offered once, before anything is
// asked; a password that was asked for is kept in the keyring when the run
// succeeded with it. A keyring that does not answer is said once, and the
// run asks as it would without --keyring.
#pragma once

#include <optional>
#include <string>

class TRAR;

namespace cli {

class KeyringPassword {
 public:
  KeyringPassword(bool use, bool remember) : use_(use), remember_(remember) {}
  ~KeyringPassword();
  KeyringPassword(const KeyringPassword&) = delete;
  KeyringPassword& operator=(const KeyringPassword&) = delete;

  // The kept password for the set rar is reading, the first time a password
  // is needed in this run; nothing after that, or when none is kept.
  std::optional<std::string> offer(const TRAR& rar);
  // A password was asked for (or read) and handed over.
  void given(const std::string& password);
  // The run ended; with --remember and success, the last password given is
  // kept for the set.
  void finish(const TRAR& rar, bool succeeded);

 private:
  std::string identity(const TRAR& rar);
  void sayUnavailable(const std::string& problem);

  bool use_;
  bool remember_;
  bool offered_ = false;
  bool saidUnavailable_ = false;
  std::string identity_;   // found once per run
  std::string lastGiven_;  // wiped when dropped
  bool anyGiven_ = false;
};

}  // namespace cli
