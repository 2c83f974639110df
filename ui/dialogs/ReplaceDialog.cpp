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

QLabel* PlainLabel(const QString& Text, QWidget* Parent) {
  auto* label = new QLabel(Text, Parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ReplaceDialog::ReplaceDialog(const DialogService::ReplaceQuestion& Question, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ReplaceDialog"));
  setWindowTitle(QStringLiteral("Confirm File Replace"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* icon = new QLabel(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop);
  head->addWidget(icon);
  auto* text = new QVBoxLayout;
  text->addWidget(PlainLabel(QStringLiteral("This file already exists:"), this));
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
  const struct {
    const char* Caption;
    const QString& Size;
    const QString& Date;
    const char* Object;
  } rows[] = {{"Existing file:", Question.ExistingSize, Question.ExistingDate, "ExistingLabel"},
              {"From the archive:", Question.NewSize, Question.NewDate, "NewLabel"}};
  int row = 0;
  for (const auto& fact : rows) {
    facts->addWidget(PlainLabel(QString::fromLatin1(fact.Caption), this), row, 0);
    QLabel* value = PlainLabel(fact.Size + QStringLiteral(", modified ") + fact.Date, this);
    value->setObjectName(QString::fromLatin1(fact.Object));
    facts->addWidget(value, row, 1);
    ++row;
  }
  facts->setColumnStretch(1, 1);
  text->addSpacing(6);
  text->addLayout(facts);
  text->addSpacing(6);
  text->addWidget(PlainLabel(QStringLiteral("Replace the existing file with the one from the archive?"), this));
  head->addLayout(text, 1);
  layout->addLayout(head);

  auto* buttons = new QDialogButtonBox(this);
  const struct {
    const char* Caption;
    Answer Result;
    const char* Object;
  } answers[] = {{"Replace", Answer::Replace, "ReplaceButton"},
                 {"Skip", Answer::Skip, "SkipButton"},
                 {"Replace all", Answer::ReplaceAll, "ReplaceAllButton"},
                 {"Skip all", Answer::SkipAll, "SkipAllButton"},
                 {"Cancel", Answer::Cancel, "CancelButton"}};
  for (const auto& answer : answers) {
    QPushButton* button = buttons->addButton(QString::fromLatin1(answer.Caption),
                                             answer.Result == Answer::Cancel ? QDialogButtonBox::RejectRole
                                                                             : QDialogButtonBox::ActionRole);
    button->setObjectName(QString::fromLatin1(answer.Object));
    // Enter keeps the file that is there: the default answer destroys nothing.
    if (answer.Result == Answer::Skip) button->setDefault(true);
    const int code = kAnswered + static_cast<int>(answer.Result);
    connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
  }
  layout->addWidget(buttons);
  setMinimumWidth(440);
}

ReplaceDialog::Answer ReplaceDialog::Ask() {
  const int code = exec();
  // Esc and the close box reject the dialog: that is Cancel too.
  if (code < kAnswered) return Answer::Cancel;
  return static_cast<Answer>(code - kAnswered);
}

void ReplaceDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  // The focused button is the one Enter presses: Skip, not the first one.
  if (auto* skip = findChild<QPushButton*>(QStringLiteral("SkipButton"))) skip->setFocus(Qt::OtherFocusReason);
}
