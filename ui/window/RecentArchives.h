// File > Open Recent: the last ten archives opened, newest first, kept across
// runs in the user's settings. An archive whose file is gone is shown greyed
// out; Clear empties the list.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

class RecentArchives : public QObject {
  Q_OBJECT
 public:
  static constexpr int MaxCount = 10;

  // Fills Menu (rebuilt each time it is shown); choosing an archive calls Open.
  RecentArchives(QMenu* Menu, std::function<void(const QString&)> Open, QObject* parent = nullptr);

  // Puts an archive that opened at the top of the list.
  void Add(const QString& Path);
  QStringList Paths() const;

 private:
  void Rebuild();

  QMenu* FMenu;
  std::function<void(const QString&)> FOpen;
};
