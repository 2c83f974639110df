/*
 * Takes one entry from selection to display. Start shows facts at once for folders, links and
 * empty entries, or calls Request, whose read comes back through OnLoaded; Decode then hands the
 * bytes to FDecoder, and OnDecoded picks the page. OnLoaded can go round again through Request or
 * AskPassword until a password fits, and OnDecoded can ask for a second, larger read. Two values
 * keep late results out: FTicket for the loader, FGeneration for decodes and password prompts.
 */
#include "PreviewPane.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QStringDecoder>
#include <QFontDatabase>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <string.h>

#include <algorithm>

#include "DialogService.h"
#include "EntryFacts.h"
#include "ErrorText.h"
#include "FileListModel.h"
#include "ImageView.h"
#include "ListingText.h"
#include "PasswordMemory.h"
#include "PreviewContent.h"
#include "TextDecoding.h"
#include "VisibleName.h"
#include "unrar.h"
#include "WindowWords.h"

namespace preview {

namespace {

// While a command of the window runs, a password prompt is put off by this long at a time.
constexpr int kBusyRetryMs = 250;

// A compiler may drop a plain memset of bytes that are not read again; explicit_bzero is kept. The
// string ends up empty, which Request and AskPassword rely on.
void Wipe(std::string& Text) {
  if (!Text.empty()) ::explicit_bzero(Text.data(), Text.size());
  Text.clear();
}

// Without a slash lastIndexOf gives -1, so the whole path is returned; "docs/a.txt" gives "a.txt".
QString NamePart(const QString& Path) { return Path.mid(Path.lastIndexOf(u'/') + 1); }

QString SizeText(uint64_t Bytes) { return listingtext::SizeText(Bytes, QLocale::system()); }

}  // namespace

PreviewPane::PreviewPane(DialogService& Dialogs, PasswordMemory& Passwords, std::function<bool()> WindowBusy,
                         QWidget* Parent)
    : QWidget(Parent),
      FDialogs(Dialogs),
      FPasswords(Passwords),
      FWindowBusy(std::move(WindowBusy)),
      FLoader(new EntryLoader(this)) {
  setObjectName(QStringLiteral("PreviewPane"));

  FCaption = new QLabel(this);
  FCaption->setObjectName(QStringLiteral("PreviewCaption"));
  // Entry names come from the archive; as plain text, a name such as "<b>x</b>" is not read as
  // markup.
  FCaption->setTextFormat(Qt::PlainText);
  QFont bold = FCaption->font();
  bold.setBold(true);
  FCaption->setFont(bold);
  FEncoding = new QComboBox(this);
  FEncoding->setObjectName(QStringLiteral("PreviewEncoding"));
  FEncoding->setToolTip(tr("Encoding of the text"));
  FEncoding->addItem(tr("Automatic"), QByteArray());
  // A name the converter cannot decode is left out, so the list depends on the Qt in use.
  for (const char* name : {"UTF-8", "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
                           "IBM866", "KOI8-R", "ISO-8859-2", "ISO-8859-15", "Shift_JIS", "EUC-JP", "GB18030", "Big5",
                           "EUC-KR"})
    if (QStringDecoder(name).isValid()) FEncoding->addItem(QString::fromLatin1(name), QByteArray(name));
  FEncoding->hide();
  // The signal comes from a choice by the user, not from an index set in code. FBytes is decoded
  // again without another read; on other pages the choice waits for the next text.
  connect(FEncoding, &QComboBox::activated, this, [this] {
    if (!FBytes.isEmpty() && FPages->currentIndex() == static_cast<int>(Page::Text)) Decode();
  });
  FDetail = new QLabel(this);
  FDetail->setObjectName(QStringLiteral("PreviewDetail"));
  FDetail->setTextFormat(Qt::PlainText);
  for (QLabel* label : {FCaption, FDetail}) {
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }

  FPages = new QStackedWidget(this);
  FMessage = new QLabel(FPages);
  FMessage->setObjectName(QStringLiteral("PreviewFacts"));
  FMessage->setTextFormat(Qt::PlainText);
  FMessage->setWordWrap(true);
  FMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FMessage->setMargin(4);

  auto* progressPage = new QWidget(FPages);
  FProgressLabel = new QLabel(progressPage);
  FProgressLabel->setTextFormat(Qt::PlainText);
  FProgressLabel->setWordWrap(true);
  FProgressBar = new QProgressBar(progressPage);
  FProgressBar->setObjectName(QStringLiteral("PreviewProgress"));
  // The bar counts in int, so progress is given in thousandths, as OnProgress works it out, and
  // not in bytes.
  FProgressBar->setRange(0, 1000);
  FProgressBar->setTextVisible(false);
  auto* progressLayout = new QVBoxLayout(progressPage);
  progressLayout->addWidget(FProgressLabel);
  progressLayout->addWidget(FProgressBar);
  progressLayout->addStretch();

  FText = new QPlainTextEdit(FPages);
  FText->setObjectName(QStringLiteral("PreviewText"));
  FText->setReadOnly(true);
  FText->setUndoRedoEnabled(false);
  FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FImage = new ImageView(FPages);

  // In the order of Page.
  FPages->addWidget(FMessage);
  FPages->addWidget(progressPage);
  FPages->addWidget(FText);
  FPages->addWidget(FImage);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 0, 0);
  layout->addWidget(FCaption);
  auto* detailLine = new QHBoxLayout;
  detailLine->addWidget(FDetail, 1);
  detailLine->addWidget(FEncoding);
  layout->addLayout(detailLine);
  layout->addWidget(FPages, 1);

