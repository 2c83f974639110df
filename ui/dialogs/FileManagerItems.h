// Shows files in the desktop's file manager with them selected, through the
// file manager's D-Bus interface (org.freedesktop.FileManager1, ShowItems).
// The call does not wait: where no file manager takes it (no session bus, no
// such service, an error), Fallback runs instead, which opens the folder.
#pragma once

#include <QStringList>
#include <functional>

void ShowItemsInFileManager(const QStringList& Paths, std::function<void()> Fallback);
