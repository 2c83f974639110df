/*
 * Adds the comic entries to the View menu and switches the window between its list and the reader.
 * ArchiveListed picks the rows that are pages, Enter puts them in reading order and opens the
 * reader on them, and Leave closes it and returns the focus to the list. The read action is
 * enabled only while pages exist and commands can run. Whether the mode is active is not stored
 * but read from the reader's hidden state.
 */
#include "ComicMode.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

#include "ComicPages.h"
#include "FileListModel.h"
#include "ImageSuffixes.h"
#include "MemoryCeiling.h"
#include "PasswordMemory.h"

ComicMode::ComicMode(QWidget* ClientArea, QWidget* List, QMenu* ViewMenu, DialogService& Dialogs,
                     PasswordMemory& Passwords)
    : QObject(ClientArea), FList(List), FReader(new ComicReader(Dialogs, ClientArea)) {
  // Both callbacks hold the caller's password memory by reference, so it has to outlive the
  // reader's use of them.
  FReader->Passwords = [&Passwords] { return Passwords.Kept(); };
  FReader->KeepPassword = [&Passwords](const std::string& Password) { Passwords.Keep(Password); };

  ViewMenu->addSeparator();
  FRead = ViewMenu->addAction(QStringLiteral("Read as Comic"));
  FRead->setObjectName(QStringLiteral("ReadAsComicMenuItem"));
  FRead->setEnabled(false);
  // The group makes the two fits exclude each other. Two Pages stays outside it, since it combines
  // with either fit.
  auto* fits = new QActionGroup(this);
  FFitWidth = ViewMenu->addAction(QStringLiteral("Fit to Width"));
  FFitWidth->setObjectName(QStringLiteral("FitToWidthMenuItem"));
  FFitPage = ViewMenu->addAction(QStringLiteral("Fit to Page"));
  FFitPage->setObjectName(QStringLiteral("FitToPageMenuItem"));
  FTwoPages = ViewMenu->addAction(QStringLiteral("Two Pages"));
  FTwoPages->setObjectName(QStringLiteral("TwoPagesMenuItem"));
  for (QAction* choice : {FFitWidth, FFitPage, FTwoPages}) choice->setCheckable(true);
  fits->addAction(FFitWidth);
  fits->addAction(FFitPage);
  FFullScreenAction = ViewMenu->addAction(QStringLiteral("Full Screen"));
  FFullScreenAction->setObjectName(QStringLiteral("FullScreenMenuItem"));
  FFullScreenAction->setCheckable(true);
  FFullScreenAction->setShortcut(QKeySequence(Qt::Key_F11));
  FFullScreenAction->setEnabled(false);
  // Also on the reader, so F11 works while full screen hides the menu bar.
  FReader->addAction(FFullScreenAction);
  ShowChoices();

  connect(FRead, &QAction::triggered, this, &ComicMode::Enter);
  connect(FFitWidth, &QAction::triggered, this, [this] { FReader->SetFit(PageFit::Width); });
  connect(FFitPage, &QAction::triggered, this, [this] { FReader->SetFit(PageFit::Page); });
  connect(FTwoPages, &QAction::triggered, this, [this](bool On) { FReader->SetTwoPages(On); });
  connect(FReader, &ComicReader::LayoutChanged, this, &ComicMode::ShowChoices);
  connect(FFullScreenAction, &QAction::triggered, this, &ComicMode::SetFullScreen);
  // Leaving goes in two steps: the first request ends full screen and keeps the reader open, the
  // next one returns to the list.
  connect(FReader, &ComicReader::LeaveRequested, this, [this] {
    if (FFullScreen)
      SetFullScreen(false);
    else
      Leave();
  });
}