  connect(FLoader, &EntryLoader::Progress, this, &PreviewPane::OnProgress);
  connect(FLoader, &EntryLoader::Loaded, this, &PreviewPane::OnLoaded);
  ShowMessage(QString());
}

PreviewPane::~PreviewPane() {
  // A decode still running posts to this pane: wait for it (it is bounded).
  FDecoder.Stop();
  ForgetPasswords();
}

void PreviewPane::ForgetPasswords() {
  Wipe(FTyped);
  // Each string is overwritten before its vector is cleared, since clearing alone would leave the
  // characters in freed memory.
  for (std::string& password : FTriedPasswords) Wipe(password);
  FTriedPasswords.clear();
  for (std::string& password : FOffered) Wipe(password);
  FOffered.clear();
}

void PreviewPane::SetArchive(const QString& Path, uint32_t MaxMemoryMiB, const std::string& DllName,
                             const std::string& NameEncoding) {
  // With no ticket current, a result still on its way from the old archive fails the comparison in
  // OnProgress and OnLoaded.
  FTicket = 0;
  FArchive = Path;
  FLoader->SetArchive(Path, MaxMemoryMiB, DllName, NameEncoding);
  // The old entry has no meaning in the new archive; the pane waits for ShowSelection to give
  // another.
  FHasEntry = false;
  FSelectedRows = 0;
  FStale = true;
  if (isVisible()) Start();
}

void PreviewPane::ShowSelection(const FileListModel& Model, const QList<int>& Rows) {
  const bool hasEntry = Rows.size() == 1;
  // The same single entry, already started, is left alone, so a repeated notice does not restart
  // its read. FStale lets it through after the pane was hidden or the archive changed.
  if (hasEntry && FHasEntry && !FStale && Model.FileNameView(Rows[0]) == QStringView(FEntry.Name)) return;
  FSelectedRows = static_cast<int>(Rows.size());
  FHasEntry = hasEntry;
  if (hasEntry) {
    const int row = Rows[0];
    FEntry.Name = Model.FileNameW(row);
    FEntry.Size = Model.UnCompressedSize(row);
    FEntry.Kind = Model.IsFolder(row) ? Entry::Folder : Model.IsLink(row) ? Entry::Link : Entry::File;
    FEntry.Encrypted = Model.IsEncrypted(row);
    FEntry.Facts = EntryFacts(Model, row);
  }
  FStale = true;
  // A hidden pane only notes the selection; showEvent sees FStale and starts it.
  if (isVisible()) Start();
}

void PreviewPane::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (FStale) Start();
}

void PreviewPane::hideEvent(QHideEvent* Event) {
  QWidget::hideEvent(Event);
  // A minimised window keeps reading; a pane switched off stops.
  if (Event->spontaneous()) return;
  Cancel();
  // Cancel deals only with the loader. The new generation also drops a decode still running and a
  // password prompt that was put off.
  ++FGeneration;
  FStale = true;
}

