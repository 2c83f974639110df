/*
 * Renders a finished AuditReport as text, without reading any archive or keeping state. The table
 * form is a row of fixed columns with indented notes below it; the JSON form is one object on one
 * line. Both take the verdict from auditResultWord, which derives it from the exit code and the
 * format, so the two forms agree. The caller prints the head first, then a rendering for each
 * report, then the foot with the totals it counted.
 */
#include "AuditReport.h"

#include <algorithm>
#include <cstdio>

#include "Json.h"
#include "Listing.h"
#include "Outcome.h"
#include "TextFormat.h"

namespace cli {
namespace {

// At most this many nested archives are named in the table; JSON names all.
constexpr size_t kNestedShown = 5;

// FormatSize takes a signed number, so larger values are held at INT64_MAX instead of turning
// negative.
std::string size(uint64_t bytes) {
  return FormatSize(static_cast<int64_t>(std::min<uint64_t>(bytes, INT64_MAX)));
}

// Text longer than the width is not cut, so a long value pushes the rest of the row to the right
// rather than losing characters.
std::string padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Used for the numeric columns, so that their last digits line up.
std::string leftPadded(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : separator) + items[i];
  return out;
}

// An empty list gives "[]", so the field keeps its type for a reader of the JSON.
std::string jsonStrings(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : ", ") + jsonString(items[i]);
  return out + "]";
}

const char* jsonBool(bool value) { return value ? "true" : "false"; }

// The short flags column: S solid, X self-extracting, E encrypted data,
// H encrypted headers, C comic, N nested archives, P code-page names.
std::string flags(const AuditReport& r) {
  // Letters keep this order whatever was found: a solid archive with encrypted headers and a
  // nested archive shows "SHN". All seven together just fill the column's width of 7, so a new
  // flag needs a wider column in the head and in the row.
  std::string out;
  if (r.solid) out += 'S';
  if (r.selfExtracting) out += 'X';
  if (r.encryptedData) out += 'E';
  if (r.encryptedHeaders) out += 'H';
  if (r.comic) out += 'C';
  if (!r.nested.empty()) out += 'N';
  if (r.codePageNames > 0) out += 'P';
  return out.empty() ? "-" : out;
}

}  // namespace

std::string auditResultWord(const AuditReport& report) {
  if (!report.archive) return "-";
  switch (report.exitCode) {
    case kExitOk: return "OK";
    case kExitPassword: return "PASSWORD";
    case kExitVolume: return "INCOMPLETE";
    // Takes in each code not named above. The format tells the two cases apart: auditSet leaves it
    // empty only when the file did not open as a RAR archive and no version was found.
    default: return report.format.empty() ? "NOT RAR" : "DAMAGED";
  }
}

std::string auditTableHead() {
  // The dashes give the column widths that auditTableRows pads to: 10, 9, 3, 4, 8, 12, 12, 11 and
  // 7. Change both together.
  return "Result     Format    Ver Vols  Entries     Unpacked       Packed  Dictionary Flags   Archive\n"
         "---------- --------- --- ---- -------- ------------ ------------ ----------- ------- -------\n";
}

std::string auditTableRows(const AuditReport& r) {
  if (!r.archive)
    return padded("-", 10) + " " + padded("not an archive", 60) + std::string(21, ' ') + printable(r.path) + "\n";
  // Unknown values show as "?". An entry count of 0 does so too when the headers are encrypted,
  // since the entries may just not have been readable. The path comes last because its length is
  // not bounded.
  std::string line = padded(auditResultWord(r), 10) + " " + padded(r.format.empty() ? "?" : r.format, 9) + " " +
                     padded(r.version.empty() ? "?" : r.version, 3) + " " +
                     leftPadded(std::to_string(r.volumes.size()), 4) + " " +
                     leftPadded(r.encryptedHeaders && r.entries == 0 ? "?" : std::to_string(r.entries), 8) + " " +
                     leftPadded(size(r.unpacked), 12) + " " + leftPadded(size(r.packed), 12) + " " +
                     leftPadded(r.dictionary ? size(r.dictionary) : "-", 11) + " " + padded(flags(r), 7) + " " +
                     printable(r.path) + "\n";
  auto note = [&line](const std::string& text) { line += "           " + text + "\n"; };
  if (!r.missingVolumes.empty()) {
    std::vector<std::string> names;
    for (const std::string& volume : r.missingVolumes) names.push_back(printable(volume));
    note("missing volume" + std::string(names.size() == 1 ? ": " : "s: ") + joined(names, ", "));
  }
  if (!r.problem.empty()) note(printable(r.problem));
  // A set that failed shows its problem instead of this count, even if some of its entries passed.
  if (r.tested && r.exitCode == kExitOk) note("tested: " + std::to_string(r.testedOk) + " entries OK");
  if (r.codePageNames > 0)
    note(std::to_string(r.codePageNames) + (r.codePageNames == 1 ? " name" : " names") + " in code page " +
         (r.codePages.empty() ? std::string("?") : joined(r.codePages, ", ")));
  for (size_t i = 0; i < r.nested.size() && i < kNestedShown; ++i)
    note("archive inside: " + printable(r.nested[i].name) + " (" + r.nested[i].kind + ")");
  // With 8 nested archives, 5 are named above and this line says "... and 3 more archives inside".
  if (r.nested.size() > kNestedShown) note("... and " + std::to_string(r.nested.size() - kNestedShown) + " more archives inside");
  if (r.nestedUnchecked > 0)
    note(std::to_string(r.nestedUnchecked) + " entries named like archives were not looked into (--test reads them)");
  return line;
}

