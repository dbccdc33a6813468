#include "engine/card_file.h"

#include "engine/cp1250.h"

#include <algorithm>

namespace zv {

CardLines readCardLines(const QByteArray& bytes) {
    CardLines lines;
    // Code page 1250 keeps CR and LF as they are, so the text splits where
    // the bytes do.
    const QString text = fromCp1250(bytes.left(CardFileBound));
    std::size_t i = 0;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size() && i < lines.size(); ++at) {
        const bool end = at == text.size();
        if (!end && text[at] != QLatin1Char('\r') && text[at] != QLatin1Char('\n')) continue;
        if (end && start == at) break; // no line after the last line end
        lines[i++] = text.mid(start, std::min<qsizetype>(at - start, CardLineBound));
        if (!end && text[at] == QLatin1Char('\r') && at + 1 < text.size() &&
            text[at + 1] == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    return lines;
}

} // namespace zv
