/*
 * Reports of one command are gathered as they come and weighed only when Line() is called. Start()
 * must come before each command, because the first failure code, open result and missing volume
 * are kept and later ones ignored. Line() changes nothing and returns the first cause that
 * applies, in a fixed order.
 */
#include "FailureCause.h"

#include <QFileInfo>
#include <QStorageInfo>

#include "ErrorText.h"
#include "unrar.h"

namespace {

// A phrase of the shared table as a sentence about the entry, or about the
// archive when no entry is known.
QString Sentence(const std::string& Words, const QString& Entry) {
  QString text = QString::fromStdString(Words);
  if (!Entry.isEmpty()) return u'"' + Entry + QStringLiteral("\": ") + text + u'.';
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text + u'.';
}

}  // namespace

void FailureCause::Start(const QString& Destination) {
  *this = FailureCause{};
  // Set after the reset above, which empties this field too.
  FDestination = Destination;
}

void FailureCause::ErrorReported(int32_t Code, const std::u16string& Entry, uint64_t EntrySize) {
  // Success and end of archive are no failures. If bad data in one entry is followed by a write
  // error in another, code, entry and size all stay those of the first.
  if (Code == ERAR_SUCCESS || Code == ERAR_END_ARCHIVE || FCode != 0) return;
  FCode = Code;
  FEntry = QString::fromStdU16String(Entry);
  FEntrySize = EntrySize;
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
  // What the front end, the user or a refused prompt settled comes before the codes, which may be
  // mere consequences of it.
  if (!FProblem.isEmpty()) return FProblem;
  if (FStopped) return QStringLiteral("Stopped at your request.");
  if (!FMissingVolume.isEmpty()) return QStringLiteral("The volume \"") + FMissingVolume + QStringLiteral("\" is missing.");
  if (FPasswordRefused) return QStringLiteral("A password is needed and none was given.");
  // The component's "no handle" code stands for the library's open result.
  const int32_t code = FCode == textformat::kNoArchiveHandle && FOpenCode != 0 ? FOpenCode : FCode;
  if (code == 0) return {};
  // A wrong password can show up as bad data, so after an answered prompt these codes blame the
  // password; with none given, ERAR_BAD_DATA keeps the shared table's words.
  const bool looksLikePassword =
      code == ERAR_BAD_DATA || code == ERAR_UNKNOWN || code == textformat::kNoArchiveHandle;
  if (FPasswordsGiven > 0 && looksLikePassword)
    return FEntry.isEmpty() ? QStringLiteral("The password was wrong.")
                            : QStringLiteral("The password was wrong for \"") + FEntry + QStringLiteral("\".");
  if (code == ERAR_ECREATE || code == ERAR_EWRITE || code == ERAR_ECLOSE) {
    // Empty when the destination's state explains nothing; the code's own words then serve.
    const QString line = WriteFailureLine(FEntry);
    if (!line.isEmpty()) return line;
  }
  return Sentence(textformat::ErrorCodeText(code), FEntry);
}

// A write failure is mostly the destination's state: no room left, or a
// folder that cannot be written. Else the entry's own path failed.
QString FailureCause::WriteFailureLine(const QString& Entry) const {
  if (FDestination.isEmpty()) return {};
  const QFileInfo folder(FDestination);
  if (folder.exists() && !folder.isDir())
    return QStringLiteral("\"") + FDestination + QStringLiteral("\" is not a folder.");
  if (folder.exists() && !folder.isWritable())
    return QStringLiteral("The folder \"") + FDestination + QStringLiteral("\" cannot be written.");
  // A folder that does not exist yet is judged by its parent's storage. For an entry of 500 bytes,
  // 500 free bytes or fewer count as full; with size 0 only a disk without a free byte does.
  const QStorageInfo storage(folder.exists() ? FDestination : folder.absolutePath());
  if (storage.isValid() && storage.bytesAvailable() >= 0 &&
      static_cast<uint64_t>(storage.bytesAvailable()) <= FEntrySize)
    return QStringLiteral("The disk is full: no space left in \"") + FDestination +
           (Entry.isEmpty() ? QStringLiteral("\".") : QStringLiteral("\" for \"") + Entry + QStringLiteral("\"."));
  return {};
}
