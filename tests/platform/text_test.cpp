/*
 * Checks the conversions between UTF-8, UTF-16 and 8-bit names. One table fixes how invalid UTF-8
 * is replaced, the name test shows the other policy of keeping such bytes as characters, and the
 * last tests cover encoding and a round trip.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

class Utf8ToUtf16 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUtf16, Decodes) { EXPECT_EQ(platform::utf8ToUtf16(GetParam().utf8), GetParam().utf16); }

// A bad sequence with an accepted lead byte is replaced as a whole, so E0 80 AF gives one U+FFFD.
// C0 is not accepted as a lead, so C0 AF gives two, one for each byte. Some literals are split
// because a hex escape would take a following a or b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToUtf16,
    ::testing::Values(Utf8Case{"Empty", "", u""}, Utf8Case{"Ascii", "a/b.txt", u"a/b.txt"},
                      Utf8Case{"AsciiThenCyrillic", "dir/\xD1\x82.txt", u"dir/\u0442.txt"},
                      Utf8Case{"Cyrillic", "\xD1\x82\xD0\xB5\xD1\x81\xD1\x82", u"\u0442\u0435\u0441\u0442"},
                      Utf8Case{"ThreeByte", "\xE2\x82\xAC", u"\u20AC"},
                      Utf8Case{"Astral", "\xF0\x9F\x98\x80", u"\U0001F600"},
                      Utf8Case{"LoneContinuation", "a\x80" "b", u"a\uFFFDb"},
                      Utf8Case{"CutSequence", "a\xE2\x82", u"a\uFFFD"},
                      Utf8Case{"CutThenAscii", "\xE2\x82z", u"\uFFFDz"},
                      Utf8Case{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      Utf8Case{"OverlongThreeByte", "\xE0\x80\xAF", u"\uFFFD"},
                      Utf8Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD"},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD"},
                      Utf8Case{"InvalidLead", "\xFF" "a", u"\uFFFDa"},
                      Utf8Case{"EmbeddedZero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// 8-bit names: UTF-8 where it is valid, every other byte its Latin-1
// character, so no byte is lost to U+FFFD.
TEST(NameToUtf16, ReadsBytesThatAreNoUtf8AsLatin1) {
  // EF BF BD is the valid encoding of U+FFFD itself, so it must survive unchanged. In the last
  // pair the first four bytes form one valid character and only the stray 9B is read as Latin-1.
  const std::pair<std::string, std::u16string> cases[] = {
      {"caf\xC3\xA9", u"caf\u00E9"},          {"caf\xE9", u"caf\u00E9"},
      {"a\xE2\x82", u"a\u00E2\u0082"},        {"\xC0\xAF/\xFF", u"\u00C0\u00AF/\u00FF"},
      {"\xEF\xBF\xBD", u"\uFFFD"},           {"\xF0\x9F\x98\x80\x9B", u"\U0001F600\u009B"},
  };
  for (const auto& [bytes, wide] : cases) EXPECT_EQ(platform::nameToUtf16(bytes), wide) << bytes;
}

TEST(Utf16ToUtf8, EncodesAndReplacesUnpairedSurrogates) {
  EXPECT_EQ(platform::utf16ToUtf8(u"\u0442\u20AC\U0001F600x"), "\xD1\x82\xE2\x82\xAC\xF0\x9F\x98\x80x");
  EXPECT_EQ(platform::utf16ToUtf8(u"dir/\u0442.txt"), "dir/\xD1\x82.txt");
  // A surrogate cannot be written as a universal character name in a literal, so the lone unit is
  // built from its number.
  EXPECT_EQ(platform::utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"a"), "\xEF\xBF\xBD" "a");
  EXPECT_EQ(platform::utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
  EXPECT_EQ(platform::utf16ToUtf8(std::u16string(1, char16_t(0xDBFF))), "\xEF\xBF\xBD");
}

TEST(TextConversion, RoundTripsEveryBmpAndAstralSample) {
  std::u16string all;
  // The two loops skip D800 to DFFF, because unpaired surrogates would come back as U+FFFD and
  // break the comparison.
  for (char32_t cp = 1; cp < 0xD800; cp += 7) all += static_cast<char16_t>(cp);
  for (char32_t cp = 0xE000; cp < 0x10000; cp += 13) all += static_cast<char16_t>(cp);
  all += u"\U00010000\U0010FFFF";
  EXPECT_EQ(platform::utf8ToUtf16(platform::utf16ToUtf8(all)), all);
}

}  // namespace
