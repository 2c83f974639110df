// TOpenForm: the main window. It owns the archive component, shows one row
// per listed entry and runs every command of the menus.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveStatusBar.h"
#include "CommandReport.h"
#include "CommandSession.h"
#include "DialogService.h"
#include "PasswordMemory.h"
#include "MemoryAllowance.h"
#include "ProgressDisplay.h"
#include "RAR.h"
#include "StagingFolder.h"
#include "ui_OpenForm.h"

class ComicMode;
class FileListModel;
class EntryProxyModel;
class EntryFilterField;
class FolderPane;
class FolderTreeModel;
class SortOrderCycle;
namespace preview {
class PreviewPane;
}

class TOpenForm : public QMainWindow {
  Q_OBJECT
 public:
  // The client area at 120 dpi, and the scaling of such sizes to ours.
  static constexpr int DesignClientWidth = 782;
  static constexpr int DesignClientHeight = 535;
  static int Scaled(int DesignPixels);

  explicit TOpenForm(DialogService& Dialogs, QWidget* parent = nullptr);
  ~TOpenForm() override;

  Ui::OpenForm ui;
  QMenu* PopupMenu;

  // For the program's own checks and the tests.
  TRAR* ArchiveComponent() const { return FRAR; }
  const QString& LastFolder() const { return FLastFolder; }
  FileListModel* ListModel() const { return FModel; }
  // The rows as the list shows them (sorted, filtered).
  EntryProxyModel* ListProxy() const { return FProxy; }
  SortOrderCycle* Sorting() const { return FSortCycle; }
  EntryFilterField* FilterField() const { return FFilterField; }
  ComicMode* Comic() const { return FComic; }
  preview::PreviewPane* Preview() const { return FPreview; }
  // The entries Extract Selected asks the component for: the selected ones
  // and all below a selected folder, in archive order.
  std::vector<std::u16string> SelectedEntryNames() const;
  // Where opened and dragged entries are extracted (empty when none is made).
  QString StagingPath() const { return FStaging.CurrentPath(); }

  // Opens and lists an archive, as File > Open does once a file is chosen
  // (also for the command line's archive and a dropped file).
  void OpenArchive(const QString& Path);
  // Extracts an entry into the private folder and opens it with the
  // desktop's application for its type; folders are passed over.
  void OpenEntry(int SourceRow);
  bool OperationRunning() const { return FBusy; }

  // Handlers of the component's events. During a command they are called
  // on the command thread: the questions are asked on the window's thread
  // while the command waits, rows and progress go through the feed.
  void AddFileRow(TRAR* Sender, const TRARFileItem& FileInformation);
  void ShowProgress(TRAR* Sender, const std::u16string& FileName, uint64_t ArchiveBytesTotal,
                    uint64_t ArchiveBytesDone, uint64_t FileBytesTotal, uint64_t FileBytesDone);
  void HandleError(TRAR* Sender, int32_t ErrorCode, TRAROperation Operation);
  void AskNextVolume(TRAR* Sender, const std::string& requiredFileName, std::string& newFileName, bool& Cancel);
  void AskPassword(TRAR* Sender, bool HeaderPassword, const std::string& FileName, std::string& NewPassword,
                   bool& Cancel);
  void ConfirmReplace(TRAR* Sender, const TRARReplaceData& ExistingData, const TRARReplaceData& NewData,
                      TRARReplace& Action);

 public slots:
  void OpenMenuItemClick();
  void ExtractSelectedMenuItemClick();
  void ExtractAllMenuItemClick();
  void TestMenuItemClick();
  void ArchiveInformationMenuItemClick();
  void ExitMenuItemClick();
  void HomePageMenuItemClick();
  void AboutMenuItemClick();
  void CancelButtonClick();
  void FormResize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  // Opens and lists an archive; false when it could not be opened.
  bool ListArchive(const QString& Path);
  void FormDestroy();
  // On the command thread: takes a stop the window asked for (Abort, Esc,
  // closing) and stops the component; true once a stop was asked.
  bool StopIfAsked(TRAR* Sender);
  // A command starts (true) or has returned (false): the commands that
  // cannot run meanwhile are greyed out.
  void SetBusy(bool Running);
  // Extracts the rows (folders with what lies below them) into the private
  // folder; the local paths of the rows themselves, or none on failure.
  QList<QUrl> StageRows(const QList<int>& SourceRows);
  void Message(const QString& Text, const QString& Caption, DialogService::Icon Icon);
  // A failure box: the fixed text, then the cause the component reported.
  // After: a line added below the cause.
  void Failure(const QString& Text, const QString& After = QString());
  // The panes, then the progress panel over them.
  void LayOutClientArea();
  // The list's activation, dragging, context menu and selection; the comic
  // reader's questions to the window.
  void ConnectList();
  // Open on an entry that is an archive, Alt+Left and Backspace at the top.
  void ConnectNestedArchives();
  // The menu items to their commands.
  void ConnectCommands();
  // The list's selected rows, as rows of the model.
  QList<int> SelectedSourceRows() const;
  class EntryOpenMenu* FOpenMenu = nullptr;  // the context menu's Open and Open With
  // Greys out the commands that need an open archive (and, for Extract
  // Selected, a selection) while they cannot run; the handlers still check.
  void UpdateCommands();

  TRAR* FRAR = nullptr;
  QString FLastFolder;
  DialogService& FDialogs;
  // The panes of the client area, and the ones the commands use.
  class WindowPanes* FPanes = nullptr;
  FileListModel* FModel = nullptr;
  FolderTreeModel* FFolderTree = nullptr;
  EntryProxyModel* FProxy = nullptr;
  SortOrderCycle* FSortCycle = nullptr;
  EntryFilterField* FFilterField = nullptr;
  preview::PreviewPane* FPreview = nullptr;
  // The passwords given for the open archive.
  PasswordMemory FPasswords;
  // The passwords of the archive that was open, while another is opened.
  PasswordCarry FReopen;
  // The running (or last) command: why it failed, its entries, its
  // questions.
  CommandSession FSession;
  // The unpacking ceiling, and what the user allowed per archive.
  MemoryAllowance FMemory;
  std::unique_ptr<ProgressDisplay> FProgress;  // the panel's labels and bars, paced
  std::unique_ptr<ArchiveStatusBar> FStatus;   // archive, counts, selection; Test's progress
  // Test and the extractions, with their progress and result boxes.
  std::unique_ptr<class CommandRunner> FRunner;
  std::function<void(bool)> FSetBusy;  // SetBusy, for the commands' busy scopes
  // The last open listed its archive: the commands that need one can run.
  bool FArchiveListed = false;
  std::unique_ptr<class ExtraMenus> FExtraMenus;  // Open Recent, the View menu and the toolbar
  ComicMode* FComic = nullptr;                     // View > Read as Comic and its reader
  class NameEncodingMenu* FNameEncoding = nullptr; // View > Name Encoding
  class ForgetPasswordItem* FForgetPassword = nullptr;  // File > Forget Password
  FolderPane* FFolders = nullptr;                  // the folder tree at the left of the list
  class NestedArchives* FNested = nullptr;         // archives opened from entries, and Back
  StagingFolder FStaging;
  // An archive operation is running (its progress reports pump events), and
  // the window was asked to close meanwhile.
  bool FBusy = false;
  bool FCloseRequested = false;
};

// The home page address shown in About and opened by Home Page.
extern const char* const HomePageAddress;
