#include "VisibleName.h"

#include "WindowWords.h"

#include "ErrorText.h"

namespace {

// The code point at Text[At] and how many code units it takes; a surrogate
// without its partner stands for itself.
char32_t CodePointAt(const QString& Text, qsizetype At, int& Units) {
  const char16_t unit = Text[At].unicode();
  Units = 1;
  if (QChar::isHighSurrogate(unit) && At + 1 < Text.size() && QChar::isLowSurrogate(Text[At + 1].unicode())) {
    Units = 2;
    return QChar::surrogateToUcs4(unit, Text[At + 1].unicode());
  }
  return unit;
}

bool Hidden(char32_t Character, LineBreaks Breaks) {
  if (Breaks == LineBreaks::Kept && (Character == u'\n' || Character == u'\r' || Character == u'\t')) return false;
  return textformat::IsHiddenCharacter(Character);
}

}  // namespace

QString VisibleName(const QString& Text, LineBreaks Breaks) {
  // Most names hold nothing to show: they are handed back without a copy.
  qsizetype first = 0;
  int units = 1;
  for (; first < Text.size(); first += units)
    if (Hidden(CodePointAt(Text, first, units), Breaks)) break;
  if (first == Text.size()) return Text;

  QString shown = Text.left(first);
  for (qsizetype at = first; at < Text.size(); at += units) {
    const char32_t character = CodePointAt(Text, at, units);
    if (Hidden(character, Breaks))
      shown += QStringLiteral("<U+%1>").arg(static_cast<uint>(character), 4, 16, QChar(u'0')).toUpper();
    else
      shown += Text.mid(at, units);
  }
  return shown;
}

QString VisibleReport(const QString& Report, const QString& ArchivePath) {
  const QString label = QString::fromStdString(WindowWords("Archive:")) + QStringLiteral(" \r\n");
  if (!Report.startsWith(label + ArchivePath)) return VisibleName(Report, LineBreaks::Kept);
  const QString rest = Report.mid(label.size() + ArchivePath.size());
  return label + VisibleName(ArchivePath) + VisibleName(rest, LineBreaks::Kept);
}
