// Comic mode of the main window: View > Read as Comic (enabled for an
// archive whose files are mostly images, and for every ".cbr" with images)
// shows the ComicReader over the client area; Esc brings the list back as
// it was. View also holds the reader's Fit to Width, Fit to Page and Two
// Pages choices, and Full Screen (F11), which gives the reader the whole
// screen without the window's bars; Esc leaves full screen first.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ComicReader.h"

class DialogService;
class FileListModel;
class PasswordMemory;
class QAction;
class QMenu;
class QWidget;

class ComicMode : public QObject {
  Q_OBJECT
 public:
  // The reader covers ClientArea; List gets the keys back on leaving.
  ComicMode(QWidget* ClientArea, QWidget* List, QMenu* ViewMenu, DialogService& Dialogs, PasswordMemory& Passwords);

  // The memory ceiling to read with (after asking, where the archive needs
  // more than the default), the library the window's component loads, and
  // the model row the list's cursor is on (-1: none); set by the window.
  std::function<uint32_t()> PrepareMemory;
  std::function<std::string()> LibraryName;
  std::function<std::string()> NameEncoding;  // the window component's code page of 8-bit names
  std::function<int()> CurrentRow;

  // A listing ended well: whether and which pages the archive has.
  void ArchiveListed(const QString& Path, const FileListModel& Model);
  // Another archive is being opened: the reader closes.
  void ArchiveClosed();
  // Whether the window's commands can run now (no operation running).
  void SetCommandsReady(bool Ready);

  bool Active() const;
  bool FullScreen() const { return FFullScreen; }
  // The reader takes the whole screen (On) or the window's client area again.
  void SetFullScreen(bool On);
  // Enters comic mode at the list's current row when it is a page, else at
  // the first page.
  void Enter();
  void Leave();

  ComicReader* Reader() const { return FReader; }
  QAction* ReadAction() const { return FRead; }
  QAction* FullScreenAction() const { return FFullScreenAction; }

 private:
  void ShowChoices();

  QWidget* FList;
  ComicReader* FReader;
  QAction* FRead;
  QAction* FFitWidth;
  QAction* FFitPage;
  QAction* FTwoPages;
  QAction* FFullScreenAction;
  bool FFullScreen = false;
  QList<QWidget*> FHiddenBars;  // the window's bars that full screen hid
  QString FArchive;
  const FileListModel* FModel = nullptr;  // the listed archive's rows
  // Its page rows, in reading order once it was read as a comic.
  std::vector<int> FPageRows;
  bool FInReadingOrder = false;
  bool FReady = false;
};
