// The facts a progress display adds to its byte counts and its percent: the
// files done of all and the time left, as one short line
// ("12 of 300 files · about 2 min left").
#pragma once

#include <QString>
#include <cstdint>

// The time left when Done of Total took ElapsedMs so far, rounded the way a
// person reads it ("about 40 s left", "about 3 min left", "about 1 h 5 min
// left"); empty while too little is known to say (nothing done yet, or less
// than a second gone).
QString TimeLeftText(int64_t ElapsedMs, uint64_t Done, uint64_t Total);

// The files when their total is known, then the time left when there is
// one; empty when neither is.
QString ProgressFactsText(int FilesDone, int FilesTotal, const QString& TimeLeft);
