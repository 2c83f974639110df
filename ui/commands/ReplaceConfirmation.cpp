/*
 * Decides what happens to a file that extraction finds already in place. Start sets the mode for
 * one extraction; Decide then applies the keep-newer rule, and after it the mode, opening the
 * dialog only in Ask mode. An "all" answer changes the mode, so later calls in the same extraction
 * no longer ask. Skips by rule, mode or answer go into one count, which SkippedLine words.
 */
#include "ReplaceConfirmation.h"

#include <QLocale>
#include <tuple>

#include "ListingText.h"
#include "TextFormat.h"
#include "VisibleName.h"

namespace {

// "1.5 KB (1,536 bytes)": the short form, and the exact count that tells
// two files of nearly the same size apart.
QString SizeText(int64_t Size) {
  const QLocale locale = QLocale::system();
  const QString rounded = QString::fromStdString(FormatSize(Size, locale.decimalPoint().toStdString()));
  if (Size < 1024) return rounded;
  return rounded + QStringLiteral(" (") + locale.toString(static_cast<qlonglong>(Size)) + QStringLiteral(" bytes)");
}

QString DateText(const TDateTime& Time) {
  const QString text = listingtext::DateTimeText(Time, QLocale::system());
  return text.isEmpty() ? QStringLiteral("unknown") : text;
}

// True when both times are known and Time is later than Than.
bool Later(const TDateTime& Time, const TDateTime& Than) {
  // An unknown time on either side is never "later", so such a file goes on to the usual decision
  // instead of being kept.
  if (Time.isZero() || Than.isZero()) return false;
  // The tuple compares from year down to second, and equal times do not count as later.
  const auto key = [](const TDateTime& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); };
  return key(Time) > key(Than);
}

}  // namespace

// Needed before each extraction, or a "Skip all" and the count of the last one would carry over.
void ReplaceConfirmation::Start(bool Ask, bool KeepNewer) {
  FMode = Ask ? Mode::Ask : Mode::ReplaceAll;
  FKeepNewer = KeepNewer;
  FSkipped = 0;
}

DialogService::ReplaceQuestion ReplaceConfirmation::QuestionFor(const TRARReplaceData& Existing,
                                                                const TRARReplaceData& New) {
  return {VisibleName(QString::fromStdString(Existing.FileName)), SizeText(Existing.Size), DateText(Existing.Time),
          SizeText(New.Size), DateText(New.Time)};
}

TRARReplace ReplaceConfirmation::Decide(QWidget* Parent, const TRARReplaceData& Existing,
                                        const TRARReplaceData& New) {
  using Answer = DialogService::ReplaceAnswer;
  // Tested before the mode, so a newer file stays even under ReplaceAll.
  if (FKeepNewer && !Existing.WrittenThisRun && Later(Existing.Time, New.Time)) {
    ++FSkipped;
    return rrSkip;
  }
  Answer answer = Answer::Replace;
  switch (FMode) {
    case Mode::ReplaceAll: answer = Answer::Replace; break;
    case Mode::SkipAll: answer = Answer::Skip; break;
    case Mode::Ask: answer = FDialogs.askReplace(Parent, QuestionFor(Existing, New)); break;
  }
  switch (answer) {
    case Answer::ReplaceAll:
      FMode = Mode::ReplaceAll;
      return rrOverwrite;
    case Answer::Replace:
      return rrOverwrite;
    case Answer::SkipAll:
      FMode = Mode::SkipAll;
      ++FSkipped;
      return rrSkip;
    case Answer::Skip:
      ++FSkipped;
      return rrSkip;
    case Answer::Cancel:
      // Cancel is not counted as a skip.
      break;
  }
  return rrCancel;
}

QString ReplaceConfirmation::SkippedLine() const {
  if (FSkipped == 0) return {};
  if (FSkipped == 1) return QStringLiteral("1 existing file was skipped.");
  return QStringLiteral("%1 existing files were skipped.").arg(FSkipped);
}