QString PreviewPane::ShownName() const {
  return FHasEntry ? QString::fromStdU16String(FEntry.Name) : QString();
}

// Clearing FTicket matters as much as telling the loader: a result that still arrives then no
// longer matches.
void PreviewPane::Cancel() {
  if (FTicket != 0) FLoader->Cancel(FTicket);
  FTicket = 0;
}

// Restarts the pane for the current selection. The read, the generation, the passwords and the
// bytes of the previous entry are dropped before the new one is looked at; the chosen encoding
// stays.
void PreviewPane::Start() {
  Cancel();
  ++FGeneration;
  FStale = false;
  ForgetPasswords();
  SetDetail(QString());
  FEncoding->hide();
  FBytes.clear();
  if (FArchive.isEmpty() || !FHasEntry) {
    FCaption->clear();
    if (FArchive.isEmpty())
      ShowMessage(QString());
    else if (FSelectedRows == 0)
      ShowMessage(tr("Select an entry to preview it."));
    else
      ShowMessage(tr("%1 entries are selected.").arg(FSelectedRows));
    return;
  }
  FCaption->setText(VisibleName(QString::fromStdU16String(FEntry.Name)));
  // Only a file with bytes in it is read. Folders and links get no reason line, as their facts are
  // all there is to show.
  if (FEntry.Kind != Entry::File || FEntry.Size == 0) {
    ShowFacts(FEntry.Kind == Entry::File ? tr("There is no preview: the entry is empty.") : QString());
    Finish();
    return;
  }
  // Part of an image is no use, so one known by its suffix is asked for up to 64 MiB, and anything
  // else up to 1 MiB. An image under another name is noticed after decoding, in OnDecoded, and
  // read again.
  const bool image = HasImageSuffix(QString::fromStdU16String(FEntry.Name));
  if (image && FEntry.Size > kMaxEntryBytes) {
    ShowFacts(tr("The image is too large to preview (over %1).").arg(SizeText(kMaxEntryBytes)));
    Finish();
    return;
  }
  Request(image ? kMaxEntryBytes : kMaxTextBytes);
}

// The kept passwords less those that failed for this entry; when none is left, the user has to be
// asked.
std::vector<std::string> PreviewPane::UntriedPasswords() const {
  std::vector<std::string> passwords;
  for (const std::string& password : FPasswords.Kept())
    if (!Tried(password)) passwords.push_back(password);
  return passwords;
}

bool PreviewPane::Tried(const std::string& Password) const {
  return std::find(FTriedPasswords.begin(), FTriedPasswords.end(), Password) != FTriedPasswords.end();
}

void PreviewPane::MarkTried(const std::string& Password) {
  if (!Tried(Password)) FTriedPasswords.push_back(Password);
}

void PreviewPane::Request(uint64_t MaxBytes) {
  // Remembered so that a retry with another password asks for the same amount.
  FRequestedBytes = MaxBytes;
  EntryLoader::Request request;
  request.EntryName = FEntry.Name;
  request.ListedSize = FEntry.Size;
  request.MaxBytes = MaxBytes;
  // The typed password goes first and is skipped among the kept ones, so it is not offered twice:
  // with "b" typed and "a" and "b" kept, the order is "b", "a".
  if (!FTyped.empty()) request.Passwords.push_back(FTyped);
  for (std::string& password : UntriedPasswords())
    if (password != FTyped) request.Passwords.push_back(std::move(password));
  for (std::string& offered : FOffered) Wipe(offered);
  // Copied before the request's strings are wiped below; OnLoaded marks these as tried when none
  // of them fits.
  FOffered = request.Passwords;
  FTicket = FLoader->Load(request);
  for (std::string& password : request.Passwords) Wipe(password);
  FProgressLabel->setText(tr("Reading %1…").arg(VisibleName(NamePart(QString::fromStdU16String(FEntry.Name)))));
  FProgressBar->setValue(0);
  FPages->setCurrentIndex(static_cast<int>(Page::Progress));
}

void PreviewPane::OnProgress(EntryLoader::Ticket Which, quint64 Done, quint64 Total) {
  // A Total of 0 would divide by zero. Done is capped at Total so the bar stops at its end; 30 of
  // 40 gives 750.
  if (Which != FTicket || Total == 0) return;
  FProgressBar->setValue(static_cast<int>(std::min<quint64>(Done, Total) * 1000 / Total));
}

