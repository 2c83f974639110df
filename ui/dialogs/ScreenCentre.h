// Moves a top-level window to the centre of the primary screen.
#pragma once

class QWidget;

void CentreOnScreen(QWidget& Window);
