/*
 * Answers the program's dialogs from queues filled out of a script file, and drives its main menu
 * from the same script. Reading the script sorts its lines by first word into the queues; a dialog
 * method that has a queue takes its front, or declines when it is empty. Menu commands are not
 * pulled by dialogs: a chain of timers on the window runs them one at a time. The service must
 * therefore outlive the window, since those timers hold a plain pointer to it.
 */
#include "ScriptedAnswers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "QtDialogService.h"

namespace {

class ScriptedAnswers : public DialogService {
 public:
  std::deque<QString> Opens, Folders, Inputs, MenuCommands, Replaces, Remembers;
  // Pictures to take: each of the next message boxes is shown for real,
  // the screen is saved to the next path, and the box is closed.
  std::deque<QString> Shots;

  void messageBox(QWidget* parent, const QString& text, const QString& caption, Icon icon) override {
    messageBoxWithAction(parent, text, caption, icon, QString());
  }
  bool messageBoxWithAction(QWidget* parent, const QString& text, const QString& caption, Icon icon,
                            const QString& actionText) override {
    Print(QStringLiteral("message ") + caption + QStringLiteral(": ") + text +
          (actionText.isEmpty() ? QString() : QStringLiteral(" [") + actionText + u']'));
    if (Shots.empty()) return false;
    const QString path = Take(Shots);
    // Set going before the box is shown, because this callback is what closes it; started
    // afterwards, it could not end a box that blocks until answered.
    QTimer::singleShot(1000, [path] {
      if (QScreen* screen = QGuiApplication::primaryScreen()) screen->grabWindow(0).save(path);
      // Without a window manager no box is active: each dialog shown is closed.
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QDialog*>(widget); box != nullptr && box->isVisible()) box->reject();
    });
    QtDialogService().messageBoxWithAction(parent, text, caption, icon, actionText);
    return false;
  }
  // Questions are printed and answered No, the safe answer.
  bool question(QWidget*, const QString& text, const QString& caption) override {
    Print(QStringLiteral("question ") + caption + QStringLiteral(": ") + text);
    return false;
  }
  bool inputBox(const QString&, const QString&, QString& text, bool, int maxLength) override {
    if (Inputs.empty()) return false;
    // The script's text is cut to maxLength; with no input left, text stays as the caller passed
    // it.
    text = Take(Inputs).left(maxLength);
    return true;
  }
  // The password box takes the next input; its check box the next
  // "remember" line, when there is one.
  bool passwordBox(const QString& caption, const QString& prompt, QString& text, const QString&,
                   bool& checked) override {
    // Inputs are shared with inputBox, so password and plain input lines are used in the order the
    // boxes appear. A cancelled box leaves the "remember" line for the next one, and without such
    // a line checked keeps the caller's value.
    if (!inputBox(caption, prompt, text, true, DefaultInputLength)) return false;
    if (!Remembers.empty()) checked = Take(Remembers) == u"yes";
    return true;
  }
  QString openFileName(QWidget*, const QString&, const QStringList&, const QString&) override {
    return Opens.empty() ? QString() : Take(Opens);
  }
  bool browseFolder(QWidget*, const QString&, const QString&, QString&) override { return false; }
  ReplaceAnswer askReplace(QWidget*, const ReplaceQuestion& question) override {
    Print(QStringLiteral("replace ") + question.Name);
    const QString answer = Replaces.empty() ? QString() : Take(Replaces);
    if (answer == u"replace") return ReplaceAnswer::Replace;
    if (answer == u"skip") return ReplaceAnswer::Skip;
    if (answer == u"replace all") return ReplaceAnswer::ReplaceAll;
    if (answer == u"skip all") return ReplaceAnswer::SkipAll;
    return ReplaceAnswer::Cancel;
  }
  int execDialog(QDialog& dialog) override {
    if (Folders.empty()) return QDialog::Rejected;
    // The folder line is used up only if the dialog holds a FolderEdit; the dialog is accepted
    // either way, without being shown.
    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("FolderEdit"))) edit->setText(Take(Folders));
    return QDialog::Accepted;
  }
  bool shellOpen(const QString& target) override {
    Print(QStringLiteral("open ") + target);
    return true;
  }
  int chooseApplication(QWidget*, const QString& fileName, const QString&, const QStringList& names,
                        const QStringList&) override {
    Print(QStringLiteral("open with ") + fileName + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
    return -1;
  }
  bool startProgram(const QStringList& arguments) override {
    Print(QStringLiteral("start ") + arguments.join(u' '));
    return true;
  }

 private:
  // The queue must not be empty, as front() on an empty deque is undefined; callers test that
  // first.
  static QString Take(std::deque<QString>& queue) {
    QString value = queue.front();
    queue.pop_front();
    return value;
  }
  static void Print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    // Flushed line by line, so a reader on a pipe sees each event as it happens and a crash loses
    // none already printed.
    std::fflush(stdout);
  }
};

