// Collects what the component reported during one command (error codes, the
// entry they belong to, password and volume requests and their answers) and
// turns it into one line saying why the command failed. The window adds the
// line under its fixed failure texts, so a wrong password no longer reads as
// a damaged archive.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

class FailureCause {
 public:
  // Forgets the previous command. Destination is the extraction folder
  // (empty for other commands): a write failure is explained from its state.
  void Start(const QString& Destination = QString());

  // A non-zero result code, with the entry being read when it came (empty
  // while headers are read or the archive is opened).
  void ErrorReported(int32_t Code, const std::u16string& Entry, uint64_t EntrySize = 0);
  // The library's own open result behind the component's "no handle" code.
  void OpenFailed(int32_t LibraryCode);
  void PasswordAsked(bool Answered);
  void VolumeAsked(const QString& VolumeName, bool Supplied);
  // A cause the front end found itself (the archive path is a folder, say);
  // it wins over what the codes say.
  void ArchiveProblem(const QString& Line) { FProblem = Line; }
  // The user stopped the command (Abort): whatever the library answered
  // afterwards is no fault of the archive.
  void StoppedByUser() { FStopped = true; }

  // A password was answered earlier in this command: when the library asks
  // again, the previous one did not fit.
  bool PasswordGiven() const { return FPasswordsGiven > 0; }

  // The cause as one sentence, or empty when nothing was reported.
  QString Line() const;

 private:
  QString WriteFailureLine(const QString& Entry) const;

  QString FDestination;
  QString FProblem;              // a cause found by the front end itself
  bool FStopped = false;         // the user pressed Abort
  int32_t FCode = 0;             // the first failure code of the command
  QString FEntry;                // the entry it belongs to, if any
  uint64_t FEntrySize = 0;       // its unpacked size (a write failure beyond the free space is a full disk)
  int32_t FOpenCode = 0;         // the library's open result, when the open failed
  int FPasswordsGiven = 0;       // passwords answered (a failure after one means it was wrong)
  bool FPasswordRefused = false; // a password prompt was cancelled
  QString FMissingVolume;        // a volume asked for and not supplied
};
