/*
 * Takes each page from the archive to the screen: RequestPages starts the reads, PageLoaded hands
 * the bytes to the decoder, PageDecoded puts the image in the cache and Refresh shows it. A page
 * that is decoded or fails leads back to RequestPages, which is how reading ahead gets started. A
 * page's state is not stored but worked out from the maps and sets that hold its index, so these
 * must be kept in step with each other. Close empties them and starts a new generation.
 */
#include "ComicReader.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string.h>

#include "DialogService.h"
#include "ErrorText.h"
#include "PageDecoder.h"
#include "VisibleName.h"
#include "WindowWords.h"

namespace {

const QString kFitKey = QStringLiteral("Comic/Fit");
const QString kTwoPagesKey = QStringLiteral("Comic/TwoPages");

// The generation goes in the high 32 bits and the page in the low ones: generation 3, page 5 gives
// 0x300000005, which PageDecoded splits again.
quint64 TagOf(quint64 Generation, int Page) { return (Generation << 32) | quint32(Page); }

QString NameOf(const ComicReader::Page& Page) {
  const QString name = QString::fromStdU16String(Page.Name);
  return VisibleName(name.mid(name.lastIndexOf(u'/') + 1));
}

void Wipe(std::string& Text) {
  // A plain memset just before the text is dropped may be optimised away; explicit_bzero is not.
  // It has to come before clear(), which sets the size to 0.
  if (!Text.empty()) ::explicit_bzero(Text.data(), Text.size());
  Text.clear();
}

}  // namespace

ComicReader::ComicReader(DialogService& Dialogs, QWidget* Parent)
    : QWidget(Parent),
      FDialogs(Dialogs),
      FLoader(new EntryLoader(this)),
      FDecoder(new PageDecoder(this)),
      FCanvas(new PageCanvas(this)) {
  setObjectName(QStringLiteral("ComicReader"));
  setFocusPolicy(Qt::StrongFocus);
  hide();

  FCounter = new QLabel(this);
  FCounter->setObjectName(QStringLiteral("ComicCounter"));
  FCounter->setStyleSheet(
      QStringLiteral("QLabel { background: rgba(0, 0, 0, 160); color: white; padding: 3px 8px; border-radius: 4px; }"));

  FLoadingPanel = new QWidget(this);
  FLoadingPanel->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(FLoadingPanel);
  FLoadingLabel = new QLabel(tr("Loading…"), FLoadingPanel);
  FLoadingLabel->setAlignment(Qt::AlignCenter);
  FLoadingBar = new QProgressBar(FLoadingPanel);
  FLoadingBar->setRange(0, 100);
  FLoadingBar->setTextVisible(false);
  layout->addWidget(FLoadingLabel);
  layout->addWidget(FLoadingBar);
  FLoadingPanel->hide();

  const QSettings settings;
  // Any value but "width", a missing one included, means the whole page. The canvas holds its own
  // copy of the fit and has to be told.
  FFit = settings.value(kFitKey).toString() == QLatin1String("width") ? PageFit::Width : PageFit::Page;
  FTwoPages = settings.value(kTwoPagesKey, false).toBool();
  FCanvas->SetFit(FFit);

  connect(FLoader, &EntryLoader::Loaded, this, &ComicReader::PageLoaded);
  connect(FLoader, &EntryLoader::Progress, this, &ComicReader::PageProgress);
  connect(FDecoder, &PageDecoder::Decoded, this, &ComicReader::PageDecoded);
  // A child gets no event of its own when its parent changes size, so eventFilter watches for it.
  // Parent must not be null.
  Parent->installEventFilter(this);
  setGeometry(Parent->rect());
}

ComicReader::~ComicReader() {
  // The decoder and the loader stop and wait for their threads as they go
  // (children, deleted after this).
  FLoader->CancelAll();
  FDecoder->Clear();
}

bool ComicReader::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == parent() && Event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(Watched, Event);
}

