// The Open With chooser: the applications that can open a file, with their
// icons, the first selected; double-click or Open picks one.
#pragma once

#include <QDialog>

class QListWidget;

class ApplicationChooser : public QDialog {
  Q_OBJECT
 public:
  ApplicationChooser(const QString& FileName, const QString& TypeText, const QStringList& Names,
                     const QStringList& Icons, QWidget* parent = nullptr);
  // The chosen row, or -1 when the dialog was cancelled.
  int Choose();

 private:
  QListWidget* FList;
};
