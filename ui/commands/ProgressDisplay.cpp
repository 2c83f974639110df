#include "ProgressDisplay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

#include "ProgressPercent.h"
#include "VisibleName.h"
#include "ListingText.h"

namespace {

QString SizeText(uint64_t Count) { return listingtext::SizeText(Count, QLocale::system()); }

// Sets a label's text cut to the room left in the panel, and sizes it to it.
void SetFitted(QLabel* Label, const QString& Text, const QWidget* Panel) {
  const int room = Panel->width() - Label->x() - Label->x();
  const QString shown = room > 0 ? Label->fontMetrics().elidedText(Text, Qt::ElideMiddle, room) : Text;
  Label->setText(shown);
  Label->setToolTip(shown == Text ? QString() : Text);
  Label->adjustSize();
}

}  // namespace

void ProgressDisplay::Start() {
  FPacer.Start();
  FLast = Report{};
  FPending = false;
}

bool ProgressDisplay::Take(Report Latest) {
  FLast = std::move(Latest);
  FPending = true;
  if (!FPacer.Due()) return false;
  Draw();
  return true;
}

void ProgressDisplay::Finish() {
  if (FPending) Draw();
}

void ProgressDisplay::Draw() {
  FPending = false;
  const Report& r = FLast;
  SetFitted(FControls.ArchiveLabel,
            QCoreApplication::translate("ProgressDisplay", "Archive: %1 of %2").arg(SizeText(r.ArchiveBytesDone), SizeText(r.ArchiveBytesTotal)),
            FControls.Panel);
  SetFitted(FControls.FileLabel,
            QCoreApplication::translate("ProgressDisplay", "File: %1 of %2").arg(SizeText(r.FileBytesDone), SizeText(r.FileBytesTotal)) + u' ' +
                VisibleName(QString::fromStdU16String(r.FileName)),
            FControls.Panel);
  FControls.SingleBar->setValue(BarPosition(r.FileBytesDone, r.FileBytesTotal));
  FControls.OverallBar->setValue(BarPosition(r.ArchiveBytesDone, r.ArchiveBytesTotal));
  FControls.FileLabel->repaint();
  FControls.ArchiveLabel->repaint();
  FControls.SingleBar->repaint();
  FControls.OverallBar->repaint();
}
