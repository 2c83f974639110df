// A private temporary folder that entries are extracted into when the user
// opens them with the desktop's application or drags them out of the list.
// It is made on first use, readable by the user alone, and removed with
// everything in it when the window closes or another archive is opened.
// Nothing in it keeps an executable mode: the desktop is handed documents,
// never programs to run. Its name carries the process number
// ("quillfen-PID-XXXXXX"), so folders left behind by a process that was
// killed can be told from those of running windows and removed later.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class StagingFolder {
 public:
  // The folder's path (canonical), made now if there is none; empty when it
  // cannot be made.
  QString Path();
  // Clears the executable bits of every file in the folder (links are not
  // followed), after an extraction into it.
  void DropExecutableBits() const;
  // Removes the folder and its contents; the next Path() makes a new one.
  void Clear() { FDir.reset(); }
  bool Exists() const { return FDir != nullptr; }
  // The path of the folder made so far, or an empty text.
  QString CurrentPath() const { return FDir ? FDir->path() : QString(); }

  // Removes, from TempFolder, the private folders of processes that no
  // longer run: only folders (never links) of this naming that belong to
  // the user; their contents are removed without following links. Answers
  // how many were removed.
  static int RemoveStale(const QString& TempFolder);

 private:
  std::unique_ptr<QTemporaryDir> FDir;
};
