#include "engine/game_story.h"

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/money.h"
#include "engine/turn_rules.h"

#include <QByteArrayView>
#include <QList>
#include <algorithm>
#include <array>

namespace zv {
namespace {

QString fieldName(int fieldNo) {
    return fieldNo >= 0 && fieldNo < FieldCount ? fieldTitle(fieldNo) : QString();
}

bool backVowel(QChar c) {
    return QStringLiteral("aáoóuúAÁOÓUÚ").contains(c);
}
bool frontVowel(QChar c) {
    return QStringLiteral("eéiíöőüűEÉIÍÖŐÜŰ").contains(c);
}

// How a digit is said, for the vowel of its ending: "2-nek", "3-nak".
const char* digitWord(QChar d) {
    static const char* const words[] = {"nulla", "egy", "kettő", "három", "négy",
                                        "öt",    "hat", "hét",   "nyolc", "kilenc"};
    return words[d.digitValue()];
}

qint64 number(QByteArrayView field, bool* ok) {
    const qint64 n = field.toLongLong(ok);
    if (*ok && (n < -(qint64(1) << 40) || n > (qint64(1) << 40))) *ok = false;
    return n;
}

// A line's text as the file holds it, cut to its first StoryLineChars
// characters. Only the start is decoded: a character takes at most three
// bytes of UTF-8 for each place it fills.
QString storyText(QByteArrayView bytes) {
    const qsizetype room = 3 * StoryLineChars + 4;
    QString text = QString::fromUtf8(bytes.first(std::min(room, bytes.size())));
    if (bytes.size() <= room && text.size() <= StoryLineChars) return text;
    text.truncate(StoryLineChars);
    if (text.back().isHighSurrogate()) text.chop(1);
    return text + QChar(0x2026); // …
}

// A worth that may be a debt: "-1 200 Ft".
QString signedAmount(std::int64_t forints) {
    return (forints < 0 ? QStringLiteral("-") : QString()) + GameStory::amount(forints);
}

QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return text;
}

} // namespace

QString GameStory::amount(std::int64_t forints) {
    return FormatAmount(forints < 0 ? -forints : forints) + QStringLiteral(" Ft");
}

QString GameStory::dative(const QString& name) {
    const QString n = name.trimmed();
    if (n.isEmpty()) return n;
    const QChar last = n.back();
    if (last.isDigit()) {
        const QString word = QString::fromUtf8(digitWord(last));
        bool back = false;
        for (const QChar c : word)
            if (backVowel(c) || frontVowel(c)) back = backVowel(c);
        return n + (back ? QStringLiteral("-nak") : QStringLiteral("-nek"));
    }
    if (!last.isLetter()) return n + QStringLiteral("-nak");
    // The last vowel decides, but an i or í after a back vowel takes the
    // back ending (Zolinak, Katinak); e, é, ö, ő, ü, ű take the front one.
    bool back = true, sawBack = false;
    for (const QChar c : n) {
        if (backVowel(c)) {
            back = sawBack = true;
        } else if (QStringLiteral("iíIÍ").contains(c)) {
            back = sawBack;
        } else if (frontVowel(c)) {
            back = false;
        }
    }
    const bool upper = n == n.toUpper() && n != n.toLower();
    QString stem = n;
    if (last == QLatin1Char('a')) stem.back() = QChar(0x00E1);      // á
    else if (last == QLatin1Char('e')) stem.back() = QChar(0x00E9); // é
    else if (last == QLatin1Char('A')) stem.back() = QChar(0x00C1); // Á
    else if (last == QLatin1Char('E')) stem.back() = QChar(0x00C9); // É
    QString ending = back ? QStringLiteral("nak") : QStringLiteral("nek");
    return stem + (upper ? ending.toUpper() : ending);
}

QString GameStory::shown(const StoryLine& line) {
    return line.round > 0 ? QStringLiteral("%1. kör – %2").arg(line.round).arg(line.text)
                          : line.text;
}

void GameStory::clear() {
    m_lines.clear();
    m_history.clear();
    m_bankrupt = {};
    m_names = {};
    m_players = 0;
    m_round = 0;
    m_lastPlayer = 0;
    tellChanged();
}

void GameStory::tell(const QString& text) {
    add(text);
    tellChanged();
}

void GameStory::add(QString text) {
    m_lines.push_back({m_round, oneLine(std::move(text))});
}

void GameStory::tellChanged() {
    if (changed) changed();
}

QString GameStory::name(int player) const {
    return isPlayer(player) ? m_names[player] : QString();
}

