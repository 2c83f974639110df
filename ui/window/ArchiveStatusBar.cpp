/*
 * Fills the two labels of the status bar and completes the information report with folder counts.
 * The summary label describes the open archive; the activity label is shared by selection,
 * listing, testing and extracting, and the last writer wins. FSelection keeps the selection text
 * apart from the label, so progress can overwrite it and EndTesting can bring it back.
 */
#include "ArchiveStatusBar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QStatusBar>

#include "FileListModel.h"
#include "ListingText.h"
#include "RAR.h"
#include "TextFormat.h"
#include "VisibleName.h"
#include "WindowWords.h"

namespace {

// One and Many are patterns marked for translation, with %1 for the count.
QString Counted(int Count, const char* One, const char* Many) {
  // Only exactly 1 takes the singular; zero reads "0 files".
  return QCoreApplication::translate("ArchiveStatusBar", Count == 1 ? One : Many).arg(QLocale::system().toString(Count));
}

QString Size(uint64_t Bytes) { return listingtext::SizeText(Bytes, QLocale::system()); }

}  // namespace

QString FilesAndFoldersText(int Files, int Folders) {
  return Counted(Files, QT_TRANSLATE_NOOP("ArchiveStatusBar", "%1 file"), QT_TRANSLATE_NOOP("ArchiveStatusBar", "%1 files")) +
         QStringLiteral(", ") +
         Counted(Folders, QT_TRANSLATE_NOOP("ArchiveStatusBar", "%1 folder"),
                 QT_TRANSLATE_NOOP("ArchiveStatusBar", "%1 folders"));
}

// Rebuilds the line as ArchiveInformationReport wrote it, so Report must use WindowWords and
// TotalFiles must be the same number. With 5 files and 2 folders, "5" becomes "7 (5 files, 2
// folders)".
QString WithFileAndFolderCounts(const QString& Report, int TotalFiles, int Files, int Folders) {
  const QString label = QString::fromStdString(WindowWords("Files and Folders:")) + QStringLiteral(" \t");
  const QString countLine = label + QString::number(TotalFiles);
  const qsizetype at = Report.indexOf(countLine);
  // Without folders the component's count is already complete, and without a match the report is
  // returned unchanged.
  if (at < 0 || Folders == 0) return Report;
  // The count the component gives is of files only: with folders shown the
  // total counts both, so that it adds up.
  QString result = Report;
  return result.replace(at, countLine.size(),
                        label + QString::number(Files + Folders) + QStringLiteral(" (") +
                            FilesAndFoldersText(Files, Folders) + u')');
}

ArchiveStatusBar::ArchiveStatusBar(QMainWindow* Window)
    : FSummary(new QLabel(Window)), FActivity(new QLabel(Window)) {
  FSummary->setObjectName(QStringLiteral("StatusSummary"));
  FActivity->setObjectName(QStringLiteral("StatusActivity"));
  // A long entry name is cut by the bar rather than widening the window.
  FActivity->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  QStatusBar* bar = Window->statusBar();
  bar->setSizeGripEnabled(true);
  // The stretch of 1 gives this label the room the summary leaves. Qt hides it while a temporary
  // message shows; the permanent summary stays visible.
  bar->addWidget(FActivity, 1);
  bar->addPermanentWidget(FSummary);
}

void ArchiveStatusBar::ShowArchive(const QString& ArchivePath, const FileListModel& Model) {
  // The saved selection belongs to the previous list; left in place, EndTesting would show it for
  // the new archive.
  FSelection.clear();
  FActivity->clear();
  if (ArchivePath.isEmpty()) {
    FSummary->clear();
    return;
  }
  const FileListModel::Totals totals = Model.Summary();
  FSummary->setText(QFileInfo(ArchivePath).fileName() + QStringLiteral(": ") +
                    FilesAndFoldersText(totals.Files, totals.Folders) + QStringLiteral(", ") + Size(totals.Size));
}

// Rows must be valid for Model as it is now. An empty list clears both the saved text and the
// label.
void ArchiveStatusBar::ShowSelection(const FileListModel& Model, const QList<int>& Rows) {
  if (Rows.isEmpty()) {
    FSelection.clear();
  } else {
    uint64_t size = 0;
    for (int row : Rows) size += Model.UnCompressedSize(row);
    FSelection = Counted(static_cast<int>(Rows.size()), QT_TRANSLATE_NOOP("ArchiveStatusBar", "%1 entry selected"),
                         QT_TRANSLATE_NOOP("ArchiveStatusBar", "%1 entries selected")) +
                 QStringLiteral(", ") + Size(size);
  }
  FActivity->setText(FSelection);
}

namespace {

QString WithFacts(const QString& Text, const QString& Facts) {
  return Facts.isEmpty() ? Text : Text + QStringLiteral(" (") + Facts + u')';
}

}  // namespace

void ArchiveStatusBar::ShowTesting(const QString& Entry, int Percent, const QString& Facts) {
  // The entry name is appended after arg() has run, so a name such as "a%1.txt" keeps its "%1".
  FActivity->setText(WithFacts(tr("Testing %1%: ").arg(Percent) + Entry, Facts));
}

void ArchiveStatusBar::ShowListing(int Entries) {
  const QString count = QLocale::system().toString(Entries);
  FActivity->setText(Entries == 1 ? tr("Reading the archive: %1 entry").arg(count)
                                  : tr("Reading the archive: %1 entries").arg(count));
}

void ArchiveStatusBar::ShowExtracting(const QString& Entry, int Percent, const QString& Facts) {
  FActivity->setText(WithFacts(tr("Extracting %1%: ").arg(Percent) + Entry, Facts));
}

void ArchiveStatusBar::EndTesting() { FActivity->setText(FSelection); }

// WindowWords has to be the translator here, because both later steps rebuild their labels with it
// and would miss lines written in another language. The path is handed over raw, as the report
// holds it, since VisibleReport compares it before making hidden characters visible.
QString ArchiveInformationText(const TRARArchiveInformation& Info, const FileListModel& Rows) {
  const QString report = QString::fromStdString(
      textformat::ArchiveInformationReport(Info, QLocale::system().decimalPoint().toStdString(), WindowWords));
  const FileListModel::Totals totals = Rows.Summary();
  return VisibleReport(WithFileAndFolderCounts(report, Info.TotalFiles(), totals.Files, totals.Folders),
                       QString::fromStdString(Info.FileName()));
}
