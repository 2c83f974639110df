/*
 * Shows the existing file and the archive's entry side by side and returns one of five answers.
 * The constructor builds the window from two small tables, one for the facts and one for the
 * buttons. Each button closes the dialog with a code that carries its answer, and Ask runs the
 * dialog and turns the code back into the answer. Opening the window also moves the focus, so that
 * Enter and the default button agree.
 */
#include "ReplaceDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ScreenCentre.h"

namespace {

// The codes the answer buttons close the dialog with, above those of
// accept and reject.
constexpr int kAnswered = 100;

// File names and dates come from outside the program, so they are shown literally and never
// interpreted as markup.
QLabel* PlainLabel(const QString& Text, QWidget* Parent) {
  auto* label = new QLabel(Text, Parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ReplaceDialog::ReplaceDialog(const DialogService::ReplaceQuestion& Question, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ReplaceDialog"));
  setWindowTitle(tr("Confirm File Replace"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* icon = new QLabel(this);
  // The style supplies both icon and size, so the dialog matches the desktop's own message boxes.
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop);
  head->addWidget(icon);
  auto* text = new QVBoxLayout;
  text->addWidget(PlainLabel(tr("This file already exists:"), this));
  QLabel* name = PlainLabel(Question.Name, this);
  name->setObjectName(QStringLiteral("NameLabel"));
  name->setWordWrap(true);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  name->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->addWidget(name);

  // Two rows: what is there, and what the archive holds.
  auto* facts = new QGridLayout;
  facts->setHorizontalSpacing(12);
  // Size and Date are references into Question, which is enough because the table is used only
  // within this constructor. The captions are merely marked for translation here; tr() looks them
  // up in the loop.
  const struct {
    const char* Caption;
    const QString& Size;
    const QString& Date;
    const char* Object;
  } rows[] = {{QT_TRANSLATE_NOOP("ReplaceDialog", "Existing file:"), Question.ExistingSize, Question.ExistingDate, "ExistingLabel"},
              {QT_TRANSLATE_NOOP("ReplaceDialog", "From the archive:"), Question.NewSize, Question.NewDate, "NewLabel"}};
  int row = 0;
  for (const auto& fact : rows) {
    facts->addWidget(PlainLabel(tr(fact.Caption), this), row, 0);
    // Both values are filled in one pass, so a percent sign in the size text cannot disturb the
    // date.
    QLabel* value = PlainLabel(tr("%1, modified %2").arg(fact.Size, fact.Date), this);
    value->setObjectName(QString::fromLatin1(fact.Object));
    facts->addWidget(value, row, 1);
    ++row;
  }
  // The value column takes the spare width, which keeps the captions narrow.
  facts->setColumnStretch(1, 1);
  text->addSpacing(6);
  text->addLayout(facts);
  text->addSpacing(6);
  text->addWidget(PlainLabel(tr("Replace the existing file with the one from the archive?"), this));
  head->addLayout(text, 1);
  layout->addLayout(head);

  auto* buttons = new QDialogButtonBox(this);
  // The table's order is the order in which buttons are added; the button box may place them
  // differently according to role and platform.
  const struct {
    const char* Caption;
    Answer Result;
    const char* Object;
  } answers[] = {{QT_TRANSLATE_NOOP("ReplaceDialog", "&Replace"), Answer::Replace, "ReplaceButton"},
                 {QT_TRANSLATE_NOOP("ReplaceDialog", "&Skip"), Answer::Skip, "SkipButton"},
                 {QT_TRANSLATE_NOOP("ReplaceDialog", "Replace &all"), Answer::ReplaceAll, "ReplaceAllButton"},
                 {QT_TRANSLATE_NOOP("ReplaceDialog", "S&kip all"), Answer::SkipAll, "SkipAllButton"},
                 {QT_TRANSLATE_NOOP("ReplaceDialog", "&Cancel"), Answer::Cancel, "CancelButton"}};
  for (const auto& answer : answers) {
    // The box's accepted and rejected signals are not connected, so the role affects placement and
    // not the result, which comes from the clicked handler below.
    QPushButton* button = buttons->addButton(tr(answer.Caption),
                                             answer.Result == Answer::Cancel ? QDialogButtonBox::RejectRole
                                                                             : QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromLatin1(answer.Object));
    // Enter keeps the file that is there: the default answer destroys nothing.
    if (answer.Result == Answer::Skip) button->setDefault(true);
    // An answer with the enum value 2 closes the dialog with 102, and Ask subtracts 100 to get 2
    // again. Without the offset, values 0 and 1 would look like Rejected and Accepted.
    const int code = kAnswered + static_cast<int>(answer.Result);
    connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
  }
  layout->addWidget(buttons);
  setMinimumWidth(440);
}

// Can be called only on a dialog that may block: exec() returns once a button, Esc or the close
// box has ended it.
ReplaceDialog::Answer ReplaceDialog::Ask() {
  const int code = exec();
  // Esc and the close box reject the dialog: that is Cancel too.
  if (code < kAnswered) return Answer::Cancel;
  return static_cast<Answer>(code - kAnswered);
}

// The button is found by the object name from the answers table; if the two names differ, the
// focus is silently left where it was.
void ReplaceDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  // The focused button is the one Enter presses: Skip, not the first one.
  if (auto* skip = findChild<QPushButton*>(QStringLiteral("SkipButton"))) skip->setFocus(Qt::OtherFocusReason);
}