std::string auditTableFoot(uint64_t sets, uint64_t whole, uint64_t others) {
  // `whole` must not exceed `sets`, or the unsigned difference would wrap around; run raises
  // `whole` only after counting the same set. 12, 10 and 3 give "12 archive sets: 10 OK, 2 with
  // problems; 3 other files".
  std::string text = std::to_string(sets) + (sets == 1 ? " archive set: " : " archive sets: ") +
                     std::to_string(whole) + " OK, " + std::to_string(sets - whole) + " with problems";
  if (others > 0) text += "; " + std::to_string(others) + (others == 1 ? " other file" : " other files");
  return text + "\n";
}

std::string auditJson(const AuditReport& r) {
  std::string out = "{\"path\": " + jsonString(r.path) + ", \"archive\": " + jsonBool(r.archive);
  // A file that is no archive gets just these two fields, so a reader has to check "archive"
  // before the others.
  if (!r.archive) return out + "}\n";
  // An empty problem, format or version is written as null, not as an empty string, while sizes
  // and counts stay plain numbers of bytes or entries.
  out += ", \"result\": " + jsonString(auditResultWord(r)) + ", \"exit_code\": " + std::to_string(r.exitCode) +
         ", \"problem\": " + (r.problem.empty() ? std::string("null") : jsonString(r.problem)) +
         ", \"format\": " + (r.format.empty() ? std::string("null") : jsonString(r.format)) +
         ", \"version\": " + (r.version.empty() ? std::string("null") : jsonString(r.version)) +
         ", \"self_extracting\": " + jsonBool(r.selfExtracting) + ", \"solid\": " + jsonBool(r.solid) +
         ", \"dictionary\": " + std::to_string(r.dictionary) + ", \"encrypted_data\": " + jsonBool(r.encryptedData) +
         ", \"encrypted_headers\": " + jsonBool(r.encryptedHeaders) + ", \"entries\": " + std::to_string(r.entries) +
         ", \"packed\": " + std::to_string(r.packed) + ", \"unpacked\": " + std::to_string(r.unpacked) +
         ", \"volumes\": " + jsonStrings(r.volumes) + ", \"missing_volumes\": " + jsonStrings(r.missingVolumes) +
         ", \"tested\": " + jsonBool(r.tested);
  // Left out without a test, so that zero counts are not taken for a test that found nothing.
  if (r.tested) out += ", \"tested_ok\": " + std::to_string(r.testedOk) + ", \"tested_failed\": " + std::to_string(r.testedFailed);
  out += ", \"code_page_names\": " + std::to_string(r.codePageNames) + ", \"code_pages\": " + jsonStrings(r.codePages) +
         ", \"nested_archives\": [";
  for (size_t i = 0; i < r.nested.size(); ++i)
    out += std::string(i == 0 ? "" : ", ") + "{\"name\": " + jsonString(r.nested[i].name) +
           ", \"kind\": " + jsonString(r.nested[i].kind) + "}";
  // The closing newline belongs to the document: emit adds none, and reports written one after
  // another need it to stay on separate lines.
  out += "], \"nested_unchecked\": " + std::to_string(r.nestedUnchecked) + ", \"images\": " + std::to_string(r.images) +
         ", \"files\": " + std::to_string(r.files) + ", \"comic\": " + jsonBool(r.comic) + "}\n";
  return out;
}

}  // namespace cli