void PreviewPane::OnLoaded(EntryLoader::Ticket Which, const EntryReadResult& Result) {
  if (Which != FTicket) return;
  // Cleared before the switch, because Request may set a new ticket further down.
  FTicket = 0;
  switch (Result.Status) {
    case EntryReadStatus::Read:
    case EntryReadStatus::Truncated: {
      // Kept before FTyped is wiped: if OnDecoded then asks for the whole image, that request has
      // no typed password and draws on the kept ones.
      if (!Result.Password.empty()) KeepPassword(Result.Password);
      Wipe(FTyped);
      FBytesCut = Result.Status == EntryReadStatus::Truncated;
      // This constructor copies, so the bytes outlive Result and can be decoded again in another
      // encoding.
      FBytes = QByteArray(Result.Data.data(), static_cast<qsizetype>(Result.Data.size()));
      Decode();
      return;
    }
    case EntryReadStatus::NeedsPassword:
      // None of the offered passwords fitted. If none was offered, this is the first question, and
      // the prompt does not speak of a wrong password.
      for (const std::string& offered : FOffered) MarkTried(offered);
      AskPassword(!FOffered.empty());
      return;
    case EntryReadStatus::Failed:
      // Archives of the older kind cannot tell a wrong password from damage
      // until the checksum fails: another password is tried, or asked for.
      if (FEntry.Encrypted && !Result.Password.empty() && (Result.ErrorCode == ERAR_BAD_DATA || textformat::IsPasswordVerdict(Result.ErrorCode))) {
        // Only the password that was used is marked; the others offered have not been disproved.
        // Each round marks one more, so the kept ones run out and the user is asked.
        MarkTried(Result.Password);
        if (Result.Password == FTyped) Wipe(FTyped);
        if (!UntriedPasswords().empty())
          Request(FRequestedBytes);
        else
          AskPassword(true);
        return;
      }
      ShowFacts(tr("There is no preview: the entry could not be read (%1).")
                    .arg(QString::fromStdString(textformat::ErrorCodeText(Result.ErrorCode, WindowWords))));
      Finish();
      return;
    case EntryReadStatus::Stopped:
      return;
  }
}

void PreviewPane::Decode() {
  // The generation, the encodings and the bound are fetched here, before the job starts, because
  // widgets may only be used on the window's thread. Capturing FBytes shares its data and does not
  // copy it.
  const quint64 generation = FGeneration;
  const QByteArray eightBit = LocaleEightBitEncoding();
  FDecoder.Run([this, bytes = FBytes, cut = FBytesCut, generation, eightBit, bound = ScreenBound(),
                chosen = FEncoding->currentData().toByteArray()] {
    PreviewContent content = DecodeContent(bytes, cut, eightBit, bound, chosen);
    const auto size = static_cast<uint64_t>(bytes.size());
    // The queued call brings the result back to the pane's thread, with the generation it was
    // started for.
    QMetaObject::invokeMethod(
        this, [this, generation, content = std::move(content), size, cut] {
          OnDecoded(generation, content, size, cut);
        },
        Qt::QueuedConnection);
  });
}

void PreviewPane::OnDecoded(quint64 Generation, const PreviewContent& Content, uint64_t Bytes, bool Cut) {
  // Choosing an encoding does not change the generation, so two decodes of one entry can both
  // pass. Jobs run one after another, so the newer text arrives last and stays.
  if (Generation != FGeneration) return;
  switch (Content.What) {
    case PreviewContent::Kind::Image:
      FImage->SetImage(Content.Picture);
      SetDetail(tr("%1 × %2 pixels").arg(Content.Picture.width()).arg(Content.Picture.height()));
      FPages->setCurrentIndex(static_cast<int>(Page::Image));
      break;
    case PreviewContent::Kind::Text:
      FText->setPlainText(Content.Text);
      FEncoding->show();
      // Bytes is how much was read, FEntry.Size the size listed. The three-string arg fills the
      // markers in one pass, so a percent sign in one value is not taken for a marker.
      SetDetail(Cut ? tr("%1, the first %2 of %3")
                                 .arg(Content.Encoding, SizeText(Bytes), SizeText(FEntry.Size))
                           : Content.Encoding);
      FPages->setCurrentIndex(static_cast<int>(Page::Text));
      break;
    case PreviewContent::Kind::WholeImageNeeded:
      // The start of an image: all of it is needed.
      if (FEntry.Size > kMaxEntryBytes) {
        ShowFacts(tr("The image is too large to preview (over %1).").arg(SizeText(kMaxEntryBytes)));
        break;
      }
      // The listed size is within this limit, so the second read should not come back cut and ask
      // again. Returning without Finish holds Shown back until that read settles.
      Request(kMaxEntryBytes);
      return;
    case PreviewContent::Kind::Nothing:
      ShowFacts(tr("There is no preview for this entry."));
      break;
  }
  Finish();
}

