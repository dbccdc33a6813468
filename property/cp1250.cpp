/*
 * Converts text between QString and code page 1250 with iconv, going through UTF-8 on the QString
 * side. Both directions share one loop and differ in how many input bytes they skip when a
 * sequence cannot be converted and a question mark takes its place.
 */
#include "cp1250.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace zv {
namespace {

// Runs iconv over the whole input; a sequence it cannot convert is replaced
// by `replacement` and skipped (`skip` gives its length in input bytes).
template <typename Skip>
QByteArray convert(const char* to, const char* from, const QByteArray& in,
                   const QByteArray& replacement, Skip skip) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    QByteArray out;
    out.reserve(in.size() * 4 + 8);
    char* inPtr = const_cast<char*>(in.constData());
    size_t inLeft = static_cast<size_t>(in.size());
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - outLeft));
        // E2BIG only means the buffer is full: its bytes are already in out, and the next round
        // goes on from inPtr.
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            out.append(replacement);
            // The cap keeps a sequence cut off at the end of the input from taking inLeft below
            // zero.
            const size_t n = std::min(inLeft, skip(inPtr, inLeft));
            inPtr += n;
            inLeft -= n;
        }
    }
    iconv_close(cd);
    return out;
}

// Skipping the whole sequence gives one question mark per character: a lead byte of 0xE2 skips 3
// bytes.
size_t utf8SequenceLength(const char* p, size_t) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

size_t oneByte(const char*, size_t) {
    return 1;
}

} // namespace

QByteArray toCp1250(const QString& text) {
    return convert("CP1250", "UTF-8", text.toUtf8(), QByteArrayLiteral("?"), utf8SequenceLength);
}

QString fromCp1250(const QByteArray& bytes) {
    return QString::fromUtf8(convert("UTF-8", "CP1250", bytes, QByteArrayLiteral("?"), oneByte));
}

} // namespace zv
