// Turns a help page's readable source into the RTF file the help window
// shows, with the accented letters as code page 1250 escapes.
//   make_help TELEK.tsv SOURCE.txt OUTPUT.rtf [LANGUAGE]
// LANGUAGE is the page's language, "hu" (the default) or "en", as a word
// processor opening the page should know it.
//
// The source is UTF-8 text in a small markup:
//   # Title                 the page's heading, centred
//   ## Section              a section heading
//   text lines              a paragraph; a blank line ends it
//   - item                  a bulleted item (lines indented by spaces go on)
//   1. item                 a numbered item, numbered as typed
//   > text                  a note, set apart from the text
//   | a | b | c |           a row of a table, the first row its header; the
//                           first cell stands at the left, the others at
//                           right-aligned tab stops
//   @tabs 4800 6800 2400l   the tab stops, in twips, of the next tables;
//                           an "l" makes a stop left-aligned
//   **bold**, *italic*      inside any text
//   {name:39} {price:5} {house:1} {rent:5:0}
//                           the property table's names and numbers, so the
//                           pages always tell the game's real prices; worked
//                           out from them: {double:1}, the doubled rent of a
//                           bare street; {houses:24:2}, the price of two
//                           houses; {worth:24:2}, the price with two houses;
//                           {half:1}, the mortgage paid out; {redeem:1}, the
//                           cost of redeeming it
//   {rule:jailfee} {rule:utilityone*11} {word:jailrounds} {Word:jailrounds}
//                           a number of the rules (engine/rule_texts.h names
//                           them), times a factor where one is given; as
//                           digits, or as a word ("három", "Három")

#include "engine/asset_rules.h"
#include "engine/cp1250.h"
#include "engine/rule_texts.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct Property {
    QString name;
    int price = 0;
    int house = 0;
    std::array<int, zv::TelekRents> rent{};
};

QMap<int, Property> table;
QString sourceName;
QByteArray languageId = "1038"; // Windows' number for Hungarian; 1033 for English
// The words a count is written in ({word:jailrounds}): the page's language's.
const zv::Grammar* pageLanguage = &zv::hungarianGrammar();
int lineNumber = 0;

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "make_help: %s:%d: %s\n", qPrintable(sourceName), lineNumber,
                 qPrintable(message));
    std::exit(1);
}

bool loadTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty()) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < 10) return false;
        Property p;
        p.name = cells[1];
        p.price = cells[2].toInt();
        p.house = cells[3].toInt();
        for (int k = 0; k < 6; ++k)
            p.rent[static_cast<std::size_t>(k)] = cells[4 + k].toInt();
        table.insert(cells[0].toInt(), p);
    }
    return !table.isEmpty();
}

// Forints as Hungarian print sets them: 2000, but 15 000 with a no-break
// space between the thousands.
QString amount(int value) {
    QString digits = QString::number(value);
    if (value < 10000) return digits;
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QChar(0x00A0));
    return digits;
}

// The rules' numbers of a line filled in. They keep the space the pages
// always had between a sum's thousands ("15 000 Ft-tal indul").
QString substituteRules(const QString& line) {
    static const QRegularExpression placeholder(
        QStringLiteral(R"(\{(rule|word|Word):([a-z]+)(?:\*(\d+))?\})"));
    QString out;
    qsizetype last = 0;
    for (auto it = placeholder.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        out += line.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const auto number = zv::ruleNumber(m.captured(2));
        if (!number) fail(QStringLiteral("no rule named %1").arg(m.captured(2)));
        const std::int64_t value = *number * (m.captured(3).isEmpty() ? 1 : m.captured(3).toInt());
        const QString kind = m.captured(1);
        if (kind == QLatin1String("rule")) {
            out += amount(static_cast<int>(value)).replace(QChar(0x00A0), QLatin1Char(' '));
        } else {
            const QString word = pageLanguage->countWord(static_cast<int>(value));
            out += kind == QLatin1String("Word") ? word.left(1).toUpper() + word.mid(1) : word;
        }
    }
    return out + line.mid(last);
}

