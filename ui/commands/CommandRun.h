// Follows one Test or Extract command of the window entry by entry, as the
// command line does (the component goes on past a failed entry; EntryRun
// tells which entry each event belongs to), and words the result: how many
// entries were done, failed and skipped, and why each failed one failed.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "EntryRun.h"
#include "FailureCause.h"

class TRAR;

class CommandRun {
 public:
  CommandRun();

  // A command starts over the component's last listing. Destination: the
  // extraction folder (empty for Test).
  void Start(const TRAR& Component, const QString& Destination = QString());

  // The component's events during the command.
  // Folder: the entry is a folder (not counted among the files done).
  void EntrySeen(const std::u16string& Entry, bool Folder = false);
  void PasswordAsked(const std::u16string& Entry, bool Answered);
  void VolumeRefused(const std::string& Volume, const std::u16string& DuringEntry);
  void ErrorReported(const TRAR& Component, int32_t Code, int SystemError);
  // The open entry was left as it was (a replace question answered Skip).
  void EntryKept();
  // The user stopped the command (Esc, Abort, Cancel in a question): what
  // fails from here on is no fault of the archive.
  void StoppedByUser();
  void Finish();

  int Done() const { return FDone; }        // files tested or written
  int Failed() const { return static_cast<int>(FFailures.size()); }
  bool Stopped() const { return FStopped; }
  // A failure that belongs to no entry ended the run early.
  bool Broken() const { return !FBreak.isEmpty(); }
  // Some failure is damage (bad data, a header that cannot be read), not a
  // missing volume, a cancelled password prompt or a write failure.
  bool AnyDamage() const { return FDamage; }
  // One line per failed entry, naming it and its cause, then what ended
  // the run early. VolumeLine: the one line about the entries that need a
  // missing volume (MissingVolumeNotice's), which stands in for theirs.
  QStringList FailureLines(const QString& VolumeLine) const;

 private:
  QString FDestination;
  EntryRun FEntries;
  FailureCause FEntryCause;  // what the open entry met so far
  int FDone = 0;
  std::string FFolder;       // the open entry, when it is a folder
  bool FStopped = false;
  bool FDamage = false;
  QStringList FFailures;     // the cause line of each failed entry ("" for a missing volume's)
  QString FBreak;
};
