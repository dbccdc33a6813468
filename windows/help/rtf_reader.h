#pragma once
// Reads Rich Text Format, as word processors save it, into a QTextDocument:
// text, bold, italic and underlined runs, font sizes, colours, paragraphs
// with their indents, tabs and alignment, bulleted lists, code page 1250
// escapes and Unicode characters. Everything else in a file (font and style
// tables, pictures, document information) is skipped. No input makes it
// crash, loop or grow without bound: the input, the nesting of groups and
// the number of paragraphs are limited, and every byte is read once.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace zv {

struct RtfLimits {
    // A help page is a few kilobytes; anything larger is not one of ours.
    static constexpr qsizetype MaxInputBytes = 1024 * 1024;
    // Groups nested deeper than this are skipped with everything they hold.
    static constexpr int MaxGroupDepth = 64;
    // Paragraphs kept; the rest of a longer document is left out.
    static constexpr int MaxParagraphs = 20000;
};

// Replaces the contents of `document` with the RTF document `rtf`. False,
// with the document left as it was, when the bytes are not RTF (they do not
// begin with "{\rtf") or are longer than RtfLimits::MaxInputBytes. A damaged
// document (cut off, braces out of balance) gives what can be read of it.
bool readRtf(const QByteArray& rtf, QTextDocument& document);

// The same for the file at `path`, which must be an ordinary file; false when
// it is missing, unreadable, too long or not RTF, and `document` is then
// left as it was too.
bool readRtfFile(const QString& path, QTextDocument& document);

} // namespace zv
