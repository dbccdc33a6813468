#include "engine/cp1250.h"

#include <array>
#include <iconv.h>

namespace zv {
namespace {

// Code page 1250 has one character a byte: the C library's iconv tells once
// which character each byte is, and every conversion after that is a look-up.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    // By character: its byte, or '?' for one the code page lacks; a table
    // of the whole basic plane, so a name is coded without a search.
    std::array<char, 65536> fromUnicode;
};

CodePage build() {
    CodePage page;
    page.fromUnicode.fill('?');
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char out[4] = {};
        char* inPtr = &in;
        char* outPtr = out;
        size_t inLeft = 1, outLeft = sizeof out;
        char16_t c = u'?'; // a byte the code page leaves undefined
        if (cd != reinterpret_cast<iconv_t>(-1) &&
            iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
            outLeft == 2)
            c = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                      static_cast<unsigned char>(out[1]) << 8);
        else if (b < 0x80)
            c = static_cast<char16_t>(b);
        page.toUnicode[static_cast<std::size_t>(b)] = c;
        if (c != u'?' || b == '?') page.fromUnicode[c] = in;
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    return page;
}

const CodePage& codePage() {
    static const CodePage page = build();
    return page;
}

} // namespace

QByteArray toCp1250(const QString& text) {
    const CodePage& page = codePage();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A character beyond the basic plane is one character, one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        out += page.fromUnicode[c];
    }
    return out;
}

QString fromCp1250(const QByteArray& bytes) {
    const CodePage& page = codePage();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const char b : bytes)
        *to++ = QChar(page.toUnicode[static_cast<unsigned char>(b)]);
    return out;
}

} // namespace zv
