// What the window knows of the archive command that runs (listing, Test,
// Extract), and its answers to the component's events during it: why it
// failed (FailureCause), which entries it did (CommandRun), which volumes
// are missing, what the user said to the replace question, and the password
// and volume prompts. The window starts a command here, hands every event of
// the component over, and words its result from what was gathered.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "CommandReport.h"
#include "CommandRun.h"
#include "DialogService.h"
#include "FailureCause.h"
#include "KeyringPasswords.h"
#include "MissingVolumeNotice.h"
#include "RAR.h"
#include "ReplaceConfirmation.h"
#include "VolumePrompt.h"

class PasswordMemory;
class QWidget;

class CommandSession {
 public:
  // Parent: the window the questions are asked over.
  CommandSession(TRAR*& Component, DialogService& Dialogs, PasswordMemory& Passwords, QWidget* Parent);

  // A listing starts (again, after a wrong header password: Again).
  void StartListing(bool Again = false);
  // The open failed on the headers' password the user typed: the password
  // is noted as wrong and the listing starts again (true), to be run once
  // more so the prompt asks again. Headers that fail after some entries
  // were read are damaged, not locked with another password: false.
  bool ListAgainAfterWrongHeaderPassword();
  void StartTest();
  // AskBeforeReplacing: a file that is in the way is replaced only when
  // the user says so; KeepNewer: one newer than its entry is kept.
  void StartExtraction(const QString& Destination, bool AskBeforeReplacing, bool KeepNewer = false);
  // Test or Extract returned; Succeeded: a password typed to be remembered
  // has proved right and goes to the keyring.
  void Finish(bool Succeeded = false);
  // The listing ended; Opened: as for a command that succeeded.
  void ListingFinished(bool Opened);
  // The open of Path failed: the component gives no code for a missing
  // library or a path that is no file at all, so the cause is said here.
  void OpenFailed(const QString& Path);
  // The user stopped the command (Abort, Esc, Cancel in a question).
  void StoppedByUser();

  // The component's events.
  void ErrorReported(int32_t ErrorCode, TRAROperation Kind);
  void ProgressOf(const std::u16string& FileName);
  TRARReplace ConfirmReplace(const TRARReplaceData& Existing, const TRARReplaceData& Incoming);
  // False when the user cancelled.
  bool AskNextVolume(const std::string& Required, std::string& Given);
  bool AskPassword(bool HeaderPassword, const std::string& FileName, std::string& Password);

  // The cause of a failure (a missing volume first), as the line under a
  // failure box's text; and the facts a result box is worded from.
  QString CauseLine() const;
  CommandFacts Facts(bool Succeeded) const;

  FailureCause& Cause() { return FCause; }
  const CommandRun& Run() const { return FRun; }
  const ReplaceConfirmation& Replace() const { return FReplace; }
  KeyringPasswords& Keyring() { return FKeyring; }

 private:
  TRAR*& FRAR;
  DialogService& FDialogs;
  PasswordMemory& FPasswords;
  QWidget* FParent;
  FailureCause FCause;
  CommandRun FRun;
  ReplaceConfirmation FReplace;
  // What is said about volumes of a set that are not at hand, and the
  // prompt that asks for one.
  MissingVolumeNotice FVolumeNotice;
  VolumePrompt FVolumePrompt;
  KeyringPasswords FKeyring;
};
