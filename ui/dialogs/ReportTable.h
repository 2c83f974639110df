// Texts whose lines are "label<TAB>value" (the Archive Information report)
// shown with the values lined up in one column, whatever the labels' widths
// in the box's proportional font: the lines become the rows of a two-column
// table. Lines without a tab span both columns.
#pragma once

#include <QString>

namespace reporttable {

// True when the text has lines of label and value.
bool HasColumns(const QString& Text);

// The text as a rich-text table (every text part escaped).
QString AsTable(const QString& Text);

}  // namespace reporttable
