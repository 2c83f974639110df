// quillfen-cli audit: walks the files and folders given and reports each
// archive set once, read through a session of l's information listing (or
// of t with --test), so that the audit meets passwords, missing volumes and
// damage exactly as those commands do, without asking anything.
#pragma once

#include <string>

#include "ArchiveSets.h"
#include "AuditReport.h"
#include "CommandLine.h"
#include "Session.h"

namespace cli {

class Audit {
 public:
  Audit(Options options, Environment env) : options_(std::move(options)), env_(std::move(env)) {}
  // Reports every set and answers the exit code: 0 when every set is whole,
  // else the code t gives when all problems are of one kind, else 2.
  int run();

 private:
  // Reads one set. `lone` is set when its first file turned out to be an
  // archive of its own and the other files named like its volumes are not.
  AuditReport auditSet(const ArchiveSet& set, bool& lone);
  void emit(const AuditReport& report);

  Options options_;
  Environment env_;
};

}  // namespace cli
