// Names and texts from an archive as they are: every control, direction and
// zero-width character (textformat::IsHiddenCharacter) is shown as
// "<U+XXXX>", so "invoice<U+202E>fdp.exe" cannot pass for "invoiceexe.pdf"
// and a name with a line break shows all of itself. The one place the window
// does this: rows, tooltips, reports, prompts and message boxes use it.
#pragma once

#include <QString>

enum class LineBreaks { Shown, Kept };

// Kept leaves line feeds, carriage returns and tabs as they are, for texts
// of several lines (comments, the information report).
QString VisibleName(const QString& Text, LineBreaks Breaks = LineBreaks::Shown);

// The information report with the archive's path (its second line) shown
// like a name, and the rest keeping its lines (the comment may have many).
QString VisibleReport(const QString& Report, const QString& ArchivePath);
