/*
 * Receives the events of one archive command and passes each to the members that need it: FCause
 * for the reason of a failure, FRun for the count by entry, FVolumeNotice for missing volumes,
 * FPasswords and FKeyring for passwords. A Start method resets what the command uses, the events
 * follow, and then Finish or ListingFinished closes it. Facts and CauseLine supply the words for
 * the result. Only Test and Extract start and finish FRun.
 */
#include "CommandSession.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QFileInfo>
#include <cerrno>

#include "ErrorText.h"
#include "PasswordMemory.h"
#include "VisibleName.h"

namespace {

// The name after the last path delimiter, or the whole text.
QString NamePart(const QString& Path) { return Path.mid(Path.lastIndexOf(u'/') + 1); }

}  // namespace

// The component is held as a reference to the caller's pointer, so a pointer replaced later is
// seen here; the caller's variable must outlive the session.
CommandSession::CommandSession(TRAR*& Component, DialogService& Dialogs, PasswordMemory& Passwords, QWidget* Parent)
    : FRAR(Component), FDialogs(Dialogs), FPasswords(Passwords), FParent(Parent), FReplace(Dialogs),
      FVolumePrompt(Dialogs), FKeyring(Dialogs) {}

void CommandSession::StartListing(bool Again) {
  FCause.Start();
  // A repeat concerns the same archive, so the state of the keyring, the volume notice and the
  // volume prompt is kept and only the cause is reset.
  if (Again) return;
  FKeyring.ArchiveChanged();
  FVolumeNotice.Start();
  FVolumePrompt.Start();
}

void CommandSession::StartTest() {
  FCause.Start();
  FPasswords.StartCommand();
  FVolumeNotice.Start();
  FVolumePrompt.Start();
  FRun.Start(*FRAR);
}

void CommandSession::StartExtraction(const QString& Destination, bool AskBeforeReplacing, bool KeepNewer) {
  FCause.Start(Destination);
  FPasswords.StartCommand();
  FReplace.Start(AskBeforeReplacing, KeepNewer);
  FVolumeNotice.Start(true);
  FVolumePrompt.Start();
  FRun.Start(*FRAR, Destination);
}

void CommandSession::Finish(bool Succeeded) {
  FRun.Finish();
  if (Succeeded) FKeyring.Proved(*FRAR);
}

void CommandSession::ListingFinished(bool Opened) {
  if (!Opened) return;
  FKeyring.Proved(*FRAR);
  // Encrypted entries: the kept password is at hand for the preview and the
  // comic reader too, which read entries without asking the component.
  if (FRAR->ArchiveInformation()->Encryption()) FKeyring.Lookup(*FRAR, FPasswords);
}

bool CommandSession::ListAgainAfterWrongHeaderPassword() {
  // The code is read before StartListing resets FCause. ERAR_BAD_DATA counts as a wrong password
  // too, but only when a header password was given and no file was listed.
  const int32_t code = FCause.Code();
  if (!FPasswords.HeaderPasswordGiven() || (code != ERAR_BAD_PASSWORD && code != ERAR_BAD_DATA) ||
      FRAR->ArchiveInformation()->TotalFiles() != 0)
    return false;
  FPasswords.HeaderPasswordWasWrong();
  StartListing(true);
  return true;
}

void CommandSession::OpenFailed(const QString& Path) {
  const QFileInfo file(Path);
  const QString shown = VisibleName(Path);
  // The library is checked before the path, since without it no archive opens. When none of the
  // cases applies, the cause already gathered stays.
  if (!FRAR->IsDLLLoaded())
    FCause.LibraryMissing(QString::fromStdString(FRAR->DllName()));
  else if (!file.exists())
    FCause.ArchiveProblem(QCoreApplication::translate("CommandSession", "\"%1\" does not exist.").arg(shown));
  else if (file.isDir())
    FCause.ArchiveProblem(QCoreApplication::translate("CommandSession", "\"%1\" is a folder, not an archive.").arg(shown));
}

