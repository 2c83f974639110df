/*
 * Classifies entries by the suffix of their name or by their leading bytes, keeping no state. The
 * two name tests share lowerSuffix and compare its result with fixed lists; archiveKind ignores
 * names and checks one signature after another.
 */
#include "ContentKinds.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace cli {
namespace {

// "docs/Page.JPG" gives "jpg". The folder part is cut first so that "a.b/page" has no suffix, and
// a name whose only dot comes first, such as ".jpg", has none either.
std::string lowerSuffix(std::string_view name) {
  const size_t slash = name.find_last_of('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string suffix(name.substr(dot + 1));
  for (char& c : suffix) c = char(std::tolower(static_cast<unsigned char>(c)));
  return suffix;
}

bool startsWith(std::string_view data, std::string_view signature) {
  return data.size() >= signature.size() && data.substr(0, signature.size()) == signature;
}

}  // namespace

bool isPageImageName(std::string_view name) {
  static constexpr std::array<std::string_view, 10> kImages = {"jpg", "jpeg", "png", "gif", "webp",
                                                              "bmp", "tif", "tiff", "avif", "jxl"};
  const std::string suffix = lowerSuffix(name);
  return std::find(kImages.begin(), kImages.end(), suffix) != kImages.end();
}

bool mayBeArchiveName(std::string_view name) {
  static constexpr std::array<std::string_view, 13> kArchives = {"rar", "cbr", "zip", "cbz", "7z", "cb7", "tar",
                                                                "gz",  "tgz", "bz2", "xz",  "zst", "exe"};
  const std::string suffix = lowerSuffix(name);
  if (std::find(kArchives.begin(), kArchives.end(), suffix) != kArchives.end()) return true;
  // Volumes of the older naming: .r00 .. .z99.
  return suffix.size() == 3 && suffix[0] >= 'r' && suffix[0] <= 'z' && std::isdigit(static_cast<unsigned char>(suffix[1])) &&
         std::isdigit(static_cast<unsigned char>(suffix[2]));
}

std::string archiveKind(std::string_view data) {
  using namespace std::literals;
  // The sv literals keep their length, so the zero bytes inside the signatures are compared too.
  if (startsWith(data, "Rar!\x1a\x07\x01\x00"sv)) return "RAR 5";
  if (startsWith(data, "Rar!\x1a\x07\x00"sv)) return "RAR 1.5-4";
  if (startsWith(data, "RE~^"sv)) return "RAR 1.4";
  if (startsWith(data, "PK\x03\x04"sv) || startsWith(data, "PK\x05\x06"sv) || startsWith(data, "PK\x07\x08"sv))
    return "ZIP";
  if (startsWith(data, "7z\xBC\xAF\x27\x1C"sv)) return "7z";
  if (startsWith(data, "\x1f\x8b"sv)) return "gzip";
  if (startsWith(data, "BZh"sv) && data.size() > 3 && data[3] >= '1' && data[3] <= '9') return "bzip2";
  // The literal is split because "\xFD7" would be read as one longer hex escape, 7 being a hex
  // digit.
  if (startsWith(data, "\xFD" "7zXZ\x00"sv)) return "xz";
  if (startsWith(data, "\x28\xB5\x2F\xFD"sv)) return "zstd";
  // The tar mark sits at offset 257, so 257 + 5 = 262 bytes are needed, which is kSignatureBytes.
  if (data.size() >= 262 && data.substr(257, 5) == "ustar"sv) return "tar";
  return {};
}

}  // namespace cli
