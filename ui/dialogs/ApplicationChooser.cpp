/*
 * Builds a modal list with one row for each name and returns the row picked. Rows keep the order
 * of Names, so the caller can use the result as an index into its own list.
 */
#include "ApplicationChooser.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ApplicationChooser::ApplicationChooser(const QString& FileName, const QString& TypeText, const QStringList& Names,
                                       const QStringList& Icons, QWidget* parent)
    : QDialog(parent), FList(new QListWidget(this)) {
  setWindowTitle(tr("Open With"));
  // The two-argument arg() fills both places in one pass, so a "%2" inside the file name stays as
  // it is.
  auto* prompt = new QLabel(tr("Open \u201C%1\u201D, a file of type %2, with:").arg(FileName, TypeText), this);
  prompt->setTextFormat(Qt::PlainText);
  prompt->setWordWrap(true);
  FList->setObjectName(QStringLiteral("ApplicationList"));
  for (qsizetype i = 0; i < Names.size(); ++i) {
    // Icons may be shorter than Names; a row beyond its end gets an empty icon name.
    const QString icon = i < Icons.size() ? Icons[i] : QString();
    // An absolute path is loaded as an image file, anything else is looked up in the icon theme.
    const QIcon shown = icon.startsWith(u'/') ? QIcon(icon) : QIcon::fromTheme(icon);
    FList->addItem(new QListWidgetItem(shown, Names[i]));
  }
  FList->setCurrentRow(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FList, &QListWidget::itemActivated, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(FList);
  layout->addWidget(buttons);
  resize(360, 420);
}

int ApplicationChooser::Choose() { return exec() == QDialog::Accepted ? FList->currentRow() : -1; }
