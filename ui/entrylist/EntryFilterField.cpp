/*
 * Passes typed text to the proxy model as its name filter and reports the outcome in two labels: a
 * count inside the field and a notice laid over the list. Text goes to the model first; the
 * model's row signals and the text change then lead to ShowMatches, which reads the counts back.
 * Neither label is in a layout, so this class places both by hand, again on each resize while they
 * show.
 */
#include "EntryFilterField.h"

#include <QAction>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <algorithm>

#include "EntryProxyModel.h"

EntryFilterField::EntryFilterField(EntryProxyModel* Model, QWidget* Shortcuts, QAbstractItemView* List,
                                   QWidget* parent)
    : QLineEdit(parent),
      FModel(Model),
      FList(List),
      FCount(new QLabel(this)),
      FNoMatch(new QLabel(tr("No entries match the filter."), List->viewport())) {
  setObjectName(QStringLiteral("FilterEdit"));
  setPlaceholderText(tr("Filter by name (Ctrl+F)"));
  setClearButtonEnabled(true);
  // A file dropped here is an archive to open (the window takes it), not
  // text to filter by.
  setAcceptDrops(false);
  connect(this, &QLineEdit::textChanged, Model, &EntryProxyModel::SetNameFilter);
  auto* find = new QAction(this);
  find->setObjectName(QStringLiteral("FindAction"));
  find->setText(tr("Filter by name"));
  find->setShortcuts(QKeySequence::Find);
  find->setShortcutContext(Qt::WindowShortcut);
  connect(find, &QAction::triggered, this, [this] {
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
  });
  Shortcuts->addAction(find);

  FCount->setObjectName(QStringLiteral("FilterCount"));
  FCount->setEnabled(false);  // drawn greyed, as a hint rather than text
  FCount->hide();
  FNoMatch->setObjectName(QStringLiteral("NoMatchNotice"));
  FNoMatch->setAlignment(Qt::AlignCenter);
  FNoMatch->setEnabled(false);
  FNoMatch->hide();
  // The counts follow the rows: a new filter, a listing, a cleared list.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(Model, signal, this, &EntryFilterField::ShowMatches);
  connect(Model, &QAbstractItemModel::modelReset, this, &EntryFilterField::ShowMatches);
  connect(Model, &QAbstractItemModel::layoutChanged, this, &EntryFilterField::ShowMatches);
  // Slots run in the order they were connected, so the model has the new text before the counts
  // are read. This also covers a filter that changes no rows, such as one that every name matches.
  connect(this, &QLineEdit::textChanged, this, &EntryFilterField::ShowMatches);
}

void EntryFilterField::ShowMatches() {
  const bool filtering = FModel->Filtering();
  const int shown = FModel->rowCount();
  const int all = FModel->CandidateRows();
  FCount->setVisible(filtering);
  if (filtering) {
    const QLocale locale = QLocale::system();
    FCount->setText(tr("%1 of %2").arg(locale.toString(shown), locale.toString(all)));
    PlaceCount();
  }
  // The margin keeps typed text from running under the count; PlaceCount has just fitted the
  // label, so its width is current.
  setTextMargins(0, 0, filtering ? FCount->width() + 8 : 0, 0);
  // An empty archive is not a failed search, so the notice also needs rows to choose from.
  const bool none = filtering && shown == 0 && all > 0;
  FNoMatch->setVisible(none);
  if (none) FNoMatch->setGeometry(FList->viewport()->rect());
}

void EntryFilterField::PlaceCount() {
  // The size must be fitted before it is used: a field 200 wide and 24 high with a count 50 wide
  // puts it at x = 126.
  FCount->adjustSize();
  // Left of the clear button, which takes about a line's height at the end.
  const int x = width() - FCount->width() - height();
  FCount->move(std::max(0, x), (height() - FCount->height()) / 2);
}

void EntryFilterField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  if (FCount->isVisible()) PlaceCount();
  if (FNoMatch->isVisible()) FNoMatch->setGeometry(FList->viewport()->rect());
}

void EntryFilterField::keyPressEvent(QKeyEvent* event) {
  // With nothing to clear, Esc takes its ordinary route through the base class.
  if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
    clear();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