void CommandSession::StoppedByUser() {
  FCause.StoppedByUser();
  FRun.StoppedByUser();
}

void CommandSession::ErrorReported(int32_t ErrorCode, TRAROperation Kind) {
  // The failed request's errno, before anything here can change it.
  const int systemError = errno;
  // A listing has no tally by entry, so only errors of Test and Extract reach FRun.
  if (Kind == roTest || Kind == roExtract) FRun.ErrorReported(*FRAR, ErrorCode, systemError);
  FCause.ErrorReported(ErrorCode, FRAR->CurrentFileName(), systemError);
  FVolumeNotice.ErrorReported(ErrorCode, FRAR->CurrentFileName());
  if (ErrorCode == textformat::kNoArchiveHandle) FCause.OpenFailed(FRAR->OpenResult());
}

void CommandSession::ProgressOf(const std::u16string& FileName) { FRun.EntrySeen(FileName, FRAR->CurrentIsFolder()); }

TRARReplace CommandSession::ConfirmReplace(const TRARReplaceData& Existing, const TRARReplaceData& Incoming) {
  const TRARReplace action = FReplace.Decide(FParent, Existing, Incoming);
  if (action == rrOverwrite) return action;
  // The entry is left as it was: neither written nor failed.
  FRun.EntrySeen(FRAR->CurrentFileName());
  // EntrySeen comes first so that this entry is the current one and EntryKept does not close the
  // one before it.
  FRun.EntryKept();
  if (action == rrCancel) StoppedByUser();
  return action;
}

bool CommandSession::AskNextVolume(const std::string& Required, std::string& Given) {
  const bool answered = FVolumePrompt.Ask(FParent, Required, Given);
  const QString required = NamePart(QString::fromStdString(Required));
  FCause.VolumeAsked(required, answered);
  if (!answered) {
    FVolumeNotice.VolumeRefused(required);
    FRun.VolumeRefused(Required, FRAR->CurrentFileName());
  }
  return answered;
}

bool CommandSession::AskPassword(bool HeaderPassword, const std::string& FileName, std::string& Password) {
  // A password given earlier for this archive is tried first, then the one
  // the keyring keeps for its set.
  bool answered = FPasswords.Offer(HeaderPassword, FileName, Password);
  if (!answered && FKeyring.Lookup(*FRAR, FPasswords)) answered = FPasswords.Offer(HeaderPassword, FileName, Password);
  if (!answered) {
    const QString name = VisibleName(NamePart(QString::fromStdString(FileName)));
    QString typed;
    const QString prompt = FPasswords.LastWasWrong() ? name + u'\n' + QCoreApplication::translate("CommandSession", "The last password was wrong.") : name;
    answered = FKeyring.Ask(QCoreApplication::translate("CommandSession", "Password required for %1").arg(name), prompt, typed);
    QByteArray bytes = answered ? typed.toUtf8() : QByteArray();
    // The password is copied out before the buffers are filled with zeros; a cancelled prompt
    // leaves it empty.
    Password.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    // The window's copies of the typed text are overwritten; the component
    // and the library keep their own.
    bytes.fill('\0');
    typed.fill(QChar(u'\0'));
    if (answered) FPasswords.Remember(Password);
  }
  FCause.PasswordAsked(answered);
  // A header password belongs to no entry, so FRun is not told of it.
  if (!HeaderPassword) FRun.PasswordAsked(FRAR->CurrentFileName(), answered);
  return answered;
}

QString CommandSession::CauseLine() const {
  const QString volume = FVolumeNotice.CauseLine(*FRAR);
  return volume.isEmpty() ? FCause.Line() : volume;
}

CommandFacts CommandSession::Facts(bool Succeeded) const {
  // The cause line may itself be the volume line; VolumeLine is also given separately because
  // FailureLines needs it for the entries with an empty cause.
  return {Succeeded, CauseLine(), FVolumeNotice.CauseLine(*FRAR), FCause.Code()};
}
