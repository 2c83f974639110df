// The window's size and position, the list's column widths and order and
// its sort column, kept across runs in the user's settings. Without saved
// values (the first run) the window keeps its designed sizes.
#pragma once

class EntryProxyModel;
class QHeaderView;
class QMainWindow;
class SortOrderCycle;

namespace WindowLayout {

// True when saved values were applied.
bool Restore(QMainWindow& Window, QHeaderView& Header, SortOrderCycle& Sort);
void Save(const QMainWindow& Window, const QHeaderView& Header, const EntryProxyModel& Model);

}  // namespace WindowLayout
