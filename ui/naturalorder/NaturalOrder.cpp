#include "NaturalOrder.h"

// The toolkit's collator offers a numeric mode only on some builds, so it is
// done here.
int NaturalCompare(QStringView A, QStringView B) {
  qsizetype i = 0, j = 0;
  while (i < A.size() && j < B.size()) {
    if (A[i].isDigit() && B[j].isDigit()) {
      qsizetype iEnd = i, jEnd = j;
      while (iEnd < A.size() && A[iEnd].isDigit()) ++iEnd;
      while (jEnd < B.size() && B[jEnd].isDigit()) ++jEnd;
      // Leading zeros do not count; a longer remaining run is the larger value.
      qsizetype iStart = i, jStart = j;
      while (iStart + 1 < iEnd && A[iStart] == u'0') ++iStart;
      while (jStart + 1 < jEnd && B[jStart] == u'0') ++jStart;
      if (iEnd - iStart != jEnd - jStart) return iEnd - iStart < jEnd - jStart ? -1 : 1;
      const int digits = A.sliced(iStart, iEnd - iStart).compare(B.sliced(jStart, jEnd - jStart));
      if (digits != 0) return digits;
      i = iEnd;
      j = jEnd;
      continue;
    }
    const char32_t a = QChar::toCaseFolded(A[i].unicode()), b = QChar::toCaseFolded(B[j].unicode());
    if (a != b) return a < b ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < A.size() || j < B.size()) return i < A.size() ? 1 : -1;
  return A.compare(B);
}
