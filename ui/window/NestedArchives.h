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

class QShortcut;
class QWidget;

class NestedArchives : public QObject {
  Q_OBJECT
 public:
  struct Hooks {
    // The first bytes of an entry (a source row) without extracting it, or
    // nothing when it cannot be read so (encrypted, a folder).
    std::function<QByteArray(int SourceRow)> Peek;
    // Extracts the entry into the private folder: its local file, or empty.
    std::function<QString(int SourceRow)> Stage;
    // Lists an archive in the window; false when it could not be opened.
    std::function<bool(const QString& Path)> List;
    // The archive listed now.
    std::function<QString()> Current;
    // The file names of the levels shown, outermost first, after each
    // change of level (one name at the outermost).
    std::function<void(const QStringList& Names)> ShowLevels;
  };
  // Window: whose Alt+Left goes back; the levels are shown through
  // Hooks::ShowLevels.
  NestedArchives(QWidget& Window, Hooks Given);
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
  // Bar has its own Alt+Left while it shows (it goes back from there): the
  // window's Alt+Left of this class stands aside meanwhile.
  void BackKeyGivesWayTo(QWidget* Bar);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  struct Level {
    QString Outer;                       // the archive around this level
    std::unique_ptr<QTemporaryDir> Dir;  // holds the inner archive
    QString Inner;
  };
  void ShowLevels();

  Hooks FHooks;
  QShortcut* FBackKey;
  QWidget* FBar = nullptr;
  std::vector<Level> FLevels;
  bool FListing = false;
};