void PreviewPane::AskPassword(bool LastWasWrong) {
  // Put off while the window is busy or another dialog is open, and tried again every 250 ms. A
  // new selection or hiding the pane changes the generation, which ends the retries.
  if ((FWindowBusy && FWindowBusy()) || QApplication::activeModalWidget() != nullptr) {
    const quint64 generation = FGeneration;
    QTimer::singleShot(kBusyRetryMs, this, [this, generation, LastWasWrong] {
      if (generation == FGeneration) AskPassword(LastWasWrong);
    });
    return;
  }
  const quint64 generation = FGeneration;
  const QString name = VisibleName(NamePart(QString::fromStdU16String(FEntry.Name)));
  QString password;
  const bool given = FDialogs.inputBox(tr("Password required for %1").arg(name),
                                       LastWasWrong ? name + u'\n' + tr("The last password was wrong.") : name,
                                       password, true);
  QByteArray typed = given ? password.toUtf8() : QByteArray();
  password.fill(QChar(u'\0'));
  // The selection may have changed while the dialog was open. The answer was meant for the earlier
  // entry, so it is wiped and not used on the current one.
  if (generation != FGeneration) {
    typed.fill('\0');
    return;
  }
  if (!given) {
    ShowFacts(tr("There is no preview: the entry is encrypted, and no password was given."));
    Finish();
    return;
  }
  Wipe(FTyped);
  FTyped.assign(typed.constData(), static_cast<size_t>(typed.size()));
  typed.fill('\0');
  // Typing a password again takes it off the tried list: a match is wiped to an empty string, and
  // the empty strings are then erased.
  for (std::string& tried : FTriedPasswords)
    if (tried == FTyped) Wipe(tried);
  std::erase(FTriedPasswords, std::string());
  Request(FRequestedBytes);
}

void PreviewPane::KeepPassword(const std::string& Password) { FPasswords.Keep(Password); }

void PreviewPane::SetDetail(const QString& Text) {
  FDetail->setText(Text);
  FDetail->setVisible(!Text.isEmpty());
}

void PreviewPane::ShowMessage(const QString& Text) {
  FMessage->setText(Text);
  FPages->setCurrentIndex(static_cast<int>(Page::Message));
}

void PreviewPane::ShowFacts(const QString& Why) {
  // The reason, if there is one, follows the facts after a blank line.
  ShowMessage(Why.isEmpty() ? FEntry.Facts : FEntry.Facts + QStringLiteral("\n\n") + Why);
}

void PreviewPane::Finish() { emit Shown(ShownName()); }

// Holds only while the constructor adds the pages in the order of Page.
PreviewPane::Page PreviewPane::ShownPage() const { return static_cast<Page>(FPages->currentIndex()); }

QString PreviewPane::ShownText() const {
  switch (ShownPage()) {
    case Page::Text: return FText->toPlainText();
    case Page::Progress: return FProgressLabel->text();
    case Page::Image: return QString();
    case Page::Message: return FMessage->text();
  }
  return QString();
}

QImage PreviewPane::ShownImage() const { return ShownPage() == Page::Image ? FImage->Image() : QImage(); }

// For a text this gives, for example, "a.txt (UTF-8)"; without a detail, only the name.
QString PreviewPane::Caption() const {
  const QString detail = FDetail->text();
  return detail.isEmpty() ? FCaption->text() : FCaption->text() + QStringLiteral(" (") + detail + u')';
}

}  // namespace preview
