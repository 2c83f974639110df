// Keeps the File Name column readable: it takes the width the other columns
// leave in the list, and never less than a minimum (the list scrolls
// sideways instead), so neither a narrow list beside the preview pane nor a
// width saved at such a moment can collapse it.
#pragma once

#include <QObject>

class QTreeView;

class NameColumnWidth : public QObject {
  Q_OBJECT
 public:
  // Made after the saved column widths are applied: it takes over from
  // them. Narrowest: the least width the column gets.
  NameColumnWidth(QTreeView& List, int Column, int Narrowest);

  int Minimum() const { return FMinimum; }
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTreeView& FList;
  int FColumn;
  int FMinimum;
  bool FFitting = false;
};
