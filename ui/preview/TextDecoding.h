// Turns the first bytes of an entry into text for the preview, or says they
// are not text. The encoding is found from the bytes: a byte-order mark
// names UTF-8 or UTF-16 (either order); bytes that are valid UTF-8 are
// UTF-8; anything else is read in the 8-bit encoding the charset detector
// names, when it is sure, else in the locale's (Windows-1252 when the
// locale's own is UTF-8 or plain ASCII, as such files mostly come from
// there). The user may choose the encoding instead.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace preview {

struct DecodedText {
  bool IsText = false;
  QString Text;
  QString Encoding;  // "UTF-8", "UTF-16LE", "UTF-16BE" or the 8-bit one's name
};

// Cut: Data is the start of a longer entry, so a character split at its
// end is dropped rather than counted against UTF-8. EightBitEncoding is
// the fallback's name as the converter knows it. Chosen (when not empty)
// is the encoding the user chose: the bytes are read in it, unless a
// byte-order mark says otherwise.
DecodedText DecodeText(QByteArrayView Data, bool Cut, const QByteArray& EightBitEncoding,
                       const QByteArray& Chosen = QByteArray());

// The locale's 8-bit encoding (see above).
QByteArray LocaleEightBitEncoding();

}  // namespace preview
