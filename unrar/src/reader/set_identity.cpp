#include "reader/set_identity.h"

#include <sys/stat.h>

#include "reader/archive_reader.h"
#include "reader/first_volume.h"
#include "unrar.h"

namespace unrar {
namespace {

// How many entry headers are looked at for an encrypted one: entries are
// encrypted alike in nearly every set, and the look stays short on a set of
// many plain ones.
constexpr int kEntriesLookedAt = 64;

std::string hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
  }
  return text;
}

bool usable(const CryptInfo& crypt) { return crypt.salt.size() == 16 && !crypt.check.empty(); }

std::string fromRecord(const CryptInfo& crypt) { return "rar5:" + hex(crypt.salt) + ":" + hex(crypt.check); }

}  // namespace

int setIdentity(const std::string& path, std::string& out) {
  out.clear();
  FirstVolume first;
  if (const int rc = findFirstVolume(path, first); rc != ERAR_SUCCESS) return rc;

  NoQuestions events;
  ArchiveReader reader(events);
  if (const int rc = reader.open(first.start); rc != ERAR_SUCCESS) return rc;
  if (reader.facts().family == Family::New) {
    if (reader.mainHeaderHidden()) {
      if (usable(reader.headerCrypt())) out = fromRecord(reader.headerCrypt());
    } else {
      EntryHeader entry;
      for (int seen = 0; seen < kEntriesLookedAt && reader.nextEntry(false, entry) == ERAR_SUCCESS; ++seen) {
        if (!entry.encrypted) continue;
        if (usable(entry.crypt)) out = fromRecord(entry.crypt);
        break;
      }
    }
  }
  if (!out.empty()) return ERAR_SUCCESS;

  struct stat st {};
  if (::stat(first.start.c_str(), &st) != 0) return ERAR_EOPEN;
  const size_t slash = first.start.rfind('/');
  const std::string name = slash == std::string::npos ? first.start : first.start.substr(slash + 1);
  out = "volume:" + name + ":" + std::to_string(static_cast<unsigned long long>(st.st_size));
  return ERAR_SUCCESS;
}

}  // namespace unrar
