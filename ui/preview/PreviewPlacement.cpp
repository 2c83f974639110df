/*
 * Reads the saved split once while building the splitter, and writes it back to the settings on
 * each move of the handle.
 */
#include "PreviewPlacement.h"

#include <QSettings>
#include <QSplitter>

namespace preview {

QSplitter* PlaceBeside(QWidget* List, QWidget* Pane) {
  static const QString key = QStringLiteral("Window/PreviewSplit");
  // The list's parent is read before addWidget, which makes the splitter the parent of the list.
  auto* splitter = new QSplitter(Qt::Horizontal, List->parentWidget());
  splitter->setObjectName(QStringLiteral("ListAndPreview"));
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(List);
  splitter->addWidget(Pane);
  // The list keeps most of a widening window.
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  const QByteArray state = QSettings().value(key).toByteArray();
  if (!state.isEmpty()) splitter->restoreState(state);
  QObject::connect(splitter, &QSplitter::splitterMoved, splitter,
                   [splitter] { QSettings().setValue(key, splitter->saveState()); });
  return splitter;
}

}  // namespace preview
