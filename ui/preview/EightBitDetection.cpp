#include "EightBitDetection.h"

#include <uchardet/uchardet.h>

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace preview {

namespace {

// The detector's answers that are taken, as it spells them.
constexpr const char* kReliable[] = {
    "WINDOWS-1251", "IBM866",      "KOI8-R",   "ISO-8859-5", "IBM855",   "MAC-CYRILLIC", "WINDOWS-1253",
    "ISO-8859-7",   "WINDOWS-1255", "ISO-8859-8", "WINDOWS-1256", "TIS-620", "SHIFT_JIS", "EUC-JP",
    "GB18030",      "BIG5",        "EUC-KR",   "UHC",        "EUC-TW",
};

// The detector needs a few letters to go on; it reads no more than this.
constexpr qsizetype kMostBytes = 64 * 1024;

}  // namespace

QByteArray DetectEightBitEncoding(QByteArrayView Data) {
  uchardet_t detector = uchardet_new();
  if (detector == nullptr) return {};
  const QByteArrayView head = Data.first(std::min(Data.size(), kMostBytes));
  QByteArray found;
  if (uchardet_handle_data(detector, head.data(), static_cast<size_t>(head.size())) == 0) {
    uchardet_data_end(detector);
    const char* charset = uchardet_get_charset(detector);
    for (const char* reliable : kReliable)
      if (charset != nullptr && std::strcmp(charset, reliable) == 0) found = charset;
  }
  uchardet_delete(detector);
  // Only a name the converter can decode with is any use.
  if (!found.isEmpty() && !QStringDecoder(found.constData()).isValid()) return {};
  return found;
}

}  // namespace preview