void GameStory::record(const Game& game) {
    const GameState& s = game.state();
    WealthPoint point;
    point.round = m_round;
    const auto table = game.table().readAll().value_or(std::vector<TelekRecord>{});
    for (int p = 1; p <= std::min<int>(m_players, MaxPlayers); ++p) {
        point.cash[p] = s.players[p].cash;
        point.worth[p] = playerWorth(s.players[p].cash, table, p);
        point.inGame[p] = s.players[p].onBoard;
    }
    // A round recorded again (a load at its end) keeps its latest figures.
    if (!m_history.empty() && m_history.back().round == m_round)
        m_history.back() = point;
    else if (m_history.size() < StoryLineLimit)
        m_history.push_back(point);
}

void GameStory::started(const Game& game) {
    const GameState& s = game.state();
    clear();
    m_players = std::clamp<int>(s.playerCount, 0, MaxPlayers);
    QStringList seated;
    for (int p = 1; p <= m_players; ++p) {
        m_names[p] = s.players[p].name.trimmed();
        seated << (isComputer(s, p) ? QStringLiteral("%1 (gép, %2)")
                                          .arg(m_names[p], strengthName(s.players[p].seat))
                                    : m_names[p]);
    }
    const QString last = seated.isEmpty() ? QString() : seated.takeLast();
    add(QStringLiteral("Új játék: %1 és %2.").arg(seated.join(QStringLiteral(", ")), last));
    record(game);
    m_round = 1;
    m_lastPlayer = s.currentPlayer;
}

void GameStory::loaded(const Game& game, int slot) {
    const GameState& s = game.state();
    m_players = std::clamp<int>(s.playerCount, 0, MaxPlayers);
    for (int p = 1; p <= m_players; ++p)
        m_names[p] = s.players[p].name.trimmed();
    if (m_round < 1) m_round = 1;
    m_lastPlayer = s.currentPlayer;
    add(QStringLiteral("Betöltve %1 %2. helyre mentett játék.").arg(amountArticle(slot)).arg(slot));
    if (m_history.empty()) record(game);
}

bool GameStory::cashLine(const ev::CashChanged& e) {
    const QString who = name(e.player);
    switch (e.cause) {
    case CashCause::StartBonus:
        add(QStringLiteral("%1 kapott a STARTnál: %2").arg(who, amount(e.amount)));
        return true;
    case CashCause::Tax:
        add(QStringLiteral("%1 adót fizetett: %2").arg(who, amount(e.amount)));
        return true;
    case CashCause::Card:
    case CashCause::CardOthers:
        if (e.amount != 0)
            add(QStringLiteral("%1 %2 a kártya miatt: %3")
                    .arg(who, e.amount > 0 ? QStringLiteral("kapott") : QStringLiteral("fizetett"),
                         amount(e.amount)));
        return true;
    default:
        return false; // told by the event of the deal itself
    }
}

void GameStory::offerAnswered(const Deal& deal, int asked, bool accepted) {
    const QString who = name(asked), from = name(deal.proposer);
    if (accepted)
        add(QStringLiteral("%1 elfogadta %2 ajánlatát.").arg(who, from));
    else
        add(QStringLiteral("%1 nem fogadta el %2 ajánlatát (%3).")
                .arg(who, from, offered(deal, asked)));
    tellChanged();
}

QString GameStory::offered(const Deal& deal, int asked) const {
    QStringList sides;
    for (const DealSide& side : dealSides(deal, asked)) {
        QStringList given;
        for (const int f : side.fields)
            given << fieldName(f);
        if (side.pays > 0) given << amount(side.pays);
        if (given.isEmpty()) continue;
        const QString last = given.takeLast();
        const QString all =
            given.isEmpty()
                ? last
                : QStringLiteral("%1 és %2").arg(given.join(QStringLiteral(", ")), last);
        sides << QStringLiteral("%1 adná: %2").arg(name(side.player), all);
    }
    return sides.join(QStringLiteral("; "));
}

void GameStory::lastRound(const Game& game, int winner) {
    const GameState& s = game.state();
    add(QStringLiteral("Letelt a %1 kör: %2 nyerte a játékot a legnagyobb vagyonnal.")
            .arg(s.roundLimit)
            .arg(name(winner)));
    QStringList all;
    const auto table = game.table().readAll().value_or(std::vector<TelekRecord>{});
    for (const Standing& rank : game.standings(table))
        all << (rank.inGame
                    ? QStringLiteral("%1 %2").arg(name(rank.player), signedAmount(rank.worth))
                    : QStringLiteral("%1 csődbe ment").arg(name(rank.player)));
    add(QStringLiteral("Végeredmény: %1.").arg(all.join(QStringLiteral(", "))));
}

