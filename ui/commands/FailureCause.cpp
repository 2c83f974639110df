#include "FailureCause.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ErrorText.h"
#include "VisibleName.h"
#include "unrar.h"
#include "WindowWords.h"

namespace {

// A phrase of the shared table as a sentence about the entry, or about the
// archive when no entry is known.
QString Sentence(const std::string& Words, const QString& Entry) {
  QString text = QString::fromStdString(Words);
  if (!Entry.isEmpty()) return QCoreApplication::translate("FailureCause", "\"%1\": %2.").arg(Entry, text);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text + u'.';
}

}  // namespace

void FailureCause::Start(const QString& Destination) {
  *this = FailureCause{};
  FDestination = Destination;
}

void FailureCause::ErrorReported(int32_t Code, const std::u16string& Entry, int SystemError) {
  if (Code == ERAR_SUCCESS || Code == ERAR_END_ARCHIVE || FCode != 0) return;
  FCode = Code;
  FEntry = QString::fromStdU16String(Entry);
  FSystemError = SystemError;
}

void FailureCause::LibraryMissing(const QString& LibraryName) {
  // A bare name is looked for on the system's library path, then beside
  // the program.
  QString tried = u'"' + LibraryName + u'"';
  if (!LibraryName.contains(u'/'))
    tried += QCoreApplication::translate("FailureCause", " (the system's library path, then \"%1\")")
                 .arg(QCoreApplication::applicationDirPath() + u'/' + LibraryName);
  FProblem = Sentence(textformat::LibraryMissingText(VisibleName(tried).toStdString(), WindowWords), QString());
}

int32_t FailureCause::Code() const {
  return FCode == textformat::kNoArchiveHandle && FOpenCode != 0 ? FOpenCode : FCode;
}

void FailureCause::OpenFailed(int32_t LibraryCode) {
  if (FOpenCode == 0) FOpenCode = LibraryCode;
}

void FailureCause::PasswordAsked(bool Answered) {
  if (Answered)
    ++FPasswordsGiven;
  else
    FPasswordRefused = true;
}

void FailureCause::VolumeAsked(const QString& VolumeName, bool Supplied) {
  if (!Supplied && FMissingVolume.isEmpty()) FMissingVolume = VolumeName;
}

QString FailureCause::Line() const {
  if (!FProblem.isEmpty()) return FProblem;
  if (FStopped) return QCoreApplication::translate("FailureCause", "Stopped at your request.");
  if (!FMissingVolume.isEmpty())
    return QCoreApplication::translate("FailureCause", "The volume \"%1\" is missing.").arg(VisibleName(FMissingVolume));
  if (FPasswordRefused)
    return FEntry.isEmpty() ? QCoreApplication::translate("FailureCause", "The password prompt was cancelled.")
                            : QCoreApplication::translate("FailureCause", "\"%1\" was left out: the password prompt was cancelled.").arg(VisibleName(FEntry));
  const int32_t code = Code();
  if (code == 0) return {};
  const QString entry = VisibleName(FEntry);
  // Bad data is damage: the library tells a wrong password apart where the
  // format can, and says "wrong password or damaged data" where it cannot.
  const bool looksLikePassword =
      code == ERAR_BAD_PASSWORD || code == ERAR_UNKNOWN || code == textformat::kNoArchiveHandle;
  if (FPasswordsGiven > 0 && looksLikePassword)
    return entry.isEmpty() ? QCoreApplication::translate("FailureCause", "The password was wrong.")
                           : QCoreApplication::translate("FailureCause", "The password was wrong for \"%1\".").arg(entry);
  if ((code == ERAR_ECREATE || code == ERAR_EWRITE || code == ERAR_ECLOSE) && !FDestination.isEmpty())
    return WriteFailureLine();
  return Sentence(textformat::ErrorCodeText(code, WindowWords), entry);
}

// A write failure: a destination that is a file fails every entry, and
// says so; otherwise errno says why the entry's file could not be written.
QString FailureCause::WriteFailureLine() const {
  const QFileInfo folder(FDestination);
  if (folder.exists() && !folder.isDir())
    return QCoreApplication::translate("FailureCause", "\"%1\" is not a folder.").arg(VisibleName(FDestination));
  QString target = FDestination;
  if (!FEntry.isEmpty()) {
    if (!target.endsWith(u'/')) target += u'/';
    target += FEntry;
  }
  const std::string quoted = '"' + VisibleName(target).toStdString() + '"';
  return Sentence(textformat::WriteFailureText(FCode, FSystemError, quoted, WindowWords), QString());
}
