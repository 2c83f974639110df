// Keeps a top-level window within the screen's available area: a designed
// first size scaled up (a scale factor of 2) or a geometry saved on a larger
// screen would otherwise put its lower part, the status bar, off screen.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Window (frame geometry) made to fit Available: no larger than it, and
// moved inside it when it sticks out.
QRect FittedGeometry(const QRect& Window, const QRect& Available);

// Applies FittedGeometry to a top-level window on its screen.
void FitOnScreen(QWidget& Window);
