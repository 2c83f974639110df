// A menu caption as the user reads it: without its mnemonic mark, also in
// the "Name(&N)" form of languages whose words have no such letter; "&&"
// stays one ampersand.
#pragma once

#include <QRegularExpression>
#include <QString>

inline QString ReadableCaption(QString Caption) {
  static const QRegularExpression mark(QStringLiteral("\\s*\\(&[^&]\\)|&(.)"));
  return Caption.replace(mark, QStringLiteral("\\1"));
}
