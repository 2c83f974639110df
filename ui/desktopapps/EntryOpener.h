// Hands an extracted entry to the desktop's applications: Open with the
// default one for its type, Open With through a chooser of those that take
// it (or of every application when none is set up for the type). When no
// application is set up, Open says so in a box instead of nothing
// happening. A launcher, a script or a program never goes to the default
// application: Open says what it is and offers Open With.
#pragma once

#include <QString>

class DialogService;
class QWidget;

class EntryOpener {
 public:
  EntryOpener(DialogService& Dialogs, QWidget* Parent) : FDialogs(Dialogs), FParent(Parent) {}

  void Open(const QString& File);
  void OpenWith(const QString& File);

 private:
  DialogService& FDialogs;
  QWidget* FParent;
};
