// Finds an archive's cover and decodes it into memory through the archive
// component's test mode, within limits of memory and time. It never asks
// for a password or a volume and writes no file.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <QStringList>

struct CoverLimits {
  uint32_t MaxDictionaryMiB = 256;          // the library's memory for one entry
  uint64_t MaxCoverBytes = 64ull << 20;     // the cover's unpacked size
  std::chrono::milliseconds Time{10000};    // listing and decoding together
};

enum class CoverStatus {
  Found,
  NoImage,        // the archive lists no image a cover can come from
  Unreadable,     // no library, or the archive cannot be opened (encrypted headers too)
  DecodeFailed,   // the cover's data failed its checks or needs more memory
  TimedOut,
};

struct Cover {
  std::string Data;  // the entry as read, not copied again
  QString Name;
  int32_t Code = 0;  // the library's code when the cover could not be unpacked
};

CoverStatus ReadCover(const std::string& ArchivePath, const QStringList& ImageSuffixes, const CoverLimits& Limits,
                      Cover& Out);
