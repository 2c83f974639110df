// Puts the preview pane to the right of the list in a splitter that takes
// the list's place, and keeps where the user left the split across runs.
#pragma once

class QSplitter;
class QWidget;

namespace preview {

// The splitter, a child of List's parent, for the window to lay out where it
// laid out the list.
QSplitter* PlaceBeside(QWidget* List, QWidget* Pane);

}  // namespace preview
