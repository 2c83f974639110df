// A private temporary folder that entries are extracted into when the user
// opens them with the desktop's application or drags them out of the list.
// It is made on first use, readable by the user alone, and removed with
// everything in it when the window closes or another archive is opened.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class StagingFolder {
 public:
  // The folder's path, made now if there is none; empty when it cannot be made.
  QString Path();
  // Removes the folder and its contents; the next Path() makes a new one.
  void Clear() { FDir.reset(); }
  bool Exists() const { return FDir != nullptr; }
  // The path of the folder made so far, or an empty text.
  QString CurrentPath() const { return FDir ? FDir->path() : QString(); }

 private:
  std::unique_ptr<QTemporaryDir> FDir;
};