void GameStory::gameEvent(const Game& game, const GameEvent& event) {
    const bool told = std::visit(
        Overloaded{
            [&](const ev::PlayersChosen&) {
                clear();
                return false;
            },
            [&](const ev::GameStarted&) {
                started(game);
                return true;
            },
            [&](const ev::GameLoaded& e) {
                loaded(game, e.slot);
                return true;
            },
            [&](const ev::DiceRolled& e) {
                add(QStringLiteral("%1 dobott: %2 + %3%4")
                        .arg(name(e.player))
                        .arg(e.first)
                        .arg(e.second)
                        .arg(e.first == e.second ? QStringLiteral(" (dupla)") : QString()));
                return true;
            },
            [&](const ev::Landed& e) {
                add(QStringLiteral("%1 ide lépett: %2").arg(name(e.player), fieldName(e.field)));
                return true;
            },
            [&](const ev::CashChanged& e) { return cashLine(e); },
            [&](const ev::PropertyBought& e) {
                add(QStringLiteral("%1 megvette: %2, %3")
                        .arg(name(e.player), fieldName(e.field), amount(e.price)));
                return true;
            },
            [&](const ev::RentPaid& e) {
                add(QStringLiteral("%1 fizetett %2 %3 bérleti díjat (%4)")
                        .arg(name(e.payer), dative(name(e.owner)), amount(e.amount),
                             fieldName(e.field)));
                return true;
            },
            [&](const ev::RentWaived& e) {
                add(QStringLiteral("%1 jelzálogban van: %2 nem fizet bérleti díjat")
                        .arg(fieldName(e.field), name(e.player)));
                return true;
            },
            [&](const ev::CardDrawn& e) {
                add(QStringLiteral("%1 %2 húzott: „%3”")
                        .arg(name(e.player),
                             e.lucky ? QStringLiteral("Szerencse-kártyát")
                                     : QStringLiteral("Meglepetés-kártyát"),
                             e.text.trimmed()));
                return true;
            },
            [&](const ev::SentToJail& e) {
                const QString who = name(e.player);
                switch (e.cause) {
                case JailCause::ThreeDoubles:
                    add(QStringLiteral("%1 harmadszor dobott duplát, börtönbe került.").arg(who));
                    break;
                case JailCause::Card:
                    add(QStringLiteral("%1 egy kártya miatt börtönbe került.").arg(who));
                    break;
                default:
                    add(QStringLiteral("%1 börtönbe került.").arg(who));
                }
                return true;
            },
            [&](const ev::JailTurn& e) {
                const QString who = name(e.player);
                if (e.choice == JailPaid)
                    add(QStringLiteral("%1 kifizette %2 %3 Ft-ot, és kiszabadult a börtönből.")
                            .arg(who, amountArticle(JailFee), FormatAmount(JailFee)));
                else if (e.choice == JailUsedCard)
                    add(QStringLiteral("%1 szabadulókártyával kiszabadult a börtönből.").arg(who));
                else
                    add(QStringLiteral("%1 a börtönben marad.").arg(who));
                return true;
            },
            [&](const ev::HouseBuilt& e) {
                if (e.houses >= HotelHouses)
                    add(QStringLiteral("%1 szállodát épített: %2")
                            .arg(name(e.player), fieldName(e.field)));
                else
                    add(QStringLiteral("%1 házat épített: %2 (%3 ház)")
                            .arg(name(e.player), fieldName(e.field))
                            .arg(e.houses));
                return true;
            },
            [&](const ev::HouseSold& e) {
                add(QStringLiteral("%1 eladott egy házat: %2 (%3 ház maradt)")
                        .arg(name(e.player), fieldName(e.field))
                        .arg(e.houses));
                return true;
            },
            [&](const ev::Mortgaged& e) {
                add(QStringLiteral("%1 jelzálogba adta: %2").arg(name(e.player), fieldName(e.field)));
                return true;
            },
            [&](const ev::Redeemed& e) {
                add(QStringLiteral("%1 kiváltotta a jelzálogot: %2")
                        .arg(name(e.player), fieldName(e.field)));
                return true;
            },
            [&](const ev::PropertySold& e) {
                add(QStringLiteral("%1 eladta %2: %3, %4")
                        .arg(name(e.seller),
                             e.buyer == 0 ? QStringLiteral("a banknak") : dative(name(e.buyer)),
                             fieldName(e.field), amount(e.price)));
                return true;
            },
            [&](const ev::Bankrupt& e) {
                if (isPlayer(e.player)) m_bankrupt[e.player] = std::max(1, m_round);
                add(QStringLiteral("%1 csődbe ment; a telkei visszakerülnek a bankhoz.")
                        .arg(name(e.player)));
                return true;
            },
            [&](const ev::GameOver& e) {
                if (e.lastRound)
                    lastRound(game, e.winner);
                else
                    add(QStringLiteral("%1 nyerte a játékot!").arg(name(e.winner)));
                record(game);
                return true;
            },
            [&](const ev::TurnPassed& e) {
                if (e.player <= m_lastPlayer) {
                    record(game);
                    ++m_round;
                }
                m_lastPlayer = e.player;
                return true;
            },
            [](const auto&) { return false; },
        },
        event);
    if (told) tellChanged();
}

