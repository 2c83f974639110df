#include "NestedArchives.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "EntryReader.h"
#include "FileListModel.h"
#include "FolderPathBar.h"
#include "RAR.h"
#include "WindowTitle.h"

namespace {

// The signatures of both format families and of the oldest one.
bool IsRarSignature(const QByteArray& Start) {
  return Start.startsWith(QByteArrayLiteral("Rar!\x1a\x07")) || Start.startsWith(QByteArrayLiteral("RE~^"));
}

}  // namespace

NestedArchives::NestedArchives(QWidget& Window, TRAR*& Component, const FileListModel& Rows, FolderPathBar& Bar,
                               Hooks Given)
    : QObject(&Window), FWindow(Window), FComponent(Component), FRows(Rows), FBar(Bar), FHooks(std::move(Given)) {
  FBackKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &Window);
  FBackKey->setContext(Qt::WindowShortcut);
  connect(FBackKey, &QShortcut::activated, this, [this] { Back(); });
  connect(&Bar, &FolderPathBar::OuterArchiveChosen, this, &NestedArchives::BackTo);
  Bar.installEventFilter(this);
  FBackKey->setEnabled(Bar.isHidden());
}

NestedArchives::~NestedArchives() = default;

bool NestedArchives::OpenIfArchive(int SourceRow) {
  if (!FHooks.Idle() || !IsRarSignature(FirstBytes(SourceRow))) return false;
  const QString staged = FHooks.Stage(SourceRow);
  if (staged.isEmpty()) return true;  // the extraction told why
  Level level;
  level.Outer = Current();
  level.Dir = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("quillfen-inner-XXXXXX")));
  if (!level.Dir->isValid()) return false;
  level.Inner = level.Dir->filePath(QFileInfo(staged).fileName());
  // The private folder is emptied when another archive is listed: the inner
  // archive moves out of it first (or is copied, across file systems).
  if (!QFile::rename(staged, level.Inner) && !QFile::copy(staged, level.Inner)) return false;
  FLevels.push_back(std::move(level));
  FListing = true;
  const bool listed = FHooks.List(FLevels.back().Inner);
  FListing = false;
  if (!listed) {
    // The window read the outer archive again; the level is not entered.
    FLevels.pop_back();
    return true;
  }
  ShowLevels();
  return true;
}

bool NestedArchives::Back() {
  if (FLevels.empty()) return false;
  // The level goes first; its copy of the inner archive with it once the
  // outer one is listed (the window lets go of the file then).
  Level left = std::move(FLevels.back());
  FLevels.pop_back();
  FListing = true;
  FHooks.List(left.Outer);
  FListing = false;
  ShowLevels();
  return true;
}

void NestedArchives::Forget() {
  if (FLevels.empty()) return;
  FLevels.clear();
  ShowLevels();
}

bool NestedArchives::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FBar && (Event->type() == QEvent::ShowToParent || Event->type() == QEvent::HideToParent))
    FBackKey->setEnabled(FBar.isHidden());
  return QObject::eventFilter(Watched, Event);
}

void NestedArchives::BackTo(int Depth) {
  while (this->Depth() > Depth && Back()) {
  }
}

QByteArray NestedArchives::FirstBytes(int SourceRow) const {
  if (SourceRow < 0 || SourceRow >= FRows.EntryRows() || FRows.IsFolder(SourceRow) || FRows.IsLink(SourceRow) ||
      FRows.IsEncrypted(SourceRow))
    return QByteArray();
  EntryReadRequest request;
  request.EntryName = FRows.FileNameW(SourceRow);
  request.ListedSize = FRows.UnCompressedSize(SourceRow);
  request.MaxBytes = 8;
  return QByteArray::fromStdString(ReadEntry(*FComponent, request).Data);
}

QString NestedArchives::Current() const {
  return QString::fromStdString(FComponent->ArchiveInformation()->FileName());
}

void NestedArchives::ShowLevels() {
  QStringList names;
  names << QFileInfo(FLevels.empty() ? Current() : FLevels.front().Outer).fileName();
  for (const Level& level : FLevels) names << QFileInfo(level.Inner).fileName();
  FWindow.setWindowTitle(ArchiveWindowTitle(names));
  FBar.SetOuterArchives(names.mid(0, names.size() - 1));
}
