#include "CommandReport.h"

#include <QLocale>

#include "CommandRun.h"
#include "ErrorText.h"
#include "unrar.h"
#include "VisibleName.h"

namespace {

using Icon = DialogService::Icon;

QString Counted(int Count, const char* One, const char* Many) {
  return QLocale::system().toString(Count) + u' ' + QString::fromLatin1(Count == 1 ? One : Many);
}

QString WithLines(QString Headline, const QStringList& Lines) {
  for (const QString& line : Lines) Headline += u'\n' + line;
  return Headline;
}

const QString StoppedLine = QStringLiteral("Stopped at your request.");

}  // namespace

CommandReport TestReport(const CommandRun& Run, const CommandFacts& Facts) {
  if (Run.Failed() == 0 && !Run.Broken()) {
    if (Run.Stopped())
      return {StoppedLine + u'\n' + Counted(Run.Done(), "entry was", "entries were") +
                  QStringLiteral(" tested, no error found in them."),
              QStringLiteral("Information"), Icon::Information};
    if (Facts.Succeeded)
      return {QStringLiteral("No error found in this archive."), QStringLiteral("Information"), Icon::Information};
    // Nothing failed entry by entry: the archive itself could not be read,
    // or there was not memory enough to read it.
    const QString headline = QString::fromStdString(textformat::TestFailureHeadline(Facts.Code));
    return {Facts.CommandCause.isEmpty() ? headline : headline + u'\n' + Facts.CommandCause, QStringLiteral("Error"),
            Icon::Error};
  }
  QStringList lines = Run.FailureLines(Facts.VolumeLine);
  if (Run.Failed() > 1)
    lines << QLocale::system().toString(Run.Done()) + QStringLiteral(" OK, ") +
                 QLocale::system().toString(Run.Failed()) + QStringLiteral(" failed.");
  if (Run.Stopped()) lines << StoppedLine;
  // The headline says what the causes say: damage, or want of memory.
  const int32_t code = Run.AnyDamage() ? 0 : Facts.Code;
  const QString headline = Run.AnyDamage() || code == ERAR_NO_MEMORY
                               ? QString::fromStdString(textformat::TestFailureHeadline(code))
                               : QStringLiteral("Not every entry could be tested.");
  return {WithLines(headline, lines), QStringLiteral("Error"), Icon::Error};
}

CommandReport ExtractionReport(const CommandRun& Run, const CommandFacts& Facts, const QString& Destination,
                               int Skipped) {
  const QString where = QStringLiteral(" into \"") + VisibleName(Destination) + u'"';
  const QString skipped = Skipped == 0 ? QString() : QStringLiteral(", ") + QLocale::system().toString(Skipped) +
                                                         QStringLiteral(" skipped");
  if (Run.Failed() == 0 && !Run.Broken()) {
    if (Run.Stopped())
      return {StoppedLine + u'\n' + Counted(Run.Done(), "file was", "files were") + QStringLiteral(" extracted") +
                  where + skipped + u'.',
              QStringLiteral("Information"), Icon::Information, Run.Done() > 0};
    if (Facts.Succeeded) return {QStringLiteral("Extract the file has been successfully"), QStringLiteral("Information"),
                                 Icon::Information};
    const QString headline = QStringLiteral("Failed to extract file.");
    return {Facts.CommandCause.isEmpty() ? headline : headline + u'\n' + Facts.CommandCause, QStringLiteral("Error"),
            Icon::Error};
  }
  QStringList lines = Run.FailureLines(Facts.VolumeLine);
  if (Run.Stopped()) lines << StoppedLine;
  // Nothing was written: the old headline says just that.
  if (Run.Done() == 0)
    return {WithLines(QStringLiteral("Failed to extract file."), lines), QStringLiteral("Error"), Icon::Error};
  const QString headline = Counted(Run.Done(), "file was", "files were") + QStringLiteral(" extracted") + where +
                           QStringLiteral(", ") + QLocale::system().toString(Run.Failed()) +
                           QStringLiteral(" failed") + skipped + u'.';
  return {WithLines(headline, lines), QStringLiteral("Error"), Icon::Error, true};
}