QString substitute(const QString& sourceLine) {
    const QString line = substituteRules(sourceLine);
    static const QRegularExpression placeholder(QStringLiteral(
        R"(\{(name|price|house|rent|double|houses|worth|half|redeem):(\d+)(?::(\d))?\})"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(line);
    while (it.hasNext()) {
        const auto m = it.next();
        out += line.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const int field = m.captured(2).toInt();
        if (!table.contains(field)) fail(QStringLiteral("no field %1 in the table").arg(field));
        const Property& p = table[field];
        const QString what = m.captured(1);
        if (what == QLatin1String("name")) {
            out += p.name;
        } else if (what == QLatin1String("price")) {
            out += amount(p.price);
        } else if (what == QLatin1String("house")) {
            out += amount(p.house);
        } else if (what == QLatin1String("double")) {
            out += amount(zv::GroupRentFactor * p.rent[0]);
        } else if (what == QLatin1String("half")) {
            out += amount(zv::cashAfterMortgage(0, p.price));
        } else if (what == QLatin1String("redeem")) {
            out += amount(-zv::cashAfterRedemption(0, p.price));
        } else {
            if (m.captured(3).isEmpty()) fail(QStringLiteral("%1 needs its count").arg(what));
            const int k = m.captured(3).toInt();
            if (what == QLatin1String("houses")) {
                out += amount(k * p.house);
            } else if (what == QLatin1String("worth")) {
                out += amount(p.price + k * p.house);
            } else {
                if (k >= zv::TelekRents)
                    fail(QStringLiteral("rent columns are 0 to %1").arg(zv::TelekRents - 1));
                out += amount(p.rent[static_cast<std::size_t>(k)]);
            }
        }
    }
    if (line.indexOf(QLatin1Char('{'), last) >= 0)
        fail(QStringLiteral("a placeholder this tool does not know: %1").arg(line));
    out += line.mid(last);
    return out;
}

// One character of text in RTF: ASCII as it is, a letter of code page 1250
// as its \'xx escape, anything else as a Unicode escape with a fallback.
QByteArray rtfChar(QChar c) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') return QByteArray("\\") + char(u);
    if (u == 0x00A0) return "\\~";
    if (u >= 0x20 && u < 0x7F) return QByteArray(1, char(u));
    const QByteArray encoded = zv::toCp1250(QString(c));
    if (encoded.size() == 1 && encoded != "?") {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(encoded[0]));
        return hex;
    }
    return "\\u" + QByteArray::number(static_cast<short>(u)) + "?";
}

// Text with **bold** and *italic* runs.
QByteArray inlineText(const QString& text) {
    QByteArray out;
    bool bold = false;
    bool italic = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('*') && i + 1 < text.size() && text[i + 1] == QLatin1Char('*')) {
            out += bold ? "}" : "{\\b ";
            bold = !bold;
            ++i;
        } else if (text[i] == QLatin1Char('*')) {
            out += italic ? "}" : "{\\i ";
            italic = !italic;
        } else {
            out += rtfChar(text[i]);
        }
    }
    if (bold || italic) fail(QStringLiteral("a ** or * is not closed: %1").arg(text));
    return out;
}

enum class Kind { Paragraph, Title, Section, Bullet, Numbered, Note, TableRow };

struct Block {
    Kind kind = Kind::Paragraph;
    QString text;
    QString number;    // a numbered item's number, as typed
    QStringList cells; // a table row's cells
    bool header = false;
    QList<int> tabs; // twips; a negative stop is left-aligned
};

// The page in RTF, as a word processor writes it: font and colour tables,
// then one group per paragraph.
QByteArray render(const QList<Block>& blocks) {
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang" + languageId +
        "\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset238 DejaVu Sans;}{\\f1\\fnil\\fcharset2 Symbol;}}\n"
        "{\\colortbl "
        ";\\red29\\green78\\blue137;\\red110\\green40\\blue20;\\red40\\green90\\blue50;}\n"
        "{\\*\\generator Zorvanta make_help;}\n"
        "\\viewkind4\\uc1\\deftab720\\pard\\f0\\fs22\n";
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        // A list or a table ends with some room before what follows.
        const bool last = i + 1 == blocks.size() || blocks[i + 1].kind != b.kind;
        const QByteArray after = last ? "\\sa160" : "\\sa60";
        switch (b.kind) {
        case Kind::Title:
            rtf += "{\\pard\\qc\\sa280\\b\\fs36\\cf1 " + inlineText(b.text) + "\\par}\n";
            break;
        case Kind::Section:
            rtf += "{\\pard\\sb200\\sa80\\b\\fs26\\cf1 " + inlineText(b.text) + "\\par}\n";
            break;
        case Kind::Paragraph:
            rtf += "{\\pard\\sa120\\sl276\\slmult1 " + inlineText(b.text) + "\\par}\n";
            break;
        case Kind::Note:
            rtf += "{\\pard\\li360\\ri360\\sb60\\sa140\\i\\cf3 " + inlineText(b.text) + "\\par}\n";
            break;
        case Kind::Bullet:
            rtf += "{\\pard\\fi-300\\li660" + after +
                   "{\\pntext\\f1\\'b7\\tab}"
                   "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}" +
                   inlineText(b.text) + "\\par}\n";
            break;
        case Kind::Numbered:
            rtf += "{\\pard\\fi-360\\li720" + after + "{\\pntext\\b " + inlineText(b.number) +
                   "\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta .}}" +
                   inlineText(b.text) + "\\par}\n";
            break;
        case Kind::TableRow: {
            QByteArray row = "{\\pard\\li360" + (last ? after : QByteArray("\\sa40"));
            if (b.header) row += "\\sb120";
            for (const int stop : b.tabs)
                row += (stop < 0 ? "\\tx" : "\\tqr\\tx") + QByteArray::number(std::abs(stop));
            row += b.header ? "\\b\\cf2 " : " ";
            for (qsizetype k = 0; k < b.cells.size(); ++k) {
                if (k > 0) row += "\\tab ";
                row += inlineText(b.cells[k]);
            }
            rtf += row + "\\par}\n";
            break;
        }
        }
    }
    return rtf + "}\n";
}