// The file: a first line naming it, then one line for each thing kept,
// its fields apart by tabs:
//   kör R                         the round the game is in
//   játékos P NÉV                 a player's name
//   sor R SZÖVEG                  a line of the log
//   vagyon R C1 W1 C2 W2 C3 W3 C4 W4 J   cash and worth, J: who is in the game (bits)
//   csőd P R                      a player's bankruptcy
QByteArray GameStory::encode() const {
    QByteArray out = "Zorvanta napló 1\n";
    out += "kör\t" + QByteArray::number(m_round) + '\n';
    for (int p = 1; p <= m_players; ++p)
        out += "játékos\t" + QByteArray::number(p) + '\t' + oneLine(m_names[p]).toUtf8() + '\n';
    for (const StoryLine& line : m_lines)
        out += "sor\t" + QByteArray::number(line.round) + '\t' + line.text.toUtf8() + '\n';
    for (const WealthPoint& w : m_history) {
        out += "vagyon\t" + QByteArray::number(w.round);
        int in = 0;
        for (int p = 1; p <= MaxPlayers; ++p) {
            out += '\t' + QByteArray::number(qint64(w.cash[p])) + '\t' +
                   QByteArray::number(qint64(w.worth[p]));
            if (w.inGame[p]) in |= 1 << p;
        }
        out += '\t' + QByteArray::number(in) + '\n';
    }
    for (int p = 1; p <= MaxPlayers; ++p)
        if (m_bankrupt[p] > 0)
            out += "csőd\t" + QByteArray::number(p) + '\t' + QByteArray::number(m_bankrupt[p]) +
                   '\n';
    return out;
}

bool GameStory::restore(const QByteArray& bytes) {
    clear();
    if (bytes.isEmpty()) return true;
    const QByteArrayView all =
        QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), StoryFileLimit));
    if (!all.startsWith(QByteArrayView("Zorvanta napló"))) return false;
    const auto roundOf = [](QByteArrayView f, bool* ok) {
        const qint64 r = number(f, ok);
        if (r < 0 || r > 10000000) *ok = false;
        return static_cast<int>(r);
    };
    // A story of a hundred thousand lines loads at once: each row is read
    // where it lies, its fields views of it, and only a line's text is
    // copied out of the file.
    constexpr qsizetype MostFields = 2 + 2 * MaxPlayers + 1;
    std::array<QByteArrayView, MostFields> f;
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0) end = all.size();
        const QByteArrayView row = all.sliced(start, end - start);
        start = end + 1;
        qsizetype fields = 0;
        for (qsizetype from = 0;;) {
            const qsizetype tab = row.indexOf('\t', from);
            const qsizetype to = tab < 0 ? row.size() : tab;
            if (fields < MostFields) f[fields] = row.sliced(from, to - from);
            ++fields;
            if (tab < 0 || fields > MostFields) break;
            from = tab + 1;
        }
        bool ok = true;
        if (f[0] == QByteArrayView("kör") && fields == 2) {
            const int r = roundOf(f[1], &ok);
            if (ok) m_round = r;
        } else if (f[0] == QByteArrayView("játékos") && fields == 3) {
            const qint64 p = number(f[1], &ok);
            if (ok && p >= 1 && p <= MaxPlayers) {
                m_names[p] = QString::fromUtf8(f[2]).left(64);
                m_players = std::max<int>(m_players, static_cast<int>(p));
            }
        } else if (f[0] == QByteArrayView("sor") && fields == 3 &&
                   m_lines.size() < StoryLineLimit) {
            const int r = roundOf(f[1], &ok);
            if (ok) m_lines.push_back({r, storyText(f[2])});
        } else if (f[0] == QByteArrayView("vagyon") && fields == MostFields &&
                   m_history.size() < StoryLineLimit) {
            WealthPoint w;
            w.round = roundOf(f[1], &ok);
            for (int p = 1; p <= MaxPlayers && ok; ++p) {
                w.cash[p] = number(f[2 * p], &ok);
                if (ok) w.worth[p] = number(f[2 * p + 1], &ok);
            }
            const qint64 in = ok ? number(f[MostFields - 1], &ok) : 0;
            for (int p = 1; p <= MaxPlayers; ++p)
                w.inGame[p] = (in >> p) & 1;
            if (ok) m_history.push_back(w);
        } else if (f[0] == QByteArrayView("csőd") && fields == 3) {
            const qint64 p = number(f[1], &ok);
            const int r = ok ? roundOf(f[2], &ok) : 0;
            if (ok && p >= 1 && p <= MaxPlayers) m_bankrupt[p] = r;
        }
    }
    tellChanged();
    return true;
}

} // namespace zv
