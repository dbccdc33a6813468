// Fuzz target for the card files and the card draw: any bytes are a card
// file ("Lucky.txt", "Surprise.txt"), split into the lines the card window
// holds; the same bytes, read as numbers, are the random numbers of the
// draw, the card numbers, fields, house counts, player counts and cash the
// card effects work with. What must always hold is checked: the lines are
// the file's lines, bounded; a draw is a card of the deck; every effect is
// one the game can carry out, and no cash it moves leaves its range.

#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/cp1250.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace zv;

namespace {

// The character code page 1250 gives each byte.
std::array<QString, 256> charOf;

QString textOf(const QByteArray& bytes) {
    QString text;
    for (const char b : bytes)
        text += charOf[static_cast<unsigned char>(b)];
    return text;
}

// The lines of a card file, split on the bytes: CR LF, CR or LF ends one.
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n') continue;
        lines.append(bytes.mid(start, at - start));
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < bytes.size()) lines.append(bytes.mid(start));
    return lines;
}

void checkLines(const QByteArray& bytes) {
    const CardLines lines = readCardLines(bytes);
    const QList<QByteArray> expected = linesOf(bytes.left(CardFileBound));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        ZV_CHECK(line.size() <= CardLineBound);
        ZV_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        const auto at = static_cast<qsizetype>(i);
        ZV_CHECK(line ==
                 (at < expected.size() ? textOf(expected[at].left(CardLineBound)) : QString()));
    }
}

// The numbers of one run, taken from the bytes in turn (cycling; zeros for
// no bytes).
class Numbers {
public:
    explicit Numbers(const QByteArray& bytes) : m_bytes(bytes) {}
    std::uint64_t u64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = v << 8 | byte();
        return v;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(u64())); }
    std::int16_t i16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(u64())); }
    // Uniform in [0, 1), as the game's generator gives it.
    double unit() { return static_cast<double>(u64() >> 11) * 0x1.0p-53; }

private:
    unsigned byte() {
        if (m_bytes.isEmpty()) return 0;
        return static_cast<unsigned char>(m_bytes[m_at++ % m_bytes.size()]);
    }
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

void checkDraw(double r) {
    const int card = cardFromRandom(r);
    ZV_CHECK(card >= 1 && card <= CardsInDeck);
    // The whole part of 15r + 1, unless rounding takes it to the next card.
    const double scaled = CardsInDeck * r + 1.0;
    ZV_CHECK(card == static_cast<int>(std::floor(scaled)) || card == CardsInDeck);
}

// A card's effect on the drawer's cash and the others', carried out as the
// turn carries it out: within range, and each way as the card says.
void checkApplied(const CardEffect& e, std::int32_t drawer, std::int32_t other) {
    std::int32_t d = drawer, o = other;
    addCash(d, e.cash);
    addCash(o, e.othersCash);
    ZV_CHECK(e.cash >= 0 ? d >= drawer : d <= drawer);
    ZV_CHECK(e.othersCash >= 0 ? o >= other : o <= other);
    ZV_CHECK(std::int64_t(d) == std::clamp(std::int64_t(drawer) + e.cash, CashMin, CashMax));
}

void checkLucky(int number, int playerCount) {
    const CardEffect e = luckyEffect(number, playerCount);
    ZV_CHECK(e.target == -1 || e.target == 0 || e.target == 1 || e.target == 10);
    ZV_CHECK(e.othersCash == 0 || e.othersCash == -100);
    ZV_CHECK(e.freeCard == (number == 11 ? 1 : 0));
    if (number < 1 || number > CardsInDeck) {
        ZV_CHECK(e.cash == 200 && e.target == -1 && e.othersCash == 0);
    }
    // Every other player pays what the drawer gets.
    if (e.othersCash != 0 && playerCount >= 2 && playerCount <= MaxPlayers)
        ZV_CHECK(e.cash == -std::int64_t(e.othersCash) * (playerCount - 1));
}

void checkSurprise(int number, int fieldNo, int houses) {
    const CardEffect e = surpriseEffect(number, fieldNo, houses);
    ZV_CHECK(e.othersCash == 0);
    ZV_CHECK(e.freeCard == (number == 7 ? 1 : 0));
    switch (number) {
    case 2:
    case 12:
        // The repair cards charge for every house unit, held in range.
        ZV_CHECK(e.target == -1);
        ZV_CHECK(houses >= 0 ? e.cash <= 0 : e.cash >= 0);
        ZV_CHECK(e.cash == heldCash(-(number == 2 ? 250LL : 400LL) * houses));
        break;
    case 8:
    case 9:
    case 11:
    case 15:
        // An advance card pays the START bonus when the target lies behind
        // the drawer, the way forward passing START.
        ZV_CHECK(e.target >= 1 && e.target < 40);
        ZV_CHECK(e.cash == (fieldNo > e.target ? StartBonus : 0));
        break;
    default:
        if (number >= 1 && number <= CardsInDeck) {
            ZV_CHECK(e.target >= -1 && e.target < 40);
        } else if (fieldNo >= 0 && fieldNo < 40) {
            ZV_CHECK(e.cash == 0 && e.target == fieldNo - 3); // three fields back
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (int b = 0; b < 256; ++b) {
        charOf[static_cast<std::size_t>(b)] = fromCp1250(QByteArray(1, static_cast<char>(b)));
        if (charOf[static_cast<std::size_t>(b)].size() != 1) ZV_FAIL("one byte a character");
    }
    // The edges of the draw: each card's first and last random number.
    for (int k = 0; k <= CardsInDeck; ++k) {
        const double edge = double(k) / CardsInDeck;
        if (k < CardsInDeck) checkDraw(edge);
        if (k > 0) checkDraw(std::nextafter(edge, 0.0));
    }
    checkDraw(0.0);
    checkDraw(std::nextafter(1.0, 0.0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkLines(bytes);

    Numbers n(bytes);
    for (int i = 0; i < 8; ++i)
        checkDraw(n.unit());

    // Every card of both decks, for the numbers of this run, and the card
    // numbers, fields and counts a game state could hold.
    const int playerCount = n.i16();
    const int fieldNo = n.i16();
    const int houses = n.i32();
    const std::int32_t drawer = n.i32(), other = n.i32();
    ZV_CHECK(!FormatCash(drawer).isEmpty() && !FormatCash(other).isEmpty());
    const int ownField = static_cast<int>(n.u64() % 40);
    const int ownHouses = static_cast<int>(n.u64() % (TelekRecordCount * HotelHouses + 1));
    for (int card = 0; card <= CardsInDeck + 1; ++card) {
        for (const int players : {2, 3, 4, playerCount}) {
            checkLucky(card, players);
            checkApplied(luckyEffect(card, players), drawer, other);
        }
        for (const int at : {ownField, fieldNo})
            for (const int units : {0, ownHouses, houses}) {
                checkSurprise(card, at, units);
                checkApplied(surpriseEffect(card, at, units), drawer, other);
            }
    }
    const int luckyIndex = n.i16(), surpriseIndex = n.i16();
    checkLucky(luckyIndex, playerCount);
    checkSurprise(surpriseIndex, ownField, ownHouses);
    checkApplied(surpriseEffect(surpriseIndex, fieldNo, houses), drawer, other);
    return 0;
}
