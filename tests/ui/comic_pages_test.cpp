// The comic reader's pure parts: which entries are pages and in what order,
// which pages show together, where they are painted, and which decoded
// pages stay in memory.
#include <gtest/gtest.h>

#include <deque>

#include "ComicPages.h"
#include "PageCache.h"
#include "PageCanvas.h"
#include "PageSpreads.h"
#include "qstring_printer.h"

namespace {

const QStringList kSuffixes = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                               QStringLiteral("webp")};

struct PageCase {
  const char* what;
  const char* archive;
  std::vector<ComicEntry> entries;
  QStringList pages;  // expected, in reading order; empty: not a comic
};

// Names live as long as the test: the entries only view them.
QStringView Kept(const char* Name) {
  static std::deque<QString> names;
  return names.emplace_back(QString::fromUtf8(Name));
}
ComicEntry File(const char* Name) { return {Kept(Name)}; }
ComicEntry Folder(const char* Name) { return {Kept(Name), true}; }
ComicEntry Link(const char* Name) { return {Kept(Name), false, true}; }

TEST(ComicPageOrder, ChoosesImagesInNaturalOrderWhenMostFilesAreImages) {
  const PageCase cases[] = {
      {"natural order, folders skipped", "a.rar",
       {Folder("ch1"), File("ch1/page10.png"), File("ch1/page2.png"), File("ch1/page1.PNG")},
       {"ch1/page1.PNG", "ch1/page2.png", "ch1/page10.png"}},
      {"more than half images", "a.rar",
       {File("1.jpg"), File("2.jpg"), File("info.xml")},
       {"1.jpg", "2.jpg"}},
      {"half images is not a comic", "a.rar", {File("1.jpg"), File("readme.txt")}, {}},
      {"no images", "a.rar", {File("a.txt"), File("b.doc")}, {}},
      {".cbr always, its images only", "b.CBR",
       {File("story.txt"), File("notes.txt"), File("cover.jpg")},
       {"cover.jpg"}},
      {".cbr without images", "b.cbr", {File("story.txt")}, {}},
      {"links, dot-names and metadata skipped and not counted", "a.rar",
       {File("1.png"), Link("2.png"), File("__MACOSX/._1.png"), File("._1.png"), File(".png"), File("x.txt"),
        File("4.jpg"), File("3.webp")},
       {"1.png", "3.webp", "4.jpg"}},
  };
  for (const PageCase& c : cases) {
    const std::vector<int> order = ComicPageOrder(QString::fromUtf8(c.archive), c.entries, kSuffixes);
    QStringList names;
    for (int index : order) names << c.entries[index].Name.toString();
    EXPECT_EQ(names, c.pages) << c.what;
  }
}

TEST(PageSpreads, TwoPagesShowTheCoverAloneThenFacingPages) {
  struct Case {
    int count;
    bool two;
    std::vector<QString> counters;  // from the first spread on, Next after Next
  } cases[] = {
      {3, false, {"1 / 3", "2 / 3", "3 / 3"}},
      {5, true, {"1 / 5", "2-3 / 5", "4-5 / 5"}},
      {4, true, {"1 / 4", "2-3 / 4", "4 / 4"}},
      {1, true, {"1 / 1"}},
  };
  for (const Case& c : cases) {
    const PageSpreads spreads(c.count, c.two);
    std::vector<QString> counters;
    int start = 0;
    for (;;) {
      counters.push_back(spreads.Counter(start));
      const int next = spreads.Next(start);
      if (next == start) break;
      EXPECT_EQ(spreads.Previous(next), start) << c.count;
      start = next;
    }
    EXPECT_EQ(counters, c.counters);
    EXPECT_EQ(spreads.Last(), start);
  }
  // Any page leads to the spread that holds it.
  const PageSpreads two(6, true);
  EXPECT_EQ(two.StartOf(0), 0);
  EXPECT_EQ(two.StartOf(2), 1);
  EXPECT_EQ(two.StartOf(5), 5);
  EXPECT_EQ(two.StartOf(99), 5);
}

TEST(PageCanvasLayout, FitsThePageOrTheWidthSideBySide) {
  struct Case {
    const char* what;
    std::vector<QSize> sizes;
    PageFit fit;
    QSize area;
    std::vector<QRect> rects;
  } cases[] = {
      {"page: height bounds", {{100, 200}}, PageFit::Page, {400, 300}, {{125, 0, 150, 300}}},
      {"page: width bounds", {{400, 100}}, PageFit::Page, {400, 300}, {{0, 100, 400, 100}}},
      {"width: taller than the area", {{100, 200}}, PageFit::Width, {400, 300}, {{0, 0, 400, 800}}},
      {"two pages, same height", {{100, 200}, {200, 200}}, PageFit::Page, {600, 300},
       {{75, 0, 150, 300}, {225, 0, 300, 300}}},
      {"text slot takes a page's shape", {{100, 100}, {}}, PageFit::Page, {580, 300},
       {{40, 0, 300, 300}, {340, 0, 200, 300}}},
  };
  for (const Case& c : cases) {
    const std::vector<QRect> rects = PageCanvas::Layout(c.sizes, c.fit, c.area);
    ASSERT_EQ(rects.size(), c.rects.size()) << c.what;
    for (size_t i = 0; i < rects.size(); ++i) EXPECT_EQ(rects[i], c.rects[i]) << c.what << " slot " << i;
  }
}

TEST(PageCache, KeepsThePagesNearTheCurrentOneWithinItsBudget) {
  const QImage page(100, 100, QImage::Format_RGB32);  // 40,000 bytes
  PageCache cache(4 * page.sizeInBytes());
  cache.SetCurrent(5, 1);
  for (int p : {3, 4, 5, 6, 7}) cache.Put(p, page);
  // Five pages over a budget of four: the one two behind went first.
  EXPECT_EQ(cache.Find(3), nullptr);
  for (int p : {4, 5, 6, 7}) EXPECT_NE(cache.Find(p), nullptr) << p;
  EXPECT_LE(cache.Bytes(), 4 * page.sizeInBytes());
  // A page farther than all is not kept at all.
  EXPECT_FALSE(cache.Put(12, page));
  // Moving on drops the pages behind before those ahead; pages on screen stay
  // even when they alone fill the budget.
  cache.SetCurrent(6, 2);
  EXPECT_TRUE(cache.Put(8, page));
  EXPECT_EQ(cache.Find(4), nullptr);
  EXPECT_EQ(cache.Size(), 4u);
  PageCache tiny(1);
  tiny.SetCurrent(0, 2);
  EXPECT_TRUE(tiny.Put(0, page));
  EXPECT_TRUE(tiny.Put(1, page));
  EXPECT_FALSE(tiny.Put(2, page));
}

}  // namespace
