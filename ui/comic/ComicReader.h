// The comic reader: the pages of an archive one (or two) at a time over the
// whole of its parent, with a page counter. Pages are read into memory by
// an EntryLoader and decoded by a PageDecoder, both off the window's
// thread; nothing is written to disk. The pages on screen are asked for
// first, the next ones once those show, and decoded pages near the current
// one stay in a PageCache. A page not ready yet shows "Loading…" with its
// progress; a page that cannot be shown says why, and reading goes on.
//
// Keys: Right, Page Down and Space go on (Space and Down first scroll a page
// fitted to the width), Left, Page Up and Backspace go back, Home and End
// go to the first and last page (a click on the right or left half of the
// reader goes on or back); W fits the width, F the whole page, D
// switches two pages side by side on and off; Esc asks to leave. The fit and
// the two-page choice are kept in the settings.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EntryLoader.h"
#include "PageCache.h"
#include "PageCanvas.h"
#include "PageSpreads.h"

class DialogService;
class PageDecoder;
class QLabel;
class QProgressBar;

class ComicReader : public QWidget {
  Q_OBJECT
 public:
  struct Page {
    std::u16string Name;  // stored name, as listed
    uint64_t Size = 0;    // listed unpacked size
  };
  enum class PageState { Waiting, Loading, Ready, Failed };

  // The most of one page's data that is read, and of decoded pages kept.
  static constexpr uint64_t kMaxPageBytes = 64ull << 20;
  static constexpr qsizetype kCacheBytes = qsizetype(256) << 20;

  // Follows the size of Parent, which it covers while shown.
  ComicReader(DialogService& Dialogs, QWidget* Parent);
  ~ComicReader() override;

  // The passwords kept for the archive (offered in turn), and where one the
  // user types here is kept.
  std::function<std::vector<std::string>()> Passwords;
  std::function<void(const std::string&)> KeepPassword;

  // Reads Pages of Archive through the library named DllName (empty: the
  // component's default), starting at StartPage; NameEncoding: the code page
  // of 8-bit names the pages were listed with (empty: automatic).
  void Open(const QString& Archive, uint32_t MaxMemoryMiB, const std::string& DllName, std::vector<Page> Pages,
            int StartPage, const std::string& NameEncoding = std::string());
  // Stops every read and forgets the pages.
  void Close();

  void GoTo(int PageIndex);
  void SetFit(PageFit Fit);
  void SetTwoPages(bool On);
  PageFit Fit() const { return FFit; }
  bool TwoPages() const { return FTwoPages; }

  int CurrentPage() const { return FStart; }
  int PageCount() const { return static_cast<int>(FPages.size()); }
  QString CounterText() const;
  PageState State(int PageIndex) const;
  // What the page shows instead of an image (empty while it is ready).
  QString PageText(int PageIndex) const;
  // For the tests and the status: the loading panel shows, and the canvas.
  bool LoadingShown() const;
  PageCanvas* Canvas() const { return FCanvas; }

 signals:
  void LeaveRequested();
  // The fit or the two-page choice changed (by key or by call).
  void LayoutChanged();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void PageLoaded(EntryLoader::Ticket Which, const EntryReadResult& Result);
  void PageProgress(EntryLoader::Ticket Which, quint64 Done, quint64 Total);
  void PageDecoded(quint64 Tag, const QImage& Image, const QString& Error);
  PageSpreads Spreads() const { return PageSpreads(PageCount(), FTwoPages); }
  // Asks for the pages on screen, then (once they are done) the next spread,
  // and cancels reads of pages no longer wanted.
  void RequestPages();
  void Request(int PageIndex);
  void Fail(int PageIndex, const QString& Why);
  void AskPassword();
  // Shows the spread's pages, the counter and the loading panel.
  void Refresh();
  void PlaceOverlays();

  DialogService& FDialogs;
  EntryLoader* FLoader;
  PageDecoder* FDecoder;
  PageCanvas* FCanvas;
  QLabel* FCounter;
  QWidget* FLoadingPanel;
  QLabel* FLoadingLabel;
  QProgressBar* FLoadingBar;

  std::vector<Page> FPages;
  int FStart = 0;
  PageFit FFit = PageFit::Page;
  bool FTwoPages = false;
  PageCache FCache{kCacheBytes};
  // Pages being read (by ticket and by page), being decoded, and failed.
  QHash<EntryLoader::Ticket, int> FReading;
  std::map<int, EntryLoader::Ticket> FTickets;
  std::set<int> FDecoding;
  std::map<int, QString> FFailed;
  std::map<int, int> FPercent;  // progress of pages being read
  // Pages that need a password none of the kept ones fits.
  std::set<int> FLocked;
  // Pages read ahead that the cache had no room for.
  std::set<int> FNoRoom;
  bool FPasswordDeclined = false;
  bool FPasswordTyped = false;
  bool FAsking = false;
  // Tells decodes of a previous Open from those of this one.
  quint64 FGeneration = 0;
};
