// Dropping an archive file onto the window opens it. Only one local file
// from another program is taken: rows dragged out of our own list are not
// archives to open.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

class ArchiveDropTarget : public QObject {
  Q_OBJECT
 public:
  using OpenHandler = std::function<void(const QString& Path)>;

  // Watches Window for drops and hands the dropped file to Open.
  ArchiveDropTarget(QWidget* Window, OpenHandler Open);

  // The local file a drop offers, or an empty text when it offers anything
  // else (no file, several files, a folder, a remote address).
  static QString DroppedFile(const QMimeData* Data);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  OpenHandler FOpen;
};
