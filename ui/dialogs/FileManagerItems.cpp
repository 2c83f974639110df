/*
 * Sends the paths as file URLs to the session bus and returns at once; the reply is handled later
 * by the event loop. Fallback must be callable, and runs either before the function returns or
 * when the call fails.
 */
#include "FileManagerItems.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QUrl>

void ShowItemsInFileManager(const QStringList& Paths, std::function<void()> Fallback) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (Paths.isEmpty() || !bus.isConnected()) {
    Fallback();
    return;
  }
  QStringList uris;
  // Full encoding turns a space in a path into "%20".
  for (const QString& path : Paths) uris << QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
  QDBusMessage call =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
                                     QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  // The second argument is the startup ID, left empty.
  call << uris << QString();
  // A file manager started for the call may take a few seconds to answer.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [watcher, Fallback = std::move(Fallback)] {
                     if (watcher->isError()) Fallback();
                     // The watcher has no parent and must free itself; deleteLater waits until its
                     // signal has been delivered.
                     watcher->deleteLater();
                   });
}
