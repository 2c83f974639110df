// Archives inside archives: Open on an entry whose data is a RAR archive
// (told by its first bytes, not by its name) opens it in the same window as
// a level below the archive around it, and Back (Alt+Left, or Backspace in
// the list at the top folder) returns to that archive. The library reads
// archives from files only, so the inner archive is extracted into the
// window's private folder and moved into a private folder of its own level,
// which goes when the level is left. The title and the path bar name every
// level: "outer.rar › inner.rar".
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

class FileListModel;
class FolderPathBar;
class TRAR;
class QShortcut;
class QWidget;

class NestedArchives : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    // The window may read an entry now (no command runs).
    std::function<bool()> Idle;
    // Extracts the entry into the private folder: its local file, or empty.
    std::function<QString(int SourceRow)> Stage;
    // Lists an archive in the window; false when it could not be opened.
    std::function<bool(const QString& Path)> List;
  };
  // Window: whose title names the levels and whose Alt+Left goes back;
  // Component and Rows: the archive listed now, whose entries are looked
  // into; Bar: names the outer levels, goes back to one, and has the
  // Alt+Left while it shows.
  NestedArchives(QWidget& Window, TRAR*& Component, const FileListModel& Rows, FolderPathBar& Bar, Hooks Given);
  ~NestedArchives() override;

  // Open on a row: true when it held a RAR archive and that is now listed.
  bool OpenIfArchive(int SourceRow);
  // Back to the archive around the open one; false at the outermost.
  bool Back();
  // Back to the level Depth (0: the outermost archive).
  void BackTo(int Depth);
  int Depth() const { return static_cast<int>(FLevels.size()); }
  // An inner archive is being listed now (not one the user opened from
  // outside): it is not remembered as a recent archive or folder.
  bool Listing() const { return FListing; }
  // Another archive was opened from outside: every level goes.
  void Forget();
 protected:
  // The path bar has its own Alt+Left while it shows (it goes back from
  // there): the window's Alt+Left of this class stands aside meanwhile.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  struct Level {
    QString Outer;                       // the archive around this level
    std::unique_ptr<QTemporaryDir> Dir;  // holds the inner archive
    QString Inner;
  };
  // The first bytes of a row's entry, read without extracting it; none for
  // a folder, a link or an encrypted entry.
  QByteArray FirstBytes(int SourceRow) const;
  // The title and the path bar name the levels, outermost first.
  void ShowLevels();
  QString Current() const;

  QWidget& FWindow;
  TRAR*& FComponent;
  const FileListModel& FRows;
  FolderPathBar& FBar;
  Hooks FHooks;
  QShortcut* FBackKey;
  std::vector<Level> FLevels;
  bool FListing = false;
};
