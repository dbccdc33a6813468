// Turns a deck's readable UTF-8 source into the card file the game reads:
// code page 1250, every line ended by CR LF. The source names the rules'
// sums by placeholders ({cash}, {start}, {hotel}: engine/rule_texts.h),
// filled from each card's row of the rules, so a card says what it does.
//   make_cards SOURCE.txt OUTPUT.txt
// The deck is the one whose file name the source bears (Lucky.txt), in the
// language its name may add (Lucky_en.txt: English, whose words then fill
// the placeholders).

#include "engine/card_rules.h"
#include "engine/cp1250.h"
#include "engine/rule_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_cards SOURCE.txt OUTPUT.txt\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_cards: cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.size() != 16) {
        std::fprintf(stderr, "make_cards: %s holds %lld lines: a title and 15 cards are wanted\n",
                     argv[1], static_cast<long long>(lines.size()));
        return 1;
    }
    QString deck = QFileInfo(source).fileName();
    const zv::Grammar* language = &zv::hungarianGrammar();
    if (deck.endsWith(QLatin1String("_en.txt"))) {
        deck = deck.left(deck.size() - 7) + QStringLiteral(".txt");
        language = &zv::englishGrammar();
    }
    if (deck != zv::LuckyFile && deck != zv::SurpriseFile) {
        std::fprintf(stderr, "make_cards: %s is neither deck's source\n", argv[1]);
        return 1;
    }
    for (int number = 1; number < lines.size(); ++number) {
        QString why;
        const auto text = zv::cardText(lines[number], zv::cardRow(deck == zv::LuckyFile, number),
                                       &why, *language);
        if (!text) {
            std::fprintf(stderr, "make_cards: %s, card %d: %s\n", argv[1], number, qPrintable(why));
            return 1;
        }
        lines[number] = *text;
    }
    QByteArray out;
    for (const QString& line : lines) {
        const QByteArray encoded = zv::toCp1250(line);
        if (zv::fromCp1250(encoded) != line) {
            std::fprintf(stderr, "make_cards: %s: a letter code page 1250 lacks: %s\n", argv[1],
                         qPrintable(line));
            return 1;
        }
        out += encoded + "\r\n";
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(out) != out.size()) {
        std::fprintf(stderr, "make_cards: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
