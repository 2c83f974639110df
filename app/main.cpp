// Quillfen's start-up: the application, the main window, the destination
// dialog and the message loop. No arguments are read.
#include <QApplication>
#include <QIcon>
#include <QtGlobal>
#include <memory>

#include "FolderDlgs.h"
#include "OpenForms.h"
#include "QtDialogService.h"
#include "ScriptedAnswers.h"
#include "platform/hooks.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillfen"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quillfen"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillfen.svg")));

  // A test run may answer the dialogs from a script instead of a person.
  std::unique_ptr<DialogService> dialogs = ScriptedAnswersFromEnvironment();
  if (!dialogs) dialogs = std::make_unique<QtDialogService>();

  platform::setMessageBoxHook([&dialogs](const std::string& text, const std::string& caption) {
    dialogs->messageBox(nullptr, QString::fromStdString(text), QString::fromStdString(caption),
                        DialogService::Icon::None);
  });
  platform::setShellOpenHook(
      [&dialogs](const std::string& target) { return dialogs->shellOpen(QString::fromStdString(target)); });

  int result = 0;
  {
    TOpenForm OpenForm(*dialogs);
    TFolderDlg folderDlg(*dialogs);
    FolderDlg = &folderDlg;
    OpenForm.show();
    RunScriptedMenuCommands(*dialogs, OpenForm);
    result = QApplication::exec();
    FolderDlg = nullptr;
  }
  platform::setMessageBoxHook(nullptr);
  platform::setShellOpenHook(nullptr);
  return result;
}