void ComicMode::SetFullScreen(bool On) {
  On = On && Active();
  // Triggering a checkable action has already flipped its mark. Setting it before the early return
  // puts the mark back when full screen was refused because the reader is not active.
  FFullScreenAction->setChecked(On);
  if (On == FFullScreen) return;
  FFullScreen = On;
  QWidget* window = FReader->window();
  if (On) {
    FHiddenBars.clear();
    for (QWidget* bar : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if ((qobject_cast<QMenuBar*>(bar) || qobject_cast<QToolBar*>(bar) || qobject_cast<QStatusBar*>(bar)) &&
          bar->isVisible()) {
        FHiddenBars << bar;
        bar->hide();
      }
    // Only the full screen bit is changed, so a maximized window is still maximized afterwards.
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
  } else {
    for (QWidget* bar : FHiddenBars) bar->show();
    FHiddenBars.clear();
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
  }
  FReader->setFocus(Qt::OtherFocusReason);
}

// The reader holds the actual choices and the menu marks follow it. setChecked does not emit
// triggered, so this cannot call back into the reader.
void ComicMode::ShowChoices() {
  FFitWidth->setChecked(FReader->Fit() == PageFit::Width);
  FFitPage->setChecked(FReader->Fit() == PageFit::Page);
  FTwoPages->setChecked(FReader->TwoPages());
}

namespace {

// The rows as the page choice sees them: views of the model's names, valid
// until its rows change.
std::vector<ComicEntry> EntriesOf(const FileListModel& Model) {
  std::vector<ComicEntry> entries;
  const int rows = Model.rowCount();
  entries.reserve(static_cast<size_t>(rows));
  for (int row = 0; row < rows; ++row)
    entries.push_back({Model.FileNameView(row), Model.IsFolder(row), Model.IsLink(row)});
  return entries;
}

}  // namespace

void ComicMode::ArchiveListed(const QString& Path, const FileListModel& Model) {
  FArchive = Path;
  FModel = &Model;
  FPageRows = ComicPages(Path, EntriesOf(Model), PageImageSuffixes());
  // Sorting is left to the first Enter, so an archive that is never read as a comic does not pay
  // for it.
  FInReadingOrder = false;
  FRead->setEnabled(FReady && !FPageRows.empty());
}

void ComicMode::ArchiveClosed() {
  Leave();
  // Leave returns early when the reader is not showing, so the reader is closed here in that case
  // too.
  FReader->Close();
  FArchive.clear();
  // The pointer and the row numbers belong to the old listing and are dropped together; Enter does
  // nothing until the next one.
  FModel = nullptr;
  FPageRows.clear();
  FRead->setEnabled(false);
}

void ComicMode::SetCommandsReady(bool Ready) {
  FReady = Ready;
  FRead->setEnabled(FReady && !FPageRows.empty());
}

// Unlike isVisible, this stays true while the window around the reader is itself hidden.
bool ComicMode::Active() const { return !FReader->isHidden(); }

void ComicMode::Enter() {
  if (Active() || FPageRows.empty() || FModel == nullptr) return;
  // Sorted once per listing; entering again reuses the order.
  if (!FInReadingOrder) {
    PutInReadingOrder(FPageRows, EntriesOf(*FModel));
    FInReadingOrder = true;
  }
  std::vector<ComicReader::Page> pages;
  pages.reserve(FPageRows.size());
  for (int row : FPageRows) pages.push_back({FModel->FileNameW(row), FModel->UnCompressedSize(row)});
  // The window's callbacks may be unset, and each then has a fallback: the default ceiling, no
  // current row, or an empty name.
  const uint32_t ceiling = PrepareMemory ? PrepareMemory() : kDefaultMaxMemoryMiB;
  const int row = CurrentRow ? CurrentRow() : -1;
  const auto at = std::find(FPageRows.begin(), FPageRows.end(), row);
  // The start is a position among the pages, not a model row. With page rows 4, 2, 7 and the
  // cursor on row 2 it is 1; a row that is no page, or -1, gives 0. The search must follow the
  // sorting, which moves these positions.
  const int start = at == FPageRows.end() ? 0 : static_cast<int>(at - FPageRows.begin());
  FReader->show();
  FReader->raise();
  FFullScreenAction->setEnabled(true);
  FReader->setFocus(Qt::OtherFocusReason);
  FReader->Open(FArchive, ceiling, LibraryName ? LibraryName() : std::string(), std::move(pages), start,
                NameEncoding ? NameEncoding() : std::string());
}

void ComicMode::Leave() {
  if (!Active()) return;
  // Done while the reader is still showing, so the window has its bars and normal state back
  // before the list reappears.
  SetFullScreen(false);
  // The pages stop loading and their memory goes; the list is as it was.
  FReader->Close();
  FReader->hide();
  FFullScreenAction->setEnabled(false);
  FList->setFocus(Qt::OtherFocusReason);
}
