// The Help menu's own commands beside Home Page and About: Manual opens the
// installed manual page through the desktop, Keyboard Shortcuts lists every
// command's keys, read from the window's actions so the list always agrees
// with them. Also the text of the About box.
#pragma once

#include <QObject>
#include <QPair>
#include <QString>

class DialogService;
class QMainWindow;
class QMenu;

class HelpMenu : public QObject {
  Q_OBJECT

 public:
  // Adds Manual and Keyboard Shortcuts at the top of Menu.
  HelpMenu(QMainWindow* Window, QMenu* Menu, DialogService& Dialogs);

  // The About box's text: the program and its version, the RAR library's
  // interface version (0: no library could be loaded), the licence and the
  // copyright, and the home page when the build has one.
  static QString AboutText(int LibraryVersion, const QString& HomePage);
  // Every command of Window that has keys, as (command, keys) in the order
  // of the menus, then the window's other actions; captions without their
  // mnemonic marks, keys as the user's language writes them.
  static QList<QPair<QString, QString>> ShortcutRows(const QMainWindow& Window);
  // The installed manual page, or empty when it is not installed.
  static QString ManualPage();

 private:
  void OpenManual();
  void ShowShortcuts();

  QMainWindow* FWindow;
  DialogService& FDialogs;
};