void ComicReader::resizeEvent(QResizeEvent* Event) {
  FCanvas->setGeometry(rect());
  PlaceOverlays();
  QWidget::resizeEvent(Event);
}

void ComicReader::PlaceOverlays() {
  FCounter->adjustSize();
  FCounter->move(width() - FCounter->width() - 8, height() - FCounter->height() - 8);
  // At most 260 wide: in a reader 200 wide the panel gets 184, which leaves 8 on each side.
  const QSize panel(std::min(width() - 16, 260), FLoadingPanel->sizeHint().height());
  FLoadingPanel->setGeometry((width() - panel.width()) / 2, (height() - panel.height()) / 2, panel.width(),
                             panel.height());
}

void ComicReader::Open(const QString& Archive, uint32_t MaxMemoryMiB, const std::string& DllName,
                       std::vector<Page> Pages, int StartPage, const std::string& NameEncoding) {
  // The maps and sets are keyed by page index, and an old index would mean another page in the new
  // archive, so they are emptied before FPages changes.
  Close();
  FPages = std::move(Pages);
  FLoader->SetArchive(Archive, MaxMemoryMiB, DllName, NameEncoding);
  // Spreads() counts FPages, so the pages must be in place by now.
  FStart = Spreads().StartOf(StartPage);
  Refresh();
  RequestPages();
}

void ComicReader::Close() {
  // A decode that has finished may still have its signal queued; its tag carries the old
  // generation, and PageDecoded drops it.
  ++FGeneration;
  FLoader->CancelAll();
  FDecoder->Clear();
  FReading.clear();
  FTickets.clear();
  FDecoding.clear();
  FFailed.clear();
  FPercent.clear();
  FLocked.clear();
  FNoRoom.clear();
  FCache.Clear();
  FPages.clear();
  FPasswordDeclined = false;
  FPasswordTyped = false;
  FStart = 0;
  FCanvas->ShowSlots({});
}

ComicReader::PageState ComicReader::State(int PageIndex) const {
  // A page the cache has dropped falls back to Waiting and is read again when wanted. Locked pages
  // and those without room also count as Waiting, which is why RequestPages tests for them
  // separately.
  if (FCache.Find(PageIndex) != nullptr) return PageState::Ready;
  if (FFailed.count(PageIndex) != 0) return PageState::Failed;
  if (FTickets.count(PageIndex) != 0 || FDecoding.count(PageIndex) != 0) return PageState::Loading;
  return PageState::Waiting;
}

QString ComicReader::PageText(int PageIndex) const {
  switch (State(PageIndex)) {
    case PageState::Ready: return QString();
    case PageState::Failed: return FFailed.at(PageIndex);
    default: return tr("Loading…");
  }
}

QString ComicReader::CounterText() const { return FPages.empty() ? QString() : Spreads().Counter(FStart); }

// isHidden() tells the panel's own state; isVisible() would also be false whenever the reader
// itself is hidden.
bool ComicReader::LoadingShown() const { return !FLoadingPanel->isHidden(); }

void ComicReader::GoTo(int PageIndex) {
  if (FPages.empty()) return;
  const int start = Spreads().StartOf(PageIndex);
  if (start == FStart) return;
  FStart = start;
  // Moving changes which pages are near, so those that found no room may be tried again.
  FNoRoom.clear();
  Refresh();
  RequestPages();
}

void ComicReader::SetFit(PageFit Fit) {
  if (Fit != FFit) {
    FFit = Fit;
    FCanvas->SetFit(Fit);
    QSettings().setValue(kFitKey, Fit == PageFit::Width ? QStringLiteral("width") : QStringLiteral("page"));
  }
  // Sent even when the fit stays the same, so a listener hears of every call.
  emit LayoutChanged();
}

void ComicReader::SetTwoPages(bool On) {
  if (On != FTwoPages) {
    FTwoPages = On;
    QSettings().setValue(kTwoPagesKey, On);
    if (!FPages.empty()) {
      // Spreads begin at other pages once the mode changes, so FStart is moved to the start of the
      // spread that now holds it.
      FStart = Spreads().StartOf(FStart);
      Refresh();
      RequestPages();
    }
  }
  emit LayoutChanged();
}

