// Paces the window's redraws during an archive operation. The library
// reports progress per block and at least once per entry, which on an
// archive of many small entries is tens of thousands of times a second;
// repainting and pumping events on each report made the window many times
// slower than the work itself. The window redraws when a frame is due (at
// most 30 times a second) and once more at the end, so what it shows last
// is the final state.
#pragma once

#include <QElapsedTimer>

class RedrawPacer {
 public:
  static constexpr qint64 FrameMs = 33;

  // Starts an operation: the first report is drawn at once.
  void Start() { FClock.invalidate(); }

  // True when a redraw is due now; the next is then due a frame later.
  bool Due() {
    if (FClock.isValid() && FClock.elapsed() < FrameMs) return false;
    FClock.start();
    return true;
  }

 private:
  QElapsedTimer FClock;
};
