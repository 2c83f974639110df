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
  // while headers are read or the archive is opened) and the errno the
  // failed request left (the cause of a write failure).
  void ErrorReported(int32_t Code, const std::u16string& Entry, int SystemError = 0);
  // The library's own open result behind the component's "no handle" code.
  void OpenFailed(int32_t LibraryCode);
  void PasswordAsked(bool Answered);
  void VolumeAsked(const QString& VolumeName, bool Supplied);
  // A cause the front end found itself (the archive path is a folder, say);
  // it wins over what the codes say.
  void ArchiveProblem(const QString& Line) { FProblem = Line; }
  // The RAR library could not be loaded by the name the component has.
  void LibraryMissing(const QString& LibraryName);
  // The user stopped the command (Abort): whatever the library answered
  // afterwards is no fault of the archive.
  void StoppedByUser() { FStopped = true; }

  // The first failure code of the command; the library's open result when
  // the component's "no handle" code stands for it.
  int32_t Code() const;

  // A password was given or refused: a failure may be its doing.
  bool PasswordInvolved() const { return FPasswordsGiven > 0 || FPasswordRefused; }

  // The cause as one sentence, or empty when nothing was reported.
  QString Line() const;

 private:
  QString WriteFailureLine() const;

  QString FDestination;
  QString FProblem;              // a cause found by the front end itself
  bool FStopped = false;         // the user pressed Abort
  int32_t FCode = 0;             // the first failure code of the command
  QString FEntry;                // the entry it belongs to, if any
  int FSystemError = 0;          // errno after the failed request
  int32_t FOpenCode = 0;         // the library's open result, when the open failed
  int FPasswordsGiven = 0;       // passwords answered (a failure after one means it was wrong)
  bool FPasswordRefused = false; // a password prompt was cancelled
  QString FMissingVolume;        // a volume asked for and not supplied
};
