// TOpenForm: the main window. It owns the archive component, shows one row
// per listed entry and runs every command of the menus.
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <string>
#include <vector>

#include "DialogService.h"
#include "RAR.h"
#include "ui_OpenForm.h"

class FileListModel;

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
  bool OperationRunning() const { return FBusy; }

  // Handlers of the component's events.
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
  class Operation;

  void FormCreate();
  void FormDestroy();
  void ExtractTo(const std::vector<std::u16string>* Files);
  void Message(const QString& Text, const QString& Caption, DialogService::Icon Icon);

  TRAR* FRAR = nullptr;
  QString FLastFolder;
  DialogService& FDialogs;
  FileListModel* FModel;
  // An archive operation is running (its progress reports pump events), and
  // the window was asked to close meanwhile.
  bool FBusy = false;
  bool FCloseRequested = false;
};

// The home page address shown in About and opened by Home Page.
extern const char* const HomePageAddress;