QList<Block> parse(const QStringList& lines) {
    QList<Block> blocks;
    std::optional<Block> open; // the paragraph or item still being written
    QList<int> tabs = {4800, 6800, 8400};
    bool inTable = false;
    auto close = [&] {
        if (open) blocks.append(*open);
        open.reset();
    };
    static const QRegularExpression numbered(QStringLiteral(R"(^(\d+)\.\s+(.*)$)"));
    for (const QString& raw : lines) {
        ++lineNumber;
        const QString line = substitute(raw);
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1Char('|'))) inTable = false;
        if (trimmed.isEmpty()) {
            close();
            continue;
        }
        if (trimmed.startsWith(QLatin1String("@tabs"))) {
            close();
            tabs.clear();
            for (QString t : trimmed.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const bool left = t.endsWith(QLatin1Char('l'));
                if (left) t.chop(1);
                bool number = false;
                const int stop = t.toInt(&number);
                if (!number || stop <= 0) fail(QStringLiteral("a tab stop is a number of twips"));
                tabs.append(left ? -stop : stop);
            }
            continue;
        }
        if (trimmed.startsWith(QLatin1String("## ")) || trimmed.startsWith(QLatin1String("# "))) {
            close();
            const bool title = trimmed.startsWith(QLatin1String("# "));
            blocks.append({title ? Kind::Title : Kind::Section,
                           trimmed.mid(title ? 2 : 3).trimmed(),
                           {},
                           {},
                           false,
                           {}});
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('|'))) {
            close();
            QStringList cells = trimmed.split(QLatin1Char('|'));
            cells.removeFirst();
            if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
            for (QString& c : cells)
                c = c.trimmed();
            if (cells.size() - 1 > tabs.size()) fail(QStringLiteral("more cells than tab stops"));
            blocks.append({Kind::TableRow, {}, {}, cells, !inTable, tabs.mid(0, cells.size() - 1)});
            inTable = true;
            continue;
        }
        if (trimmed.startsWith(QLatin1String("- "))) {
            close();
            open = Block{Kind::Bullet, trimmed.mid(2).trimmed(), {}, {}, false, {}};
            continue;
        }
        if (const auto m = numbered.match(trimmed); m.hasMatch()) {
            close();
            open = Block{
                Kind::Numbered, m.captured(2), m.captured(1) + QLatin1Char('.'), {}, false, {}};
            continue;
        }
        if (trimmed.startsWith(QLatin1String("> "))) {
            if (!open || open->kind != Kind::Note) {
                close();
                open = Block{Kind::Note, {}, {}, {}, false, {}};
            }
            open->text +=
                (open->text.isEmpty() ? QString() : QStringLiteral(" ")) + trimmed.mid(2).trimmed();
            continue;
        }
        // Plain text goes on the paragraph or item being written; indented
        // lines go on a list item.
        const bool continues =
            open && (open->kind == Kind::Paragraph || line.startsWith(QLatin1Char(' ')));
        if (!continues) {
            close();
            open = Block{Kind::Paragraph, {}, {}, {}, false, {}};
        }
        open->text += (open->text.isEmpty() ? QString() : QStringLiteral(" ")) + trimmed;
    }
    close();
    return blocks;
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray language = argc == 5 ? QByteArray(argv[4]) : QByteArray("hu");
    if ((argc != 4 && argc != 5) || (language != "hu" && language != "en")) {
        std::fprintf(stderr, "usage: make_help TELEK.tsv SOURCE.txt OUTPUT.rtf [hu|en]\n");
        return 2;
    }
    if (language == "en") {
        languageId = "1033";
        pageLanguage = &zv::englishGrammar();
    }
    if (!loadTable(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_help: cannot read the property table %s\n", argv[1]);
        return 1;
    }
    sourceName = QString::fromLocal8Bit(argv[2]);
    QFile source(sourceName);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_help: cannot read %s\n", argv[2]);
        return 1;
    }
    QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QByteArray rtf = render(parse(lines));

    // Written beside the target and renamed over it, so a build that stops
    // half way never leaves half a page.
    const QString target = QString::fromLocal8Bit(argv[3]);
    const QString temporary = target + QStringLiteral(".part");
    QFile output(temporary);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(rtf) != rtf.size() || !output.flush()) {
        std::fprintf(stderr, "make_help: cannot write %s\n", qPrintable(temporary));
        return 1;
    }
    output.close();
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        std::fprintf(stderr, "make_help: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
