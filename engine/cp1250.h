#pragma once
// Text in Windows code page 1250, the one byte a character encoding of the
// game's files, converted with the C library's iconv.

#include <QByteArray>
#include <QString>

namespace zv {

// A character code page 1250 lacks becomes '?'.
QByteArray toCp1250(const QString& text);
QString fromCp1250(const QByteArray& bytes);

} // namespace zv
