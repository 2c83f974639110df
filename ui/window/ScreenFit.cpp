/*
 * Shrinks and moves a window's frame into the available screen area, then applies the result to
 * the client area, leaving a window that already fits untouched.
 */
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect FittedGeometry(const QRect& Window, const QRect& Available) {
  if (!Available.isValid()) return Window;
  QRect fitted(Window.topLeft(), Window.size().boundedTo(Available.size()));
  if (fitted.right() > Available.right()) fitted.moveRight(Available.right());
  if (fitted.bottom() > Available.bottom()) fitted.moveBottom(Available.bottom());
  // The size is already bounded, so these moves cannot push the opposite edge out: 2000 wide at x
  // 1000 on a 1920 screen becomes 1920 wide at x 0.
  if (fitted.left() < Available.left()) fitted.moveLeft(Available.left());
  if (fitted.top() < Available.top()) fitted.moveTop(Available.top());
  return fitted;
}

void FitOnScreen(QWidget& Window) {
  const QScreen* screen = Window.screen() != nullptr ? Window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect frame = Window.frameGeometry();
  // Before the window is shown the frame is not known: the client area stands for it.
  const QSize extra = frame.size() - Window.size();
  const QRect fitted = FittedGeometry(frame, screen->availableGeometry());
  if (fitted == frame) return;
  // resize takes the client size without the frame.
  Window.resize((fitted.size() - extra).expandedTo(QSize(1, 1)));
  Window.move(fitted.topLeft());
}
