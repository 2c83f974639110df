/*
 * Keeps the tally of one Test or Extract command. Events go to FEntries, which calls back into the
 * handlers set by the constructor; these raise FDone, add to FFailures or word FBreak, while
 * FEntryCause gathers what the open entry met. Start must precede the events, and Finish must
 * follow them before the results are read. FailureLines then turns the gathered causes into lines
 * for display.
 */
#include "CommandRun.h"

#include <QCoreApplication>

#include "ErrorText.h"
#include "RAR.h"
#include "VisibleName.h"
#include "platform/text.h"
#include "WindowWords.h"

namespace {

constexpr int kLinesShown = 20;

QString Quoted(const std::string& Name) { return u'"' + VisibleName(QString::fromStdString(Name)) + u'"'; }

bool IsDamage(int32_t Code) {
  switch (Code) {
    case ERAR_BAD_DATA:
    case ERAR_BAD_ARCHIVE:
    case ERAR_UNKNOWN_FORMAT:
    case ERAR_EREAD:
    case ERAR_UNKNOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace

CommandRun::CommandRun() {
  FEntries.OnStarted = [this](const std::string&) { FEntryCause.Start(FDestination); };
  FEntries.OnFinished = [this](const EntryRun::EntryEnd& End) {
    if (!End.Failed) {
      if (End.Name != FFolder) ++FDone;
      return;
    }
    // An entry the user stopped at is neither done nor failed.
    if (FStopped) return;
    // An empty cause still counts in Failed(), and lets FailureLines put one shared volume line in
    // place of all such entries.
    if (End.Code == ERAR_EOPEN || !End.MissingVolume.empty()) {
      FFailures << QString();
      return;
    }
    FEntryCause.ErrorReported(End.Code, platform::utf8ToUtf16(End.Name), End.SystemError);
    FFailures << FEntryCause.Line();
    // Once a password was involved, bad data can also mean a wrong password, so it is not taken as
    // damage.
    if (IsDamage(End.Code) && !FEntryCause.PasswordInvolved()) FDamage = true;
  };
  FEntries.OnStartsInMissingVolume = [this](const std::string&) { FFailures << QString(); };
  FEntries.OnBroken = [this](const EntryRun::Break& Stop) {
    if (FStopped) return;
    if (!Stop.MissingVolume.empty()) {
      // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept;
      // "/a/b.rar" gives "b.rar".
      FBreak = QCoreApplication::translate("CommandRun", "The volume %1 is missing: the entries from there on could not be read.")
                   .arg(Quoted(Stop.MissingVolume.substr(Stop.MissingVolume.rfind('/') + 1)));
      return;
    }
    FDamage = FDamage || Stop.Code != ERAR_EOPEN;
    const QString cause = QString::fromStdString(textformat::ErrorCodeText(Stop.Code, WindowWords));
    FBreak = Stop.After.empty() ? QCoreApplication::translate("CommandRun", "The archive could not be read: %1.").arg(cause)
                                : QCoreApplication::translate("CommandRun", "The archive could not be read past %1: %2.").arg(Quoted(Stop.After), cause);
  };
}

void CommandRun::Start(const TRAR& Component, const QString& Destination) {
  FDestination = Destination;
  FDone = 0;
  FStopped = false;
  FDamage = false;
  FFailures.clear();
  FBreak.clear();
  FEntryCause.Start(Destination);
  FEntries.Start(Component);
}

void CommandRun::EntrySeen(const std::u16string& Entry, bool Folder) {
  if (Entry.empty()) return;
  const std::string name = platform::utf16ToUtf8(Entry);
  // Events repeat for the same entry, and PasswordAsked passes no folder flag, so returning here
  // keeps FFolder as first noted.
  if (FEntries.IsCurrent(name)) return;
  // FFolder still names the previous entry during this call, so an end reported from within it is
  // compared with the right name.
  FEntries.EntrySeen(name);
  if (Folder)
    FFolder = name;
  else
    FFolder.clear();
}

void CommandRun::PasswordAsked(const std::u16string& Entry, bool Answered) {
  EntrySeen(Entry);
  FEntryCause.PasswordAsked(Answered);
}

void CommandRun::VolumeRefused(const std::string& Volume, const std::u16string& DuringEntry) {
  FEntries.VolumeRefused(Volume, platform::utf16ToUtf8(DuringEntry));
}

void CommandRun::ErrorReported(const TRAR& Component, int32_t Code, int SystemError) {
  FEntries.ErrorReported(Component, Code, SystemError);
}

void CommandRun::EntryKept() { FEntries.CloseEntry(); }

void CommandRun::StoppedByUser() { FStopped = true; }

void CommandRun::Finish() { FEntries.Finish(FStopped); }

QStringList CommandRun::FailureLines(const QString& VolumeLine) const {
  QStringList lines;
  bool volumeLineShown = false;
  int hidden = 0;
  for (const QString& line : FFailures) {
    if (line.isEmpty()) {
      if (volumeLineShown || VolumeLine.isEmpty()) continue;
      volumeLineShown = true;
      lines << VolumeLine;
      continue;
    }
    // With 25 worded failures and no volume line, 20 lines are shown and hidden becomes 5. The
    // volume line is handled above, so the limit cannot hide it, though it takes one of the 20
    // places when it comes early.
    if (lines.size() >= kLinesShown) {
      ++hidden;
      continue;
    }
    lines << line;
  }
  if (hidden > 0) lines << QCoreApplication::translate("CommandRun", "... and %1 more.").arg(hidden);
  if (!FBreak.isEmpty()) lines << FBreak;
  return lines;
}
