#include "common/name_detection.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/code_page.h"
#include "common/utf.h"

namespace unrar {
namespace {

bool hasHighByte(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The detector's answers that name a code page DOS or Windows hosts write
// names in, mapped to that page. Answers for other systems' encodings
// (KOI8-R, Mac pages, EUC-JP ...) count as unsure.
struct DetectedPage {
  const char* detector;
  const char* page;
  bool distinctive;  // the detector tells this page reliably from the others
};
constexpr DetectedPage kDetected[] = {
    {"SHIFT_JIS", "CP932", true},     {"GB18030", "CP936", true},      {"GB2312", "CP936", true},
    {"BIG5", "CP950", true},          {"UHC", "CP949", true},          {"EUC-KR", "CP949", true},
    {"IBM866", "CP866", true},        {"WINDOWS-1251", "CP1251", true}, {"IBM855", "CP855", true},
    {"WINDOWS-1253", "CP1253", true}, {"ISO-8859-7", "CP1253", true},  {"WINDOWS-1255", "CP1255", true},
    {"ISO-8859-8", "CP1255", true},   {"WINDOWS-1256", "CP1256", true}, {"TIS-620", "CP874", true},
    {"WINDOWS-1258", "CP1258", true}, {"UTF-8", "UTF-8", true},
    // Latin single-byte pages: the detector cannot tell a Windows page from
    // the DOS pages that share its letters, so these are only a hint.
    {"WINDOWS-1252", "CP1252", false}, {"ISO-8859-1", "CP1252", false}, {"ISO-8859-15", "CP1252", false},
    {"WINDOWS-1250", "CP1250", false}, {"ISO-8859-2", "CP1250", false}, {"IBM852", "CP852", false},
    {"WINDOWS-1254", "CP1254", false}, {"ISO-8859-9", "CP1254", false}, {"WINDOWS-1257", "CP1257", false},
    {"ISO-8859-13", "CP1257", false},
};

// Pages that hold the same letters as a Latin page at other places.
const char* const* siblingsOf(std::string_view page) {
  static const char* const kWestern[] = {"CP437", "CP850", nullptr};
  static const char* const kCentral[] = {"CP852", "CP1250", nullptr};
  static const char* const kTurkish[] = {"CP857", nullptr};
  static const char* const kBaltic[] = {"CP775", nullptr};
  static const char* const kNone[] = {nullptr};
  if (page == "CP1252") return kWestern;
  if (page == "CP1250" || page == "CP852") return kCentral;
  if (page == "CP1254") return kTurkish;
  if (page == "CP1257") return kBaltic;
  return kNone;
}

const DetectedPage* askDetector(const std::string& text) {
  uchardet_t detector = uchardet_new();
  if (!detector) return nullptr;
  const DetectedPage* found = nullptr;
  if (uchardet_handle_data(detector, text.data(), text.size()) == 0) {
    uchardet_data_end(detector);
    const char* answer = uchardet_get_charset(detector);
    for (const DetectedPage& row : kDetected)
      if (answer && strcasecmp(answer, row.detector) == 0) found = &row;
  }
  uchardet_delete(detector);
  return found;
}

// Letters of the scripts names are written in; punctuation, symbols and
// box drawing (what a wrong single-byte page makes of letters) are not.
bool isLetter(char32_t c) {
  return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || c == 0xAA || c == 0xB5 || c == 0xBA ||
         (c >= 0x386 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F) || (c >= 0x5D0 && c <= 0x5EA) ||
         (c >= 0x620 && c <= 0x64A) || (c >= 0xE01 && c <= 0xE2E) || (c >= 0x1E00 && c <= 0x1EFF) ||
         (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF10 && c <= 0xFF5A) || (c >= 0xFF66 && c <= 0xFF9D);
}

// Share of the characters above ASCII that are letters, in thousandths;
// -1 when a name does not decode.
int letterScore(const std::vector<const std::string*>& names, const std::string& page) {
  CodePageDecoder decoder(page);
  if (!decoder.valid()) return -1;
  size_t letters = 0, others = 0;
  for (const std::string* name : names) {
    size_t undecodable = 0;
    const std::u16string text = utf8ToUtf16(decoder.decode(*name, &undecodable));
    if (undecodable) return -1;
    for (size_t i = 0; i < text.size(); ++i) {
      char32_t c = text[i];
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
      if (c < 0x80) continue;
      (isLetter(c) ? letters : others)++;
    }
  }
  return letters + others == 0 ? 0 : static_cast<int>(letters * 1000 / (letters + others));
}

}  // namespace

std::string detectNameCodePage(const std::vector<std::string>& names, const LocaleCodePages& locale) {
  std::vector<const std::string*> high;
  std::string joined;
  bool allUtf8 = true;
  for (const std::string& name : names) {
    if (!hasHighByte(name)) continue;
    high.push_back(&name);
    joined += name;
    joined += '\n';
    allUtf8 = allUtf8 && isValidUtf8(name);
  }
  if (high.empty()) return locale.oem;  // plain ASCII: every page reads it alike
  // A code page seldom yields valid UTF-8 by chance, and never over several
  // names: names that are UTF-8 were written as UTF-8.
  if (allUtf8) return "UTF-8";

  const DetectedPage* detected = askDetector(joined);
  if (detected && detected->distinctive && letterScore(high, detected->page) >= 0) return detected->page;

  // Unsure: among the locale's pages and the detector's hint with its
  // siblings, the one under which the names read as letters; on a tie the
  // earlier one, the locale's OEM page first.
  std::vector<std::string> candidates{locale.oem};
  if (detected && !detected->distinctive) {
    candidates.emplace_back(detected->page);
    for (const char* const* sibling = siblingsOf(detected->page); *sibling; ++sibling) candidates.emplace_back(*sibling);
  }
  candidates.push_back(locale.ansi);
  std::string best = locale.oem;
  int bestScore = -1;
  for (const std::string& page : candidates) {
    const int score = letterScore(high, page);
    if (score > bestScore) {
      best = page;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace unrar
