#include "ZipOutput.h"

#include <zip.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace cli {
namespace {

std::string archiveError(zip_t* zip) { return zip_strerror(zip); }

int cancelWhenAsked(zip_t*, void* state) {
  auto shouldStop = reinterpret_cast<bool (*)()>(state);
  return shouldStop && shouldStop() ? 1 : 0;
}

}  // namespace

bool writeZip(const std::string& path, const std::vector<ZipItem>& items, bool (*shouldStop)(), std::string& problem) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    problem = "cannot create the ZIP: " + std::string(zip_error_strerror(&error));
    zip_error_fini(&error);
    return false;
  }
  if (shouldStop) zip_register_cancel_callback_with_state(zip, cancelWhenAsked, nullptr, reinterpret_cast<void*>(shouldStop));
  auto fail = [&](const std::string& what) {
    problem = what + ": " + archiveError(zip);
    zip_discard(zip);
    return false;
  };
  for (const ZipItem& item : items) {
    zip_int64_t index = -1;
    if (item.source.empty()) {
      index = zip_dir_add(zip, item.name.c_str(), ZIP_FL_ENC_UTF_8);
      if (index < 0) return fail("cannot add the folder " + item.name);
    } else {
      zip_source_t* source = zip_source_file(zip, item.source.c_str(), 0, -1);
      if (!source) return fail("cannot read " + item.name);
      index = zip_file_add(zip, item.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      if (index < 0) {
        zip_source_free(source);
        return fail("cannot add " + item.name);
      }
      if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), item.store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0)
        return fail("cannot set the compression of " + item.name);
    }
    if (zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), static_cast<time_t>(item.unixTime), 0) != 0)
      return fail("cannot set the time of " + item.name);
  }
  if (zip_close(zip) != 0) return fail("cannot write the ZIP");
  return true;
}

bool verifyZip(const std::string& path, const std::vector<ZipItem>& items, std::string& problem) {
  int code = 0;
  std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code), zip_discard);
  if (!zip) {
    problem = "the written ZIP cannot be opened again";
    return false;
  }
  if (zip_get_num_entries(zip.get(), 0) != static_cast<zip_int64_t>(items.size())) {
    problem = "the written ZIP holds another number of entries";
    return false;
  }
  std::vector<char> fromZip(1 << 16);
  std::vector<char> fromFile(1 << 16);
  for (size_t i = 0; i < items.size(); ++i) {
    const ZipItem& item = items[i];
    const char* name = zip_get_name(zip.get(), i, ZIP_FL_ENC_RAW);
    if (!name || item.name != name) {
      problem = "entry " + std::to_string(i + 1) + " of the written ZIP is not " + item.name;
      return false;
    }
    if (item.source.empty()) continue;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(zip.get(), i, 0), zip_fclose);
    std::ifstream file(item.source, std::ios::binary);
    if (!entry || !file) {
      problem = "cannot read " + item.name + " back";
      return false;
    }
    for (;;) {
      const zip_int64_t got = zip_fread(entry.get(), fromZip.data(), fromZip.size());
      if (got < 0) {
        problem = item.name + " cannot be read back from the ZIP: " + zip_file_strerror(entry.get());
        return false;
      }
      file.read(fromFile.data(), got);
      if (file.gcount() != got || std::memcmp(fromZip.data(), fromFile.data(), static_cast<size_t>(got)) != 0) {
        problem = item.name + " differs in the written ZIP";
        return false;
      }
      if (got == 0) break;
    }
    if (file.peek() != std::char_traits<char>::eof()) {
      problem = item.name + " is shorter in the written ZIP";
      return false;
    }
  }
  return true;
}

}  // namespace cli
