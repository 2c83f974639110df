/*
 * Moves passwords between the keyring and the window in both directions. Lookup asks the keyring
 * once per archive and passes what it finds to the password memory; Ask parks a typed password in
 * FPending until Proved offers it to the keyring under the set's identity. ArchiveChanged has to
 * come between two archives: it allows a new lookup and discards a password not yet proved, which
 * would otherwise be stored for the wrong set. The news that no keyring answers is shared by all
 * windows through the variables at the top.
 */
#include "KeyringPasswords.h"

#include <QCoreApplication>
#include <QSettings>

#include "Keyring.h"
#include "PasswordMemory.h"
#include "RAR.h"

namespace {

const QString kRememberKey = QStringLiteral("Passwords/RememberInKeyring");
// The keyring did not answer (for the whole program, not per window), and
// that was said.
bool Absent = false;
QString AbsentText;
bool SaidAbsent = false;

}  // namespace

QString KeyringPasswords::RememberText() {
  return QCoreApplication::translate("KeyringPasswords", "Remember in keyring");
}

void KeyringPasswords::Drop() { keyring::WipePassword(FPending); }

void KeyringPasswords::ArchiveChanged() {
  FLookedUp = false;
  Drop();
}

void KeyringPasswords::Unavailable(const std::string& Problem) {
  Absent = true;
  AbsentText = QString::fromUtf8(keyring::kUnavailableText);
  if (!Problem.empty()) AbsentText += QStringLiteral(" (") + QString::fromStdString(Problem) + u')';
}

bool KeyringPasswords::Lookup(const TRAR& Component, PasswordMemory& Passwords) {
  if (FLookedUp) return false;
  // Set before anything can fail, so an archive without an identity, or a keyring that does not
  // answer, is not tried again until ArchiveChanged.
  FLookedUp = true;
  const std::string identity = Component.SetIdentity();
  if (identity.empty()) return false;
  std::string password, problem;
  const keyring::Status status = keyring::Find(identity, password, &problem);
  if (status == keyring::Status::Unavailable) Unavailable(problem);
  if (status != keyring::Status::Done) return false;
  // The count before and after tells whether Keep really added something: a password the memory
  // already held leaves it unchanged, and the result is false.
  const size_t before = Passwords.Count();
  Passwords.Keep(password);
  keyring::WipePassword(password);
  return Passwords.Count() > before;
}

bool KeyringPasswords::Ask(const QString& Caption, const QString& Prompt, QString& Typed) {
  QSettings settings;
  bool remember = settings.value(kRememberKey, false).toBool();
  // Without a keyring the box says so; the prompt asks as always.
  const QString checkText =
      Absent ? QCoreApplication::translate("KeyringPasswords", "Remember in keyring (no keyring is running)")
             : RememberText();
  // Cancelling leaves both the saved tick and an earlier FPending as they were.
  if (!FDialogs.passwordBox(Caption, Prompt, Typed, checkText, remember)) return false;
  settings.setValue(kRememberKey, remember);
  // Each new answer replaces the pending one, also when the box is not ticked, so Proved cannot
  // store a password from an earlier prompt.
  Drop();
  if (remember && Absent) {
    // Said once, when it matters: the password cannot be kept.
    if (!SaidAbsent)
      FDialogs.messageBox(nullptr, AbsentText, QCoreApplication::translate("KeyringPasswords", "Information"), DialogService::Icon::Information);
    SaidAbsent = true;
  } else if (remember) {
    QByteArray bytes = Typed.toUtf8();
    FPending.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    bytes.fill('\0');
  }
  return true;
}

void KeyringPasswords::Proved(const TRAR& Component) {
  if (FPending.empty()) return;
  const std::string identity = Component.SetIdentity();
  const std::string& path = Component.ArchiveInformation()->FileName();
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is used.
  const std::string label = "Quillfen: " + path.substr(path.rfind('/') + 1);
  std::string problem;
  // A keyring that went away meanwhile shows in the next prompt.
  if (!identity.empty() && keyring::Store(identity, label, FPending, &problem) == keyring::Status::Unavailable)
    Unavailable(problem);
  // Dropped whatever the keyring answered, and also without an identity: a typed password is
  // offered for storing at most once.
  Drop();
}

QString KeyringPasswords::Forget(const TRAR& Component) {
  const std::string identity = Component.SetIdentity();
  if (identity.empty()) return QCoreApplication::translate("KeyringPasswords", "The archive's identity cannot be read: no password is kept for it.");
  std::string problem;
  switch (keyring::Forget(identity, &problem)) {
    case keyring::Status::Done: return QCoreApplication::translate("KeyringPasswords", "The password of this archive was removed from the keyring.");
    case keyring::Status::Missing: return QCoreApplication::translate("KeyringPasswords", "The keyring holds no password for this archive.");
    case keyring::Status::Unavailable: break;
  }
  return QString::fromUtf8(keyring::kUnavailableText) +
         (problem.empty() ? QString() : QStringLiteral(" (") + QString::fromStdString(problem) + u')');
}
