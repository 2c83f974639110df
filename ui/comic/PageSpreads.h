// Which pages of a comic show together: one at a time, or two side by side
// with the cover alone first (so that facing pages 2 and 3 meet as printed).
// Pages count from 0; a spread is named by its first page.
#pragma once

#include <QString>

class PageSpreads {
 public:
  PageSpreads(int Count, bool TwoPages) : FCount(Count), FTwoPages(TwoPages) {}

  int Count() const { return FCount; }
  bool TwoPages() const { return FTwoPages; }
  // The first page of the spread that holds Page (kept within the pages).
  int StartOf(int Page) const;
  // How many pages the spread starting at Start shows (1 or 2).
  int Length(int Start) const;
  // The spreads after and before Start, or Start itself at either end.
  int Next(int Start) const;
  int Previous(int Start) const;
  int Last() const { return StartOf(FCount - 1); }
  // "3 / 20", or "2-3 / 20" for two pages; 1-based.
  QString Counter(int Start) const;

 private:
  int FCount;
  bool FTwoPages;
};
