// Quillfen's start-up: the command line, the application, the main window,
// the destination dialog and the message loop.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>
#include <memory>

#include "ActionWindow.h"
#include "CommandLine.h"
#include "FolderDlgs.h"
#include "OpenForms.h"
#include "QtDialogService.h"
#include "StagingFolder.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "platform/hooks.h"
#ifdef QUILLFEN_SCRIPTED_ANSWERS
#include "ScriptedAnswers.h"
#endif

namespace {

constexpr int kUsageError = 64;

// --help, --version and a refused line are answered on the terminal.
int AnswerOnTerminal(const CommandLine& Line, const char* Program) {
  switch (Line.action) {
    case CommandLine::Action::ShowHelp:
      std::fputs(CommandLine::HelpText(Program).c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion:
      std::printf("quillfen %s\n", QUILLFEN_VERSION);
      return 0;
    default:
      std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", Program, Line.problem.c_str(), Program);
      return kUsageError;
  }
}

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Asked before the toolkit starts, so they need no display.
  if (AsksForTerminalAnswer(argc, argv)) return AnswerOnTerminal(CommandLine::Parse(Arguments(argc, argv)), "quillfen");

  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quillfen"));
  QApplication::setApplicationName(QStringLiteral("Quillfen"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quillfen"));
  QApplication::setApplicationVersion(QStringLiteral(QUILLFEN_VERSION));
  // Lets the desktop (Wayland in particular) match the window to its entry
  // and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillfen.Quillfen"));
  // The window speaks the user's language where a translation is installed.
  InstallTranslations(QLocale::system());
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quillfen"), QIcon(QStringLiteral(":/quillfen.svg"))));

  // The toolkit has taken its own options out of argv by now.
  const CommandLine line = CommandLine::Parse(Arguments(argc, argv));
  if (line.action != CommandLine::Action::OpenWindow) return AnswerOnTerminal(line, "quillfen");

  std::unique_ptr<DialogService> dialogs;
#ifdef QUILLFEN_SCRIPTED_ANSWERS
  // The test build answers the dialogs from a script instead of a person.
  dialogs = ScriptedAnswersFromEnvironment();
#endif
  if (!dialogs) dialogs = std::make_unique<QtDialogService>();

  platform::setMessageBoxHook([&dialogs](const std::string& text, const std::string& caption) {
    dialogs->messageBox(nullptr, QString::fromStdString(text), QString::fromStdString(caption),
                        DialogService::Icon::None);
  });
  platform::setShellOpenHook(
      [&dialogs](const std::string& target) { return dialogs->shellOpen(QString::fromStdString(target)); });

  // Extracted copies left behind by windows that were killed go now; a
  // window told to end by a signal closes as if the user closed it.
  StagingFolder::RemoveStale(QDir::tempPath());
  TerminationSignals endOnSignal(&TerminationSignals::CloseWindowsAndQuit);

  int result = 0;
  if (line.fileAction != CommandLine::FileAction::None) {
    // A file manager's action: its own small window, closed when it is done.
    const ActionWindow::Action kind = line.fileAction == CommandLine::FileAction::ExtractHere
                                          ? ActionWindow::Action::ExtractHere
                                      : line.fileAction == CommandLine::FileAction::ExtractToFolder
                                          ? ActionWindow::Action::ExtractToFolder
                                          : ActionWindow::Action::Test;
    ActionWindow window(*dialogs);
    result = window.Run(kind, QString::fromLocal8Bit(line.archive.c_str()));
  } else {
    TOpenForm OpenForm(*dialogs);
    TFolderDlg folderDlg(*dialogs);
    FolderDlg = &folderDlg;
    OpenForm.show();
    // The archive opens once the window shows, as File > Open would open it.
    if (!line.archive.empty()) {
      const QString archive = QString::fromLocal8Bit(line.archive.c_str());
      QTimer::singleShot(0, &OpenForm, [&OpenForm, archive] { OpenForm.OpenArchive(archive); });
    }
#ifdef QUILLFEN_SCRIPTED_ANSWERS
    RunScriptedMenuCommands(*dialogs, OpenForm, [&OpenForm] { return OpenForm.OperationRunning(); });
#endif
    result = QApplication::exec();
    FolderDlg = nullptr;
  }
  platform::setMessageBoxHook(nullptr);
  platform::setShellOpenHook(nullptr);
  return result;
}
