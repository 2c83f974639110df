// The window's keys and Help: every command's shortcut is its own, the
// Keyboard Shortcuts list is the actions' own, the manual is asked for, and
// the Open dialog offers every kind of archive file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>
#include <map>

#include "HelpMenu.h"
#include "open_form_fixture.h"

namespace {

QAction* Named(const TOpenForm& form, const char* name) {
  return form.findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(OpenFormTest, EveryCommandHasKeysOfItsOwn) {
  // The commands that must be reachable from the keyboard.
  const std::map<const char*, QKeySequence> wanted = {
      {"ExtractSelectedMenuItem", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
      {"FoldersAction", QKeySequence(Qt::Key_F9)},
      {"PreviewAction", QKeySequence(Qt::Key_F3)},
      {"ReadAsComicMenuItem", QKeySequence(Qt::CTRL | Qt::Key_R)},
      {"SelectAllMenuItem", QKeySequence(QKeySequence::SelectAll)},
      {"ExitMenuItem", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"KeyboardShortcutsMenuItem", QKeySequence(Qt::CTRL | Qt::Key_F1)},
  };
  for (const auto& [name, keys] : wanted) {
    ASSERT_NE(Named(*form, name), nullptr) << name;
    EXPECT_EQ(Named(*form, name)->shortcut(), keys) << name;
  }
  // No two actions of the window share keys (the popup menu's copies of the
  // File commands have none), and none takes Esc, which stops a command.
  std::map<QString, QString> owner;
  for (const QAction* action : form->findChildren<QAction*>())
    for (const QKeySequence& keys : action->shortcuts()) {
      EXPECT_NE(keys, QKeySequence(Qt::Key_Escape)) << action->objectName().toStdString();
      const auto [at, added] = owner.emplace(keys.toString(), action->objectName());
      EXPECT_TRUE(added) << keys.toString().toStdString() << ": " << at->second.toStdString() << " and "
                         << action->objectName().toStdString();
    }
  EXPECT_GE(owner.size(), wanted.size() + 4);
}

TEST_F(OpenFormTest, KeyboardShortcutsListsTheActions) {
  // The rows are the actions with keys, captions as the menus read.
  const QList<QPair<QString, QString>> rows = HelpMenu::ShortcutRows(*form);
  QStringList expected;
  for (const QAction* action : form->findChildren<QAction*>())
    if (!action->shortcut().isEmpty() && !action->text().isEmpty())
      expected << Readable(action->text()) + u'=' + action->shortcut().toString(QKeySequence::NativeText);
  QStringList inOrder;
  for (const auto& [command, keys] : rows) inOrder << command + u'=' + keys;
  expected.sort();
  QStringList sorted = inOrder;
  sorted.sort();
  EXPECT_EQ(sorted, expected);
  // In the order of the menus: File first, Help's own last of them.
  ASSERT_FALSE(inOrder.isEmpty());
  EXPECT_EQ(inOrder.first(), QStringLiteral("Open...=Ctrl+O"));
  EXPECT_TRUE(inOrder.contains(QStringLiteral("Read as Comic=Ctrl+R")));

  // The dialog shows those rows.
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* table = dialog->findChild<QTreeWidget*>(QStringLiteral("ShortcutTable"));
    for (int i = 0; table != nullptr && i < table->topLevelItemCount(); ++i)
      shown << table->topLevelItem(i)->text(0) + u'=' + table->topLevelItem(i)->text(1);
    dialog->reject();
  });
  Named(*form, "KeyboardShortcutsMenuItem")->trigger();
  EXPECT_EQ(shown, inOrder);
}

TEST_F(OpenFormTest, ManualIsAskedForWhenInstalled) {
  // The tests run from the build folder, where no manual page is installed:
  // the user is told so rather than nothing happening.
  ASSERT_TRUE(HelpMenu::ManualPage().isEmpty());
  Named(*form, "ManualMenuItem")->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("man quillfen")));
  EXPECT_TRUE(dialogs.shellRequests.empty());
}

TEST_F(OpenFormTest, OpenDialogOffersEveryArchiveKind) {
  form->ui.OpenMenuItem->trigger();
  EXPECT_EQ(dialogs.openFilters,
            QStringList({"rar archives (*.rar)", "sfx rar archives (*.exe)", "comic book archives (*.cbr)",
                         "volumes of split archives (*.r[0-9][0-9] *.part*.rar)", "All files (*)"}));
}

}  // namespace