// Stands in the menu command queue for a "rows" line.
const QString kPrintRows = QStringLiteral("#rows");

void PrintRows(QMainWindow& Window) {
  const auto* list = Window.findChild<QAbstractItemView*>(QStringLiteral("ListView"));
  if (list == nullptr || list->model() == nullptr) return;
  const QAbstractItemModel& model = *list->model();
  for (int row = 0; row < model.rowCount(); ++row)
    std::printf("row %s\n", model.index(row, 0).data().toString().toUtf8().constData());
  std::fflush(stdout);
}

// A caption as it reads, without its mnemonic mark ("E&xit" reads "Exit").
QString Readable(QString Caption) { return Caption.remove(u'&'); }

// Path is split at its first slash only: "File/A/B" looks in the menu "File" for the item "A/B".
// Items inside submenus are not searched, and the text must match in full, case included.
QAction* FindMenuCommand(QMainWindow& Window, const QString& Path) {
  const QString menuTitle = Path.section(u'/', 0, 0);
  const QString itemText = Path.section(u'/', 1);
  for (QAction* menuAction : Window.menuBar()->actions()) {
    if (menuAction->menu() == nullptr || Readable(menuAction->text()) != menuTitle) continue;
    for (QAction* item : menuAction->menu()->actions())
      if (Readable(item->text()) == itemText) return item;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<DialogService> ScriptedAnswersFromEnvironment() {
  const QString path = qEnvironmentVariable("QUILLFEN_SCRIPT");
  if (path.isEmpty()) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "quillfen: cannot read the script %s\n", path.toLocal8Bit().constData());
    return nullptr;
  }
  auto answers = std::make_unique<ScriptedAnswers>();
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    const QString word = line.section(u' ', 0, 0);
    // Everything after the first space, so answers may hold spaces: "input two words" queues "two
    // words". An unknown word or a blank line is passed over.
    const QString rest = line.section(u' ', 1);
    if (word == u"open") answers->Opens.push_back(rest);
    else if (word == u"folder") answers->Folders.push_back(rest);
    else if (word == u"input") answers->Inputs.push_back(rest);
    else if (word == u"replace") answers->Replaces.push_back(rest);
    else if (word == u"remember") answers->Remembers.push_back(rest);
    else if (word == u"menu") answers->MenuCommands.push_back(rest);
    else if (word == u"shot") answers->Shots.push_back(rest);
    else if (word == u"rows") answers->MenuCommands.push_back(kPrintRows);
  }
  return answers;
}

namespace {

// Runs the next scripted command once the window is idle, then schedules
// the one after it.
void RunNextMenuCommand(ScriptedAnswers* Answers, QMainWindow* Window, const std::function<bool()>& Busy) {
  if (Answers->MenuCommands.empty()) return;
  if (Busy()) {
    // With Window as the context object, Qt drops the pending call when the window is destroyed.
    // The capture copies Busy, so it does not depend on this call's reference.
    QTimer::singleShot(20, Window, [=] { RunNextMenuCommand(Answers, Window, Busy); });
    return;
  }
  const QString command = Answers->MenuCommands.front();
  Answers->MenuCommands.pop_front();
  if (command == kPrintRows) {
    PrintRows(*Window);
  } else if (QAction* action = FindMenuCommand(*Window, command)) {
    action->trigger();
  } else {
    std::fprintf(stderr, "quillfen: no menu command %s\n", command.toUtf8().constData());
  }
  // Scheduled only after trigger() has returned: a command that runs a nested event loop cannot
  // start the next one from inside it.
  QTimer::singleShot(0, Window, [=] { RunNextMenuCommand(Answers, Window, Busy); });
}

}  // namespace

void RunScriptedMenuCommands(DialogService& Dialogs, QMainWindow& Window, std::function<bool()> Busy) {
  auto* answers = dynamic_cast<ScriptedAnswers*>(&Dialogs);
  if (answers == nullptr || answers->MenuCommands.empty()) return;
  QMainWindow* window = &Window;
  QTimer::singleShot(0, window, [=] { RunNextMenuCommand(answers, window, Busy); });
}
