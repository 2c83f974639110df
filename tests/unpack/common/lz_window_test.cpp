/*
 * Exercises the sliding window that keeps decoded bytes and repeats earlier ones as matches.
 * Positions count the bytes written since the start and do not wrap, while the storage is reused
 * once the window is full. The tests reserve a window, fill it through putAll and read results
 * back by position through contents.
 */
#include "unpack/common/lz_window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string contents(const unrar::LzWindow& w, uint64_t from, uint64_t to) {
  std::string s(static_cast<size_t>(to - from), '\0');
  w.read(from, reinterpret_cast<uint8_t*>(s.data()), s.size());
  return s;
}

void putAll(unrar::LzWindow& w, const std::string& s) {
  for (char c : s) w.put(static_cast<uint8_t>(c));
}

TEST(LzWindow, CopiesOverlappingAndDistantMatches) {
  // Where the length exceeds the distance, the match repeats bytes it has just produced: distance
  // 3 and length 7 after "abc" give "abcabca". No row fills the 64-byte window.
  struct Case {
    const char* history;
    uint64_t distance;
    size_t length;
    const char* produced;
  } cases[] = {
      {"ab", 1, 5, "bbbbb"},
      {"abc", 3, 7, "abcabca"},
      {"0123456789", 10, 13, "0123456789012"},
      {"0123456789ABCDEFGH", 9, 17, "9ABCDEFGH9ABCDEFG"},
      {"xyz", 2, 1, "y"},
      {"abcde", 5, 23, "abcdeabcdeabcdeabcdeabc"},
      {"abcdefg", 7, 16, "abcdefgabcdefgab"},
      {"12345678", 8, 11, "12345678123"},
      {"0123456789", 8, 7, "2345678"},
      {"0123456789", 9, 4, "1234"},
      {"0123456789", 10, 3, "012"},
  };
  for (const Case& c : cases) {
    unrar::LzWindow w;
    ASSERT_TRUE(w.reserve(64, 1 << 20));
    putAll(w, c.history);
    ASSERT_TRUE(w.reachable(c.distance));
    w.copy(c.distance, c.length);
    EXPECT_EQ(contents(w, w.pos() - c.length, w.pos()), c.produced) << c.history;
  }
}

TEST(LzWindow, MatchNeverDisturbsOldestHistoryAcrossTheWrap) {
  unrar::LzWindow w;
  ASSERT_TRUE(w.reserve(32, 1 << 20));
  std::string first = "abcdefghijklmnopqrstuvwxyz012345";
  // These 32 bytes fill the window exactly, so the copy of 3 may replace only "abc"; writing
  // further would damage what the second copy reads from position 35 - 32 = 3.
  putAll(w, first);
  w.copy(20, 3);  // must not touch the slots of the bytes at distance 32 onwards
  EXPECT_EQ(contents(w, w.pos() - 3, w.pos()), "mno");
  // The oldest byte still held is first[3] at distance 32.
  w.copy(32, 29);
  EXPECT_EQ(contents(w, w.pos() - 29, w.pos()), first.substr(3, 29));
}

TEST(LzWindow, MatchesReachingTheWholeWindowBackAcrossTheWrap) {
  // Distances of nearly the window size put the source just after the
  // destination: every byte must still come from the old history.
  const std::string first = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
  for (uint64_t distance : {32u, 31u, 29u, 25u}) {
    for (size_t length : {20u, 13u, 5u}) {
      unrar::LzWindow w;
      ASSERT_TRUE(w.reserve(32, 1 << 20));
      putAll(w, first);
      w.copy(distance, length);
      // No length exceeds its distance, so the expected text lies wholly in first: distance 29 and
      // length 5 start at index 3 and give "DEFGH".
      EXPECT_EQ(contents(w, 32, 32 + length), first.substr(32 - distance, length)) << distance << " " << length;
    }
  }
}

TEST(LzWindow, DistancesBeyondHistoryOrWindowAreUnreachable) {
  unrar::LzWindow w;
  ASSERT_TRUE(w.reserve(16, 1 << 20));
  putAll(w, "hello");
  EXPECT_FALSE(w.reachable(0));
  EXPECT_FALSE(w.reachable(6));
  putAll(w, std::string(40, 'x'));
  // With 45 bytes written, the limit is the window size and no longer the history.
  EXPECT_TRUE(w.reachable(16));
  EXPECT_FALSE(w.reachable(17));
}

TEST(LzWindow, GrowingKeepsHistoryAndRefusesAboveTheLimit) {
  unrar::LzWindow w;
  ASSERT_TRUE(w.reserve(8, 1 << 20));
  putAll(w, "0123456789AB");  // wrapped: holds "456789AB"
  ASSERT_TRUE(w.reserve(64, 1 << 20));
  EXPECT_EQ(w.size(), 64u);
  // Growth keeps positions: the last 8 of 12 bytes are still at 4 to 11, so distance 8 reaches the
  // "4".
  EXPECT_EQ(contents(w, 4, 12), "456789AB");
  w.copy(8, 4);
  EXPECT_EQ(contents(w, 12, 16), "4567");
  EXPECT_FALSE(w.reserve(uint64_t{1} << 21, 1 << 20));
  EXPECT_EQ(w.size(), 64u);
}

}  // namespace