void ComicReader::keyPressEvent(QKeyEvent* Event) {
  const PageSpreads spreads = Spreads();
  // Never 0: a reader less than 10 high would otherwise call Scroll(0), which returns false and
  // would turn the page.
  const int step = std::max(1, height() / 10);
  const bool shift = Event->modifiers() & Qt::ShiftModifier;
  switch (Event->key()) {
    case Qt::Key_Escape: emit LeaveRequested(); return;
    case Qt::Key_Right:
    case Qt::Key_PageDown: GoTo(spreads.Next(FStart)); return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace: GoTo(spreads.Previous(FStart)); return;
    case Qt::Key_Home: GoTo(0); return;
    case Qt::Key_End: GoTo(spreads.Last()); return;
    case Qt::Key_Space:
      // A page taller than the window is read down to its end first.
      if (shift) {
        // Scroll returns false only when the view cannot move, and then the page is turned. At a
        // height of 600 the view moves by 540, so a tenth of it stays in sight.
        if (!FCanvas->Scroll(-height() * 9 / 10)) GoTo(spreads.Previous(FStart));
      } else if (!FCanvas->Scroll(height() * 9 / 10)) {
        GoTo(spreads.Next(FStart));
      }
      return;
    case Qt::Key_Down:
      if (!FCanvas->Scroll(step)) GoTo(spreads.Next(FStart));
      return;
    case Qt::Key_Up:
      if (!FCanvas->Scroll(-step)) GoTo(spreads.Previous(FStart));
      return;
    case Qt::Key_W: SetFit(PageFit::Width); return;
    case Qt::Key_F: SetFit(PageFit::Page); return;
    case Qt::Key_D: SetTwoPages(!FTwoPages); return;
    default: QWidget::keyPressEvent(Event);
  }
}

void ComicReader::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || FPages.empty()) return QWidget::mousePressEvent(Event);
  const PageSpreads spreads = Spreads();
  GoTo(Event->position().x() >= width() / 2 ? spreads.Next(FStart) : spreads.Previous(FStart));
}

void ComicReader::Refresh() {
  const PageSpreads spreads = Spreads();
  std::vector<PageCanvas::Slot> pageSlots;
  int loading = -1;
  if (!FPages.empty()) {
    const int length = spreads.Length(FStart);
    // Comes before the lookups because SetCurrent may drop pages, and a pointer from Find would
    // not survive that.
    FCache.SetCurrent(FStart, length);
    for (int page = FStart; page < FStart + length; ++page) {
      const QImage* image = FCache.Find(page);
      // QImage shares its pixels, so this copy is cheap and stays valid when the cache drops the
      // page.
      pageSlots.push_back({image != nullptr ? *image : QImage(), PageText(page)});
      // The loading panel names the first page of the spread that has neither an image nor an
      // error.
      if (image == nullptr && FFailed.count(page) == 0 && loading < 0) loading = page;
    }
  }
  FCanvas->ShowSlots(std::move(pageSlots));
  FCounter->setText(CounterText());
  FCounter->setToolTip(FPages.empty() ? QString() : NameOf(FPages[FStart]));
  FCounter->setVisible(!FPages.empty());
  if (loading >= 0) {
    auto percent = FPercent.find(loading);
    FLoadingBar->setValue(percent == FPercent.end() ? 0 : percent->second);
    FLoadingLabel->setText(tr("Loading…") + u'\n' + NameOf(FPages[loading]));
    FLoadingPanel->show();
    FLoadingPanel->raise();
  } else {
    FLoadingPanel->hide();
  }
  FCounter->raise();
  // Done last, as the counter's size depends on the text just set.
  PlaceOverlays();
}

