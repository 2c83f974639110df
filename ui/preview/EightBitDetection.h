// Which 8-bit encoding a text that is not UTF-8 is in, told from its bytes
// by the charset detector the archive's names are read with. Only answers
// the detector gives reliably are taken (the Cyrillic, Greek, Hebrew,
// Arabic, Thai and East Asian pages); the Latin pages look too much alike
// in a short text to tell apart, so for them, and whenever the detector is
// unsure, the caller's fallback stands.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace preview {

// The encoding's name as Qt's converter knows it, or empty for "unsure".
QByteArray DetectEightBitEncoding(QByteArrayView Data);

}  // namespace preview
