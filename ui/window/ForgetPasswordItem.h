// File > Forget Password: removes the password the desktop's keyring keeps
// for the open archive's set, and the window's own copies of the passwords
// given for it, so the next command asks again. Placed after Archive
// Information; enabled while an archive is listed and no command runs.
#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;

class ForgetPasswordItem : public QObject {
  Q_OBJECT
 public:
  // After: the item it follows in Menu. Forget does the work and gives
  // the sentence that says how it went.
  ForgetPasswordItem(QMenu& Menu, QAction* After, std::function<void()> Forget);
  void SetEnabled(bool Enabled);

 private:
  QAction* FAction;
};