// May be called at any time: pages being read, being decoded, ready or failed are not asked for
// twice.
void ComicReader::RequestPages() {
  if (FPages.empty()) return;
  const PageSpreads spreads = Spreads();
  std::vector<int> wanted;
  for (int page = FStart; page < FStart + spreads.Length(FStart); ++page) wanted.push_back(page);
  // A failed page counts as done, or one broken page would hold up reading ahead for as long as it
  // is on screen.
  const bool shownDone = std::all_of(wanted.begin(), wanted.end(), [&](int page) {
    const PageState state = State(page);
    return state == PageState::Ready || state == PageState::Failed;
  });
  // The next spread is read once the one on screen shows, so it never
  // waits behind pages read ahead.
  const int next = spreads.Next(FStart);
  if (shownDone && next != FStart)
    for (int page = next; page < next + spreads.Length(next); ++page) wanted.push_back(page);
  // Reads of pages left behind stop (a jump far ahead need not wait for them).
  for (auto it = FTickets.begin(); it != FTickets.end();) {
    if (std::find(wanted.begin(), wanted.end(), it->first) == wanted.end()) {
      FLoader->Cancel(it->second);
      // With the ticket gone from both maps, a signal still sent for it is ignored by PageLoaded
      // and PageProgress. Pages already being decoded are left to finish and are offered to the
      // cache.
      FReading.remove(it->second);
      FPercent.erase(it->first);
      it = FTickets.erase(it);
    } else {
      ++it;
    }
  }
  // Locked pages wait for a password and pages without room for a move. Without the FNoRoom test
  // such a page would be read, decoded and dropped over and over, since PageDecoded calls this
  // method again.
  for (int page : wanted)
    if (State(page) == PageState::Waiting && FLocked.count(page) == 0 && FNoRoom.count(page) == 0) Request(page);
}

void ComicReader::Request(int PageIndex) {
  EntryLoader::Request request;
  request.EntryName = FPages[PageIndex].Name;
  request.ListedSize = FPages[PageIndex].Size;
  request.MaxBytes = kMaxPageBytes;
  if (Passwords) request.Passwords = Passwords();
  const EntryLoader::Ticket ticket = FLoader->Load(request);
  // Overwrites the copies held here instead of just freeing them. Load must have taken what it
  // needs by now, as the request ends with this method.
  for (std::string& password : request.Passwords) Wipe(password);
  // The two maps mirror each other: by page to cancel a read, by ticket to tell which page a
  // signal is for.
  FTickets[PageIndex] = ticket;
  FReading.insert(ticket, PageIndex);
}

void ComicReader::PageProgress(EntryLoader::Ticket Which, quint64 Done, quint64 Total) {
  auto found = FReading.constFind(Which);
  // An unknown ticket belongs to a cancelled read; a Total of 0 would divide by zero below.
  if (found == FReading.constEnd() || Total == 0) return;
  const int percent = int(std::min<quint64>(100, Done * 100 / Total));
  FPercent[found.value()] = percent;
  if (!FLoadingPanel->isHidden()) {
    const int shownEnd = FStart + Spreads().Length(FStart);
    if (found.value() >= FStart && found.value() < shownEnd) FLoadingBar->setValue(percent);
  }
}

