// The filter field above the list: the rows narrow to names containing the
// typed text, or matching it as a shell pattern ("*.jpg"), as it is typed.
// While it filters, the field shows how many rows match, and the list says
// so when none does. Ctrl+F (the platform's Find key) puts the focus there
// and Esc in the field clears it.
#pragma once

#include <QLineEdit>

class EntryProxyModel;
class QAbstractItemView;
class QLabel;

class EntryFilterField : public QLineEdit {
  Q_OBJECT
 public:
  // Shortcuts is the window whose Find key focuses the field; List is the
  // view that shows Model's rows.
  EntryFilterField(EntryProxyModel* Model, QWidget* Shortcuts, QAbstractItemView* List, QWidget* parent = nullptr);

  const QLabel* CountLabel() const { return FCount; }
  const QLabel* NoMatchNotice() const { return FNoMatch; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Shows the match count and the no-match notice for the current rows.
  void ShowMatches();
  void PlaceCount();

  EntryProxyModel* FModel;
  QAbstractItemView* FList;
  QLabel* FCount;    // "12 of 340", inside the field at its right end
  QLabel* FNoMatch;  // over the empty list
};
