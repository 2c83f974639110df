/*
 * Inserts one action into an existing menu and passes its trigger to the given callback; the menu
 * owns both the item and its action.
 */
#include "ForgetPasswordItem.h"

#include <QAction>
#include <QMenu>

ForgetPasswordItem::ForgetPasswordItem(QMenu& Menu, QAction* After, std::function<void()> Forget)
    : QObject(&Menu), FAction(new QAction(tr("&Forget Password"), &Menu)) {
  FAction->setObjectName(QStringLiteral("ForgetPasswordMenuItem"));
  const QList<QAction*> actions = Menu.actions();
  const qsizetype at = actions.indexOf(After);
  // Qt inserts before an action, so the one following After is looked up; null, when After is last
  // or absent, appends instead.
  QAction* before = at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
  Menu.insertAction(before, FAction);
  connect(FAction, &QAction::triggered, this, [Forget = std::move(Forget)] { Forget(); });
}

void ForgetPasswordItem::SetEnabled(bool Enabled) { FAction->setEnabled(Enabled); }
