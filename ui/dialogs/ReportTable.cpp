/*
 * Builds an HTML table from tab-separated report text, one row per line, escaping each piece so
 * that markup in a value shows literally.
 */
#include "ReportTable.h"

#include <QRegularExpression>
#include <QStringList>

namespace reporttable {

bool HasColumns(const QString& Text) { return Text.contains(u'\t'); }

QString AsTable(const QString& Text) {
  // "\r\n" comes first so that a Windows line end is one break, not two with an empty row between.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
  for (const QString& line : Text.split(lineBreak)) {
    const qsizetype tab = line.indexOf(u'\t');
    html += QStringLiteral("<tr>");
    if (tab < 0) {
      // An empty line keeps its height.
      html += QStringLiteral("<td colspan=\"2\">") + (line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped()) +
              QStringLiteral("</td>");
    } else {
      // A run of tabs is one separator: "Size", two tabs and "12" give the cells "Size" and "12".
      qsizetype value = tab;
      while (value < line.size() && line[value] == u'\t') ++value;
      html += QStringLiteral("<td style=\"padding-right:12px\">") + line.left(tab).trimmed().toHtmlEscaped() +
              QStringLiteral("</td><td>") + line.mid(value).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
              QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace reporttable
