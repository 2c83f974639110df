/*
 * Turns the counts of a CommandRun and the caller's CommandFacts into the text, caption and icon
 * of a result box. Both reports first take the case where no entry failed and nothing broke the
 * run; there a stop by the user is looked at before success, and success before a failure of the
 * command as a whole. Otherwise they put the run's failure lines, and the stop line if there was a
 * stop, below a headline. The run must be finished first, as its counts are read as they stand.
 */
#include "CommandReport.h"

#include <QCoreApplication>
#include <QLocale>

#include "CommandRun.h"
#include "ErrorText.h"
#include "unrar.h"
#include "VisibleName.h"
#include "WindowWords.h"

namespace {

using Icon = DialogService::Icon;

// One and Many are patterns marked for translation, with %1 for the count.
QString Counted(int Count, const char* One, const char* Many) {
  // Only a count of exactly 1 takes the singular, so 0 uses the plural pattern. The count fills %1
  // and leaves a %2 in the pattern for the caller.
  return QCoreApplication::translate("CommandReport", Count == 1 ? One : Many).arg(QLocale::system().toString(Count));
}

QString WithLines(QString Headline, const QStringList& Lines) {
  for (const QString& line : Lines) Headline += u'\n' + line;
  return Headline;
}

QString StoppedLine() { return QCoreApplication::translate("CommandReport", "Stopped at your request."); }

QString Information() { return QCoreApplication::translate("CommandReport", "Information"); }

QString Error() { return QCoreApplication::translate("CommandReport", "Error"); }

}  // namespace

CommandReport TestReport(const CommandRun& Run, const CommandFacts& Facts) {
  if (Run.Failed() == 0 && !Run.Broken()) {
    if (Run.Stopped())
      return {StoppedLine() + u'\n' +
                  Counted(Run.Done(), QT_TRANSLATE_NOOP("CommandReport", "%1 entry was tested, no error found in them."),
                          QT_TRANSLATE_NOOP("CommandReport", "%1 entries were tested, no error found in them.")),
              Information(), Icon::Information};
    if (Facts.Succeeded)
      return {QCoreApplication::translate("CommandReport", "No error found in this archive."), Information(), Icon::Information};
    // Nothing failed entry by entry: the archive itself could not be read,
    // or there was not memory enough to read it.
    const QString headline = QString::fromStdString(textformat::TestFailureHeadline(Facts.Code, WindowWords));
    return {Facts.CommandCause.isEmpty() ? headline : headline + u'\n' + Facts.CommandCause, Error(), Icon::Error};
  }
  QStringList lines = Run.FailureLines(Facts.VolumeLine);
  // With 8 done and 2 failed this adds "8 OK, 2 failed." after the cause lines; a lone failure
  // gets no tally.
  if (Run.Failed() > 1)
    lines << QCoreApplication::translate("CommandReport", "%1 OK, %2 failed.").arg(QLocale::system().toString(Run.Done()), QLocale::system().toString(Run.Failed()));
  if (Run.Stopped()) lines << StoppedLine();
  // The headline says what the causes say: damage, or want of memory.
  const int32_t code = Run.AnyDamage() ? 0 : Facts.Code;
  // Damage passes 0 on, so the command's own code does not choose the wording then. Without damage
  // only ERAR_NO_MEMORY gets a headline from TestFailureHeadline; other failures, such as a
  // missing volume, get the general sentence.
  const QString headline = Run.AnyDamage() || code == ERAR_NO_MEMORY
                               ? QString::fromStdString(textformat::TestFailureHeadline(code, WindowWords))
                               : QCoreApplication::translate("CommandReport", "Not every entry could be tested.");
  return {WithLines(headline, lines), Error(), Icon::Error};
}

CommandReport ExtractionReport(const CommandRun& Run, const CommandFacts& Facts, const QString& Destination,
                               int Skipped) {
  const QString where = VisibleName(Destination);
  const QString skipped = Skipped == 0 ? QString() : QCoreApplication::translate("CommandReport", ", %1 skipped").arg(QLocale::system().toString(Skipped));
  const char* const extractedOne = QT_TRANSLATE_NOOP("CommandReport", "%1 file was extracted into \"%2\"");
  const char* const extractedMany = QT_TRANSLATE_NOOP("CommandReport", "%1 files were extracted into \"%2\"");
  if (Run.Failed() == 0 && !Run.Broken()) {
    // The last value is OfferOpenFolder: after a stop the folder is offered only if at least one
    // file was done.
    if (Run.Stopped())
      return {StoppedLine() + u'\n' + Counted(Run.Done(), extractedOne, extractedMany).arg(where) + skipped + u'.',
              Information(), Icon::Information, Run.Done() > 0};
    if (Facts.Succeeded) return {QCoreApplication::translate("CommandReport", "Extract the file has been successfully"), Information(), Icon::Information};
    const QString headline = QCoreApplication::translate("CommandReport", "Failed to extract file.");
    return {Facts.CommandCause.isEmpty() ? headline : headline + u'\n' + Facts.CommandCause, Error(), Icon::Error};
  }
  QStringList lines = Run.FailureLines(Facts.VolumeLine);
  if (Run.Stopped()) lines << StoppedLine();
  // Nothing was written: the old headline says just that.
  if (Run.Done() == 0)
    return {WithLines(QCoreApplication::translate("CommandReport", "Failed to extract file."), lines), Error(), Icon::Error};
  // Each piece has its placeholders filled before the pieces are joined, and the folder's name
  // goes in after the count, so a folder name that contains %1 is left as it is. With 3 done, 1
  // failed and 2 skipped, the sentence ends in ", 1 failed, 2 skipped."
  const QString headline = Counted(Run.Done(), extractedOne, extractedMany).arg(where) +
                           QCoreApplication::translate("CommandReport", ", %1 failed").arg(QLocale::system().toString(Run.Failed())) + skipped + u'.';
  return {WithLines(headline, lines), Error(), Icon::Error, true};
}
