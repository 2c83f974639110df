// View > Name Encoding: the code page that names stored without a Unicode
// form (archives from DOS and older Windows) are read in. Automatic leaves
// the choice to the library (the locale's DOS code page, refined by what
// the names look like); a chosen page is applied at once to the open
// archive, which is read again, and remembered for that archive until the
// program ends.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

class NameEncodingMenu : public QObject {
 public:
  NameEncodingMenu(QMenu* ViewMenu, QWidget* Parent);

  // The code page for an archive (an iconv name), empty for automatic.
  std::string EncodingFor(const QString& ArchivePath) const;
  // The archive the window shows now (empty: none); the menu shows its choice.
  void ArchiveOpened(const QString& ArchivePath);
  const QString& CurrentArchive() const { return FArchive; }

  // Called after a choice for the open archive: read it again.
  std::function<void()> Reread;

  QMenu* Menu() const { return FMenu; }

 private:
  void Choose(QAction* Action);
  void ShowChoice();

  QMenu* FMenu;
  QActionGroup* FGroup;
  QString FArchive;
  QHash<QString, QString> FChoices;  // archive path -> code page chosen this session
};
