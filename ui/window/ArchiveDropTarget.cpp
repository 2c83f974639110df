/*
 * Filters the window's drag and drop events and passes an accepted file to the open handler.
 * Hovering and dropping both ask DroppedFile, so the cursor promises just what a drop will take.
 * The handler runs from the event loop after the drop has returned, with this object as the
 * timer's context, so the call lapses if the object is destroyed first.
 */
#include "ArchiveDropTarget.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

ArchiveDropTarget::ArchiveDropTarget(QWidget* Window, OpenHandler Open) : QObject(Window), FOpen(std::move(Open)) {
  Window->setAcceptDrops(true);
  Window->installEventFilter(this);
}

QString ArchiveDropTarget::DroppedFile(const QMimeData* Data) {
  if (Data == nullptr || !Data->hasUrls()) return QString();
  const QList<QUrl> urls = Data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return QString();
  const QString path = urls.first().toLocalFile();
  return QFileInfo(path).isFile() ? path : QString();
}

bool ArchiveDropTarget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // The enter and move events derive from QDropEvent, so one cast serves both.
      auto* drag = static_cast<QDropEvent*>(event);
      // Qt gives a source only for drags begun inside this application.
      if (drag->source() == nullptr && !DroppedFile(drag->mimeData()).isEmpty()) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = drop->source() == nullptr ? DroppedFile(drop->mimeData()) : QString();
      if (path.isEmpty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // The drop returns to its source first; the archive opens afterwards
      // so the other program is not held while the archive lists.
      QTimer::singleShot(0, this, [this, path] { FOpen(path); });
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}
