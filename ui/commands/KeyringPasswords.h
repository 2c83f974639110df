// The window's side of the desktop keyring: the password kept for the open
// archive's set is handed to the window's password memory before anyone is
// asked (so the preview and the comic reader get it too); the password
// prompt offers "Remember in keyring" (its last state kept in the
// settings), and a password typed with it ticked is kept once it has
// opened the archive or a command succeeded with it. A keyring that does
// not answer shows in the prompt's check box and is said once, when
// "Remember" is ticked all the same; the prompt asks as without a keyring.
#pragma once

#include <QString>
#include <string>

#include "DialogService.h"

class PasswordMemory;
class TRAR;

class KeyringPasswords {
 public:
  explicit KeyringPasswords(DialogService& Dialogs) : FDialogs(Dialogs) {}
  ~KeyringPasswords() { Drop(); }
  KeyringPasswords(const KeyringPasswords&) = delete;
  KeyringPasswords& operator=(const KeyringPasswords&) = delete;

  // Another archive is read: the keyring has not been asked for it yet.
  void ArchiveChanged();
  // The keyring's password for the set Component reads, handed to Passwords
  // the first time it is wanted for this archive; true when one was added.
  bool Lookup(const TRAR& Component, PasswordMemory& Passwords);
  // The password prompt with its "Remember in keyring" box. Typed holds the
  // answer after OK.
  bool Ask(const QString& Caption, const QString& Prompt, QString& Typed);
  // A command on Component succeeded (or its listing opened it): the
  // password typed with the box ticked is kept for its set.
  void Proved(const TRAR& Component);
  // File > Forget Password: removes the set's password from the keyring; the
  // sentence that says how it went.
  QString Forget(const TRAR& Component);

  // The prompt's check box.
  static QString RememberText();

 private:
  void Drop();
  // The keyring did not answer: why, for the prompt.
  void Unavailable(const std::string& Problem);

  DialogService& FDialogs;
  bool FLookedUp = false;
  std::string FPending;  // typed with "Remember" ticked, not proved yet
};
