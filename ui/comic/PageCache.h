// Decoded comic pages kept in memory near the page being read, within a
// budget of bytes: when a page would take it over, the pages farthest from
// the current one go first (those behind it before those as far ahead), and
// the pages on screen are never dropped.
#pragma once

#include <QImage>
#include <map>

class PageCache {
 public:
  explicit PageCache(qsizetype BudgetBytes) : FBudget(BudgetBytes) {}

  // The pages Current to Current + Shown - 1 are on screen.
  void SetCurrent(int Current, int Shown);
  // Keeps Image for Page unless it is the farthest page and there is no
  // room; false when it was not kept.
  bool Put(int Page, const QImage& Image);
  // The page's image, or null when it is not kept.
  const QImage* Find(int Page) const;
  void Clear();
  qsizetype Bytes() const { return FBytes; }
  size_t Size() const { return FPages.size(); }

 private:
  void Trim();
  // How far Page is from the pages on screen; behind counts a little farther.
  int Distance(int Page) const;

  std::map<int, QImage> FPages;
  qsizetype FBudget;
  qsizetype FBytes = 0;
  int FCurrent = 0;
  int FShown = 1;
};
