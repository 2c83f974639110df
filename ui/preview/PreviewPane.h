// The pane beside the list that shows the selected entry without writing
// anything to disk: its text, its image, or its facts with a line saying
// why there is no preview. Entries are decoded into memory by an
// EntryLoader on its own thread (a late entry of a solid archive with a
// bar while the entries before it are decoded), and a new selection cancels
// the read under way, so the window never waits for the pane.
//
// Passwords: the archive's kept passwords are tried first; when none fits,
// the user is asked once (not while a window command runs), and a password
// that opened the entry is kept for the archive.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <string>

#include "EntryLoader.h"
#include "LatestJobThread.h"

class DialogService;
class FileListModel;
class PasswordMemory;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStackedWidget;

namespace preview {

class ImageView;
struct PreviewContent;

class PreviewPane : public QWidget {
  Q_OBJECT
 public:
  // The most of an entry decoded, of a text shown.
  static constexpr uint64_t kMaxEntryBytes = 64ull << 20;
  static constexpr uint64_t kMaxTextBytes = 1ull << 20;

  // WindowBusy: a command of the window is running, so a password prompt
  // waits until it ends (as it waits while another dialog is open).
  PreviewPane(DialogService& Dialogs, PasswordMemory& Passwords, std::function<bool()> WindowBusy,
              QWidget* Parent = nullptr);
  ~PreviewPane() override;

  // The archive whose entries are shown from now on (empty: none), the
  // library's memory ceiling for decoding them, the library to load and the
  // code page of 8-bit names (as the window's component names them).
  void SetArchive(const QString& Path, uint32_t MaxMemoryMiB, const std::string& DllName,
                  const std::string& NameEncoding = std::string());
  // The list's selection changed: the rows of Model now selected.
  void ShowSelection(const FileListModel& Model, const QList<int>& Rows);

  // What the pane shows now, for the tests and the program's own checks.
  enum class Page { Message, Progress, Text, Image };
  Page ShownPage() const;
  QString ShownText() const;  // the text, or the message with the facts
  QImage ShownImage() const;
  QString Caption() const;    // the line above: the entry's name and what is shown of it
  // The encodings a text can be shown in (the first, empty, is Automatic),
  // and the choice: it holds for every text until changed.
  QComboBox* EncodingChoice() const { return FEncoding; }

  // Wide enough for a readable text or picture when first shown.
  QSize sizeHint() const override { return {380, 300}; }

 signals:
  // The pane has come to rest on what it shows for the entry (text, image
  // or facts); not sent for a read that was cancelled.
  void Shown(const QString& EntryName);

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  // The selected entry as it was listed; the list may change meanwhile.
  struct Entry {
    std::u16string Name;
    uint64_t Size = 0;
    enum { File, Folder, Link } Kind = File;
    bool Encrypted = false;
    QString Facts;
  };

  void Start();
  void Request(uint64_t MaxBytes);
  void Cancel();
  void OnProgress(EntryLoader::Ticket Which, quint64 Done, quint64 Total);
  void OnLoaded(EntryLoader::Ticket Which, const EntryReadResult& Result);
  // Decodes the bytes read for the entry, off the window's thread.
  void Decode();
  void OnDecoded(quint64 Generation, const PreviewContent& Content, uint64_t Bytes, bool Cut);
  void AskPassword(bool LastWasWrong);
  std::vector<std::string> UntriedPasswords() const;
  bool Tried(const std::string& Password) const;
  void MarkTried(const std::string& Password);
  void KeepPassword(const std::string& Password);
  // Wipes the passwords tried, offered and typed for the entry.
  void ForgetPasswords();
  void SetDetail(const QString& Text);  // hidden when empty
  void ShowMessage(const QString& Text);
  void ShowFacts(const QString& Why);
  void Finish();
  QString ShownName() const;

  DialogService& FDialogs;
  PasswordMemory& FPasswords;
  std::function<bool()> FWindowBusy;
  EntryLoader* FLoader;
  LatestJobThread FDecoder;  // the newest image or text, off the window's thread

  QLabel* FCaption;  // the entry's name
  QComboBox* FEncoding;  // shown beside the detail line while a text is shown
  QByteArray FBytes;     // what was read of the entry, decoded again when the encoding is chosen
  bool FBytesCut = false;
  QLabel* FDetail;   // what is shown of it
  QStackedWidget* FPages;
  QLabel* FMessage;
  QLabel* FProgressLabel;
  QProgressBar* FProgressBar;
  QPlainTextEdit* FText;
  ImageView* FImage;

  QString FArchive;
  // The selection (several rows or none: no entry) and whether it is on
  // screen yet: a hidden pane reads nothing.
  bool FHasEntry = false;
  int FSelectedRows = 0;
  Entry FEntry;
  bool FStale = true;
  EntryLoader::Ticket FTicket = 0;  // the read under way (0: none)
  quint64 FGeneration = 0;          // bumps with every selection: late results are dropped
  uint64_t FRequestedBytes = 0;
  std::vector<std::string> FOffered;  // the passwords handed to the read under way
  // Passwords that opened nothing for this entry, and the one the user typed
  // last (wiped when the entry changes).
  std::vector<std::string> FTriedPasswords;
  std::string FTyped;
};

}  // namespace preview
