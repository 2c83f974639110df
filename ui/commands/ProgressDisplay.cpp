/*
 * Draws the progress of a command into the window's labels and bars, plus a line of its own with
 * the percentage and further facts. Start restarts the clock that the time left is reckoned from
 * and clears the previous report; Show stores a report and calls Draw. Draw works from the stored
 * report alone, so it can run again without new data.
 */
#include "ProgressDisplay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

#include "ProgressFacts.h"
#include "ProgressPercent.h"
#include "VisibleName.h"
#include "ListingText.h"

namespace {

QString SizeText(uint64_t Count) { return listingtext::SizeText(Count, QLocale::system()); }

// Sets a label's text cut to the room left in the panel, and sizes it to it.
void SetFitted(QLabel* Label, const QString& Text, const QWidget* Panel) {
  // The label's left margin is taken off twice to leave the same on the right: a panel 400 wide
  // with the label at 10 has room for 380. With no room at all the text stays whole.
  const int room = Panel->width() - Label->x() - Label->x();
  const QString shown = room > 0 ? Label->fontMetrics().elidedText(Text, Qt::ElideMiddle, room) : Text;
  Label->setText(shown);
  // The tooltip carries the full text only when the label had to cut it.
  Label->setToolTip(shown == Text ? QString() : Text);
  Label->adjustSize();
}

}  // namespace

// The facts label is a child of the panel, so Qt deletes it along with the panel.
ProgressDisplay::ProgressDisplay(Widgets Controls) : FControls(Controls), FFactsLabel(new QLabel(Controls.Panel)) {
  FFactsLabel->setObjectName(QStringLiteral("ProgressFacts"));
}

void ProgressDisplay::Start() {
  FClock.start();
  FLast = Report{};
  FFacts.clear();
  FFactsLabel->clear();
}

void ProgressDisplay::Show(Report Latest) {
  FLast = std::move(Latest);
  Draw();
}

void ProgressDisplay::Draw() {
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
  // Before Start the clock is not valid and its elapsed time would mean nothing, so 0 is passed.
  FFacts = ProgressFactsText(r.FilesDone, r.FilesTotal,
                             TimeLeftText(FClock.isValid() ? FClock.elapsed() : 0, r.ArchiveBytesDone,
                                          r.ArchiveBytesTotal));
  const QString percent = QLocale::system().toString(BarPosition(r.ArchiveBytesDone, r.ArchiveBytesTotal)) + u'%';
  const QString line = FFacts.isEmpty() ? percent : percent + QStringLiteral(" \u00b7 ") + FFacts;
  // Left-aligned with the labels, beside the stop button.
  const QWidget* button = FControls.StopButton;
  const int left = FControls.ArchiveLabel->x();
  // The line ends one left margin before the button: with the margin at 10 and the button at 300
  // it is 280 wide. The lower bound of 0 avoids a negative width when the button sits far left.
  FFactsLabel->setGeometry(left, button->y(), std::max(0, button->x() - 2 * left), button->height());
  FFactsLabel->setText(FFactsLabel->fontMetrics().elidedText(line, Qt::ElideRight, FFactsLabel->width()));
  // repaint draws at once instead of waiting for the event loop, so the progress shows even while
  // the command keeps this thread busy.
  FControls.FileLabel->repaint();
  FControls.ArchiveLabel->repaint();
  FControls.SingleBar->repaint();
  FControls.OverallBar->repaint();
  FFactsLabel->repaint();
}
