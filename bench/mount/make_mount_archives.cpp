// Writes the archives of the mount benchmark with the test support's
// archive writer, all holding the same incompressible entry big.bin:
//   OUT/plain/big.bin           the bytes themselves (the floor's file)
//   OUT/single/one.rar          stored, one volume
//   OUT/stored/set.partN.rar    stored, split over VOLUMES volumes
//   OUT/cipher/set.partN.rar    the same encrypted (password "bench")
//   make_mount_archives OUT SIZE_MIB VOLUMES
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "archive_writer.h"

namespace {

std::string noise(size_t size) {
  std::string data(size, '\0');
  uint64_t state = 88172645463325252ull;
  for (char& c : data) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    c = static_cast<char>(state >> 24);
  }
  return data;
}

bool writeSet(const std::string& folder, const std::string& packed, const std::string& plain, unsigned volumes,
              int kdfLog2, const std::string& password) {
  mkdir(folder.c_str(), 0755);
  const size_t piece = packed.size() / volumes + 1;
  bool ok = true;
  for (unsigned i = 0; i < volumes; ++i) {
    testsupport::ArchiveWriter writer(folder + "/set.part" + std::to_string(i + 1) + ".rar", 0x3, i);
    testsupport::WriterEntry e;
    e.name = "big.bin";
    e.data = packed.substr(size_t(i) * piece, piece);
    e.withCrc = i + 1 == volumes;
    e.crc = testsupport::crc32Of(plain);
    e.splitBefore = i > 0;
    e.splitAfter = i + 1 < volumes;
    e.unpackedSize = plain.size();
    e.kdfLog2 = kdfLog2;
    e.password = password;
    writer.add(e);
    ok = writer.finish(i + 1 < volumes) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUT SIZE_MIB VOLUMES\n", argv[0]);
    return 64;
  }
  const std::string out = argv[1];
  const long mib = std::strtol(argv[2], nullptr, 10);
  const long volumes = std::strtol(argv[3], nullptr, 10);
  if (mib <= 0 || mib > 8192 || volumes <= 0 || volumes > 1000) {
    std::fprintf(stderr, "SIZE_MIB must be 1..8192 and VOLUMES 1..1000\n");
    return 64;
  }
  mkdir(out.c_str(), 0755);
  const std::string plain = noise(size_t(mib) << 20);
  mkdir((out + "/plain").c_str(), 0755);
  std::ofstream(out + "/plain/big.bin", std::ios::binary) << plain;
  bool ok = writeSet(out + "/stored", plain, plain, unsigned(volumes), -1, "");
  mkdir((out + "/single").c_str(), 0755);
  {
    testsupport::ArchiveWriter writer(out + "/single/one.rar");
    testsupport::WriterEntry e;
    e.name = "big.bin";
    e.data = plain;
    writer.add(e);
    ok = writer.finish() && ok;
  }
  ok = writeSet(out + "/cipher", testsupport::newFamilyCiphertext(plain, "bench", 15), plain, unsigned(volumes), 15,
                "bench") && ok;
  if (!ok) {
    std::fprintf(stderr, "cannot write the archives in %s\n", out.c_str());
    return 1;
  }
  return 0;
}
