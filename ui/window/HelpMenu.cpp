/*
 * Fills the top of the Help menu and supplies the texts behind it. The shortcut table is not a
 * fixed list: ShortcutRows gathers it from the window's live actions each time the dialog opens,
 * so it follows changes to menus and keys. The manual is opened through the desktop, with a
 * message box wherever that cannot be done.
 */
#include "HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DialogService.h"
#include "ReadableCaption.h"

namespace {

// Goes depth first, so the actions come out in the order the menus show them. An action that opens
// a submenu is replaced by that submenu's contents.
void CollectMenu(const QMenu& Menu, QList<QAction*>& Actions) {
  for (QAction* action : Menu.actions()) {
    if (action->menu() != nullptr)
      CollectMenu(*action->menu(), Actions);
    else if (!action->isSeparator())
      Actions << action;
  }
}

}  // namespace

HelpMenu::HelpMenu(QMainWindow* Window, QMenu* Menu, DialogService& Dialogs)
    : QObject(Window), FWindow(Window), FDialogs(Dialogs) {
  // All three insertions go before this same action, so they end up in the order they are made:
  // Manual, Keyboard Shortcuts, separator. In an empty menu it is null and they are appended.
  QAction* first = Menu->actions().value(0);
  auto* manual = new QAction(tr("&Manual"), Window);
  manual->setObjectName(QStringLiteral("ManualMenuItem"));
  manual->setShortcut(QKeySequence(Qt::Key_F1));
  auto* keys = new QAction(tr("&Keyboard Shortcuts"), Window);
  keys->setObjectName(QStringLiteral("KeyboardShortcutsMenuItem"));
  keys->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
  Menu->insertAction(first, manual);
  Menu->insertAction(first, keys);
  Menu->insertSeparator(first);
  connect(manual, &QAction::triggered, this, &HelpMenu::OpenManual);
  connect(keys, &QAction::triggered, this, &HelpMenu::ShowShortcuts);
}

QString HelpMenu::AboutText(int LibraryVersion, const QString& HomePage) {
  // The empty strings become blank lines when joined. A LibraryVersion of 0 or less stands for a
  // library that did not load.
  QStringList lines{QStringLiteral("Quillfen"), QString(), tr("Version %1").arg(QStringLiteral(QUILLFEN_VERSION)),
                    LibraryVersion > 0 ? tr("RAR library interface version %1").arg(LibraryVersion)
                                       : tr("The RAR library could not be loaded."),
                    // The licence and the copyright as the LICENSE file states them.
                    tr("Licensed under the MIT License."), QStringLiteral("Copyright (c) 2026 Quillfen developers")};
  if (!HomePage.isEmpty()) lines << QString() << tr("Home page: \t") + HomePage;
  return lines.join(QStringLiteral("\r\n"));
}

QList<QPair<QString, QString>> HelpMenu::ShortcutRows(const QMainWindow& Window) {
  QList<QAction*> actions;
  for (QAction* menu : Window.menuBar()->actions())
    if (menu->menu() != nullptr) CollectMenu(*menu->menu(), actions);
  // Adds actions that belong to the window but sit in no menu. The contains check keeps an action
  // already collected from being listed twice, and menu commands stay first.
  for (QAction* action : Window.findChildren<QAction*>())
    if (!actions.contains(action)) actions << action;
  QList<QPair<QString, QString>> rows;
  for (const QAction* action : actions) {
    // Drops whatever would make a half-empty row, including the separators and menu titles that
    // the search through the children also finds.
    if (action->shortcuts().isEmpty() || action->text().isEmpty()) continue;
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
    rows.append({ReadableCaption(action->text()), keys.join(QStringLiteral(", "))});
  }
  return rows;
}

QString HelpMenu::ManualPage() {
  // Installed: share/man/man1 of the prefix the program runs from.
  const QString page = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/man/man1/quillfen.1.gz");
  // The canonical path has the ".." resolved; an empty result means no manual is installed.
  return QFileInfo(page).isFile() ? QFileInfo(page).canonicalFilePath() : QString();
}

void HelpMenu::OpenManual() {
  // The path serves only as a test that the page exists. What is opened is the man: address, so
  // finding the page is then up to the desktop.
  if (ManualPage().isEmpty()) {
    FDialogs.messageBox(FWindow,
                        tr("The manual is not installed with this copy of Quillfen. Once it is installed, "
                           "\"man quillfen\" in a terminal shows it."),
                        tr("Manual"), DialogService::Icon::Information);
    return;
  }
  // The desktop's help browser shows manual pages by their man: address.
  if (!FDialogs.shellOpen(QStringLiteral("man:quillfen(1)")))
    FDialogs.messageBox(FWindow,
                        tr("No program on this desktop shows manual pages. \"man quillfen\" in a terminal shows "
                           "the manual."),
                        tr("Manual"), DialogService::Icon::Information);
}

// The dialog lives on the stack and owns the layout, table and buttons made with new; exec blocks
// until it is closed, and they are then destroyed with it.
void HelpMenu::ShowShortcuts() {
  QDialog dialog(FWindow);
  dialog.setObjectName(QStringLiteral("KeyboardShortcutsDialog"));
  dialog.setWindowTitle(tr("Keyboard Shortcuts"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* table = new QTreeWidget(&dialog);
  table->setObjectName(QStringLiteral("ShortcutTable"));
  table->setRootIsDecorated(false);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setHeaderLabels({tr("Command"), tr("Keys")});
  for (const auto& [command, keys] : ShortcutRows(*FWindow)) table->addTopLevelItem(new QTreeWidgetItem({command, keys}));
  table->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // A Close button has the reject role, so rejected is the only signal that needs connecting.
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(420, 480);
  dialog.exec();
}