void ComicReader::PageLoaded(EntryLoader::Ticket Which, const EntryReadResult& Result) {
  auto found = FReading.find(Which);
  if (found == FReading.end()) return;
  const int page = found.value();
  // Done for every status: a ticket left behind would keep the page at Loading, and it would not
  // be asked for again.
  FReading.erase(found);
  FTickets.erase(page);
  FPercent.erase(page);
  const QString name = NameOf(FPages[page]);
  switch (Result.Status) {
    case EntryReadStatus::Read:
      FDecoding.insert(page);
      FDecoder->Decode(TagOf(FGeneration, page), QByteArray::fromStdString(Result.Data));
      return;
    case EntryReadStatus::Truncated:
      Fail(page, tr("%1\nThis page is larger than %2 MiB and is not shown.")
                     .arg(name)
                     .arg(kMaxPageBytes >> 20));
      return;
    case EntryReadStatus::NeedsPassword:
      // Several pages may end up here before the prompt opens. They gather in FLocked for one
      // answer, and FAsking keeps a second timer from being started meanwhile.
      FLocked.insert(page);
      if (FPasswordDeclined) {
        Fail(page, name + u'\n' + tr("This page is encrypted and no password was given."));
      } else if (!FAsking) {
        // Asked outside the loader's signal, so the prompt's own event loop
        // does not run inside it.
        FAsking = true;
        QTimer::singleShot(0, this, &ComicReader::AskPassword);
      }
      return;
    // Neither an error nor a new request: the page is Waiting again until RequestPages next runs.
    case EntryReadStatus::Stopped: return;
    case EntryReadStatus::Failed: {
      const std::string cause = Result.ErrorCode != 0 ? textformat::ErrorCodeText(Result.ErrorCode, WindowWords)
                                                      : tr("the data does not match its size").toStdString();
      Fail(page, tr("%1\nThis page could not be read from the archive: %2.")
                     .arg(name, QString::fromStdString(cause)));
      return;
    }
  }
}

void ComicReader::PageDecoded(quint64 Tag, const QImage& Image, const QString& Error) {
  if ((Tag >> 32) != FGeneration) return;
  const int page = int(Tag & 0xffffffffu);
  if (FDecoding.erase(page) == 0) return;
  if (Image.isNull()) {
    Fail(page, tr("%1\nThis page is not an image that can be shown (%2).").arg(NameOf(FPages[page]), Error));
    return;
  }
  // A page read ahead that finds no room stays unread until the reader moves.
  if (!FCache.Put(page, Image)) FNoRoom.insert(page);
  const PageSpreads spreads = Spreads();
  // Only for a page on screen: ShowSlots goes back to the top, so a page read ahead would
  // otherwise throw the reader out of the place reached by scrolling.
  if (page >= FStart && page < FStart + spreads.Length(FStart)) Refresh();
  RequestPages();
}

void ComicReader::Fail(int PageIndex, const QString& Why) {
  // Set before the calls below, which both look at it. The entry stays until Close, so a failed
  // page is not tried again.
  FFailed[PageIndex] = Why;
  if (PageIndex >= FStart && PageIndex < FStart + Spreads().Length(FStart)) Refresh();
  RequestPages();
}

void ComicReader::AskPassword() {
  FAsking = false;
  // Close may have emptied FLocked between the timer's start and this call.
  if (FLocked.empty() || FPasswordDeclined) return;
  const QString name = NameOf(FPages[*FLocked.begin()]);
  QString typed;
  const QString prompt = FPasswordTyped ? name + u'\n' + tr("The last password was wrong.") : name;
  const bool given = FDialogs.inputBox(tr("Password required for %1").arg(name), prompt, typed, true);
  // The page keys work only while the reader has the focus, which the dialog may have taken.
  setFocus(Qt::OtherFocusReason);
  QByteArray bytes = given ? typed.toUtf8() : QByteArray();
  std::string password(bytes.constData(), static_cast<size_t>(bytes.size()));
  // toUtf8 made a second buffer, so both it and the typed text are overwritten.
  bytes.fill('\0');
  typed.fill(QChar(u'\0'));
  const std::set<int> locked = std::move(FLocked);
  // A moved-from set is not certain to be empty, and a page left in it would be skipped by
  // RequestPages.
  FLocked.clear();
  if (given && !password.empty()) {
    FPasswordTyped = true;
    // Must come before RequestPages, because Request takes its list from Passwords. If the
    // password does not fit, the page comes back as NeedsPassword and the prompt opens again.
    if (KeepPassword) KeepPassword(password);
    Wipe(password);
    RequestPages();
    return;
  }
  // An empty password counts as a refusal too. It holds until Close: pages found locked later fail
  // in PageLoaded without a prompt.
  FPasswordDeclined = true;
  for (int page : locked)
    Fail(page, NameOf(FPages[page]) + u'\n' + tr("This page is encrypted and no password was given."));
}
