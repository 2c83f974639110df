/*
 * Keeps FBytes equal to the summed sizes of the images held, and trims after SetCurrent and Put,
 * so the image just put in may itself be the one dropped.
 */
#include "PageCache.h"

void PageCache::SetCurrent(int Current, int Shown) {
  FCurrent = Current;
  FShown = Shown < 1 ? 1 : Shown;
  Trim();
}

bool PageCache::Put(int Page, const QImage& Image) {
  auto found = FPages.find(Page);
  if (found != FPages.end()) {
    FBytes -= found->second.sizeInBytes();
    FPages.erase(found);
  }
  FPages.emplace(Page, Image);
  FBytes += Image.sizeInBytes();
  Trim();
  return FPages.count(Page) != 0;
}

const QImage* PageCache::Find(int Page) const {
  auto found = FPages.find(Page);
  return found == FPages.end() ? nullptr : &found->second;
}

void PageCache::Clear() {
  FPages.clear();
  FBytes = 0;
}

int PageCache::Distance(int Page) const {
  // Pages behind get odd distances and pages ahead even ones, so the two sides never tie: with 4
  // and 5 on screen, page 6 is at 2, page 3 at 3 and page 7 at 4.
  if (Page < FCurrent) return 2 * (FCurrent - Page) + 1;
  const int last = FCurrent + FShown - 1;
  return Page <= last ? 0 : 2 * (Page - last);
}

void PageCache::Trim() {
  while (FBytes > FBudget) {
    auto farthest = FPages.end();
    int farthestDistance = 0;
    for (auto it = FPages.begin(); it != FPages.end(); ++it) {
      const int distance = Distance(it->first);
      if (distance > farthestDistance) {
        farthest = it;
        farthestDistance = distance;
      }
    }
    if (farthest == FPages.end()) return;  // only pages on screen are left
    FBytes -= farthest->second.sizeInBytes();
    FPages.erase(farthest);
  }
}
