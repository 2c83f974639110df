// What audit found out about one archive set (or one file that is no
// archive), and how it is shown: a line of the table, with notes below it,
// or one JSON document on one line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct NestedArchive {
  std::string name;  // stored name, UTF-8
  std::string kind;  // "RAR 5", "ZIP", ... (see archiveKind)
};

struct AuditReport {
  std::string path;      // the volume the set was read from, or the file
  bool archive = true;   // false: the file is no archive; nothing else applies
  std::string format;    // "RAR 5", "RAR 1.5-4", "RAR 1.4"; "RAR" when no entry told
  std::string version;   // the version the entries need, "2.9"; empty when unknown
  bool selfExtracting = false;
  bool solid = false;
  uint64_t dictionary = 0;  // the largest dictionary of an entry, bytes
  bool encryptedData = false;
  bool encryptedHeaders = false;
  uint64_t entries = 0;
  uint64_t packed = 0;
  uint64_t unpacked = 0;
  std::vector<std::string> volumes;         // at hand, in order
  std::vector<std::string> missingVolumes;  // of the set, not at hand
  bool tested = false;                      // every checksum was checked (--test)
  uint64_t testedOk = 0;
  uint64_t testedFailed = 0;
  int exitCode = 0;      // the code t gives for what was found
  std::string problem;   // why the set is not whole (empty when it is)
  uint64_t codePageNames = 0;                // names stored only in a code page
  std::vector<std::string> codePages;        // ... and the code pages they were read in
  std::vector<NestedArchive> nested;         // entries that are archives themselves
  uint64_t nestedUnchecked = 0;              // entries named like archives whose data could not be looked at
  uint64_t images = 0;                       // entries that are page images
  uint64_t files = 0;                        // entries that are files (not folders)
  bool comic = false;                        // mostly page images
};

// "OK", "DAMAGED", "INCOMPLETE", "PASSWORD", "NOT RAR"; "-" for a file
// that is no archive.
std::string auditResultWord(const AuditReport& report);

// The head of the table.
std::string auditTableHead();
// The set's line and, indented below it, a line for each thing to note
// (volumes missing, the damage, nested archives, code pages).
std::string auditTableRows(const AuditReport& report);
// The totals below the table: "12 sets: 10 OK, 2 with problems; 3 other files".
std::string auditTableFoot(uint64_t sets, uint64_t whole, uint64_t others);

// One JSON document on one line, newline included.
std::string auditJson(const AuditReport& report);

}  // namespace cli
