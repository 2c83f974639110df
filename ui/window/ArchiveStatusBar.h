// The status bar below the list: which archive is open, how many files and
// folders it holds and their size, what is selected, and during Test or an
// extraction the entry being done with the share done, the files done and
// the time left.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

class FileListModel;
class TRARArchiveInformation;
class QLabel;
class QMainWindow;

// "3 files, 1 folder", in the locale's digits.
QString FilesAndFoldersText(int Files, int Folders);

// The information report with its count line ("Files and Folders: \t3")
// saying what it counts when the archive has folders: "3 (3 files, 1 folder)".
QString WithFileAndFolderCounts(const QString& Report, int TotalFiles, int Files, int Folders);

// The whole Archive Information report of the open archive, with the counts
// of the listed rows, its names made visible.
QString ArchiveInformationText(const TRARArchiveInformation& Info, const FileListModel& Rows);

class ArchiveStatusBar {
  Q_DECLARE_TR_FUNCTIONS(ArchiveStatusBar)

 public:
  explicit ArchiveStatusBar(QMainWindow* Window);

  // The open archive's file name and the model's counts; an empty name
  // clears the bar (no archive open).
  void ShowArchive(const QString& ArchivePath, const FileListModel& Model);
  // The selection's rows (source rows of the model); none clears the part.
  void ShowSelection(const FileListModel& Model, const QList<int>& Rows);
  // The entry being tested or extracted and the share of the archive done,
  // then the progress facts when there are any ("3 of 9 files · about 10 s
  // left").
  void ShowTesting(const QString& Entry, int Percent, const QString& Facts = QString());
  void ShowExtracting(const QString& Entry, int Percent, const QString& Facts);
  // How many entries a running listing has read so far (ShowArchive ends it).
  void ShowListing(int Entries);
  // Back from testing or extracting to the selection's text.
  void EndTesting();

 private:
  QLabel* FSummary;   // archive name, counts and size; kept at the right
  QLabel* FActivity;  // selection, or the test's progress
  QString FSelection;
};
