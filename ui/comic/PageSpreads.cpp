/*
 * Maps pages to the spreads that hold them and steps between spreads, with no state beyond the
 * page count and the mode.
 */
#include "PageSpreads.h"

#include <algorithm>

int PageSpreads::StartOf(int Page) const {
  Page = std::clamp(Page, 0, std::max(FCount - 1, 0));
  if (!FTwoPages || Page == 0) return Page;
  // After the cover, spreads start on odd pages: 1-2, 3-4, ...
  return Page % 2 == 1 ? Page : Page - 1;
}

int PageSpreads::Length(int Start) const {
  // With 20 pages, page 19 stands alone: 19 + 1 reaches the count, so there is no page to pair it
  // with.
  if (!FTwoPages || Start == 0 || Start + 1 >= FCount) return 1;
  return 2;
}

int PageSpreads::Next(int Start) const {
  const int next = Start + Length(Start);
  return next < FCount ? next : Start;
}

int PageSpreads::Previous(int Start) const { return Start > 0 ? StartOf(Start - 1) : 0; }

QString PageSpreads::Counter(int Start) const {
  if (Length(Start) == 2) return QStringLiteral("%1-%2 / %3").arg(Start + 1).arg(Start + 2).arg(FCount);
  return QStringLiteral("%1 / %2").arg(Start + 1).arg(FCount);
}
