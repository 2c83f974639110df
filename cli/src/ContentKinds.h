// What an entry's name or first bytes say it is, for audit and convert:
// a comic page image (stored as is in a ZIP, counted for "is it a comic"),
// or an archive of its own (told by its signature, not by its name).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The name ends in the suffix of an image format comic pages come in
// (jpg, jpeg, png, gif, webp, bmp, tif, tiff, avif, jxl), any case.
bool isPageImageName(std::string_view name);

// The name looks like an archive (rar, cbr, zip, cbz, 7z, cb7, tar, gz, ...
// or a volume suffix such as r00): worth a look at its first bytes when
// the data is not read anyway.
bool mayBeArchiveName(std::string_view name);

// How many first bytes archiveKind needs to tell every kind it knows.
constexpr size_t kSignatureBytes = 262;

// The archive format whose signature the data starts with ("RAR 5",
// "RAR 1.5-4", "RAR 1.4", "ZIP", "7z", "gzip", "bzip2", "xz", "zstd",
// "tar"), empty when none.
std::string archiveKind(std::string_view firstBytes);

}  // namespace cli
