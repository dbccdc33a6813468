/*
 * Turns game events into the story's lines and wealth figures, and writes and reads the text that
 * keeps both. An event enters through gameEvent, whose handlers append lines with add and figures
 * with record, both stamped with m_round; listeners are told after the handler returns. m_round
 * and m_lastPlayer carry the round count from one TurnPassed to the next, so events must arrive in
 * the order of play. encode writes the state as rows of tab-separated fields and restore reads
 * them back. A loaded game needs restore before its GameLoaded event, because loaded builds on the
 * restored lines and round.
 */
#include "engine/game_story.h"

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/grammar.h"
#include "engine/money.h"
#include "engine/turn_rules.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <array>

namespace zv {
namespace {

// The context of the story's sentences for translation.
constexpr const char* Story = "zv::GameStory";

// Reads a whole number and sets *ok, which must not be null. Values beyond 2^40 either way (about
// 1.1 million million) count as failures, but are still returned, so a caller must look at ok
// before using the result. Each call sets ok afresh: a good number after a bad one would hide the
// failure, which is why callers stop at the first.
qint64 number(QByteArrayView field, bool* ok) {
    const qint64 n = field.toLongLong(ok);
    if (*ok && (n < -(qint64(1) << 40) || n > (qint64(1) << 40))) *ok = false;
    return n;
}

// A line's text as the file holds it, cut to its first StoryLineChars
// characters. Only the start is decoded: a character takes at most three
// bytes of UTF-8 for each place it fills.
QString storyText(QByteArrayView bytes) {
    // 3 * 4000 + 4 = 12004 bytes. The first 12000 are enough for 4000 places, and the 4 to spare
    // put a character split by the byte cut behind the 4000th place, where truncate removes it.
    const qsizetype room = 3 * StoryLineChars + 4;
    QString text = QString::fromUtf8(bytes.first(std::min(room, bytes.size())));
    if (bytes.size() <= room && text.size() <= StoryLineChars) return text;
    text.truncate(StoryLineChars);
    // The cut can fall between the halves of a surrogate pair; the first half alone is no
    // character. text is not empty here, as only a text of StoryLineChars places or more gets this
    // far, so back() is allowed.
    if (text.back().isHighSurrogate()) text.chop(1);
    // With the ellipsis the line can be 4001 places long. Saved and read again it is cut at the
    // same place and gets the same ellipsis, so it does not shrink from load to load.
    return text + QChar(0x2026); // …
}

} // namespace

QString GameStory::amount(std::int64_t forints) {
    return storyAmount(forints);
}

QString GameStory::dative(const QString& name) {
    return hungarianGrammar().dative(name);
}

// Lines of round 0, told before the first round begins, are shown without a round. The text is put
// together at each call, so it follows the language in use then.
QString GameStory::shown(const StoryLine& line) {
    if (line.round <= 0) return line.text();
    //: A line of the game's log: the round it happened in, then what happened.
    return filledIn(QCoreApplication::translate("zv::GameStory", "%1. kör – %2"),
                    {QString::number(line.round), line.text()});
}

// Puts everything but the `changed` callback back to the start. Listeners are told here already,
// while the story is empty; started and restore begin with this call, so their listeners hear
// twice, first of the empty story and then of the filled one.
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

void GameStory::tell(const StorySentence& sentence) {
    add(sentence);
    tellChanged();
}

// The text goes into `said` and the sentence stays empty, which is how encode tells the two kinds
// of line apart. It is brought onto one line because the file gives each line one row.
void GameStory::tell(const QString& text) {
    m_lines.push_back({m_round, {}, onOneLine(text)});
    tellChanged();
}

// Tells no listener: an event may add several lines, as lastRound does, and its caller tells of
// them together.
void GameStory::add(const StorySentence& sentence) {
    m_lines.push_back({m_round, sentence.bytes(), {}});
}

// Calling an empty std::function throws, so a story nobody listens to has to be checked for.
void GameStory::tellChanged() {
    if (changed) changed();
}

// A number outside 1..4, such as the 0 that stands for the bank, gives an empty name instead of
// reading past the array.
QString GameStory::name(int player) const {
    return isPlayer(player) ? m_names[player] : QString();
}

// Fills %1 with the player's name; callers chain the arguments for %2 and on in the order of their
// places.
StorySentence GameStory::told(const char* source, int player) const {
    return StorySentence(Story, source).text(name(player));
}

// Takes the figures as they stand now and files them under m_round, so a caller that moves to the
// next round must call this first. A table that cannot be read counts as an empty one. Seats above
// m_players keep zero and false.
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

// The order matters: clear sets m_round to 0, the opening line and the first figures are stamped
// with that 0, and only then does round 1 begin.
void GameStory::started(const Game& game) {
    const GameState& s = game.state();
    clear();
    m_players = std::clamp<int>(s.playerCount, 0, MaxPlayers);
    std::vector<StorySentence> seated;
    for (int p = 1; p <= m_players; ++p) {
        m_names[p] = s.players[p].name.trimmed();
        if (isComputer(s, p))
            //: A computer's seat: its name, then its strength ("Mester").
            seated.push_back(
                StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 (gép, %2)"))
                    .text(m_names[p])
                    .strength(s.players[p].seat));
        else
            seated.push_back(StorySentence(Story, "%1").text(m_names[p]));
    }
    // The last seat is copied out before pop_back destroys it, because the sentence joins it with
    // "és" and not with a comma. Anna, Péter and a computer give a list of Anna and Péter, then
    // the computer as %2. With no players an empty sentence stands in, since back() needs an
    // element.
    const StorySentence last = seated.empty() ? StorySentence(Story, "") : seated.back();
    if (!seated.empty()) seated.pop_back();
    //: The players of a new game: %1 all but the last, apart by commas, %2 the last.
    add(StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "Új játék: %1 és %2."))
            .list(seated)
            .sentence(last));
    // Still round 0: this point is where the curves start.
    record(game);
    m_round = 1;
    // The first round is measured from whoever begins. If player 2 of three begins, the pass to 3
    // stays in round 1 and the pass to 1 ends it.
    m_lastPlayer = s.currentPlayer;
}

// Does not clear, so the lines, figures and bankruptcies that restore read are kept and the new
// line follows them. Player count and names are taken from the loaded game, over those of the
// story file.
void GameStory::loaded(const Game& game, int slot) {
    const GameState& s = game.state();
    m_players = std::clamp<int>(s.playerCount, 0, MaxPlayers);
    for (int p = 1; p <= m_players; ++p)
        m_names[p] = s.players[p].name.trimmed();
    // Without a restored story the round is still 0 from clear; play goes on in round 1 at the
    // earliest.
    if (m_round < 1) m_round = 1;
    // The story file does not keep this player. Left at 0, the next pass back to a lower seat
    // would not be seen as the end of a round.
    m_lastPlayer = s.currentPlayer;
    //: %1: the slot's ordinal with its article ("a 2."); in English "2.", which ends the sentence.
    add(StorySentence(Story,
                      QT_TRANSLATE_NOOP("zv::GameStory", "Betöltve %1 helyre mentett játék."))
            .articled(QStringLiteral("%1.").arg(slot)));
    // Figures read from the file are left as they are; only a story without any gets a first point
    // here, under m_round.
    if (m_history.empty()) record(game);
}

// Returns whether gameEvent should tell the listeners. Causes that have an event of their own
// return false, or the same payment would stand in the log twice.
bool GameStory::cashLine(const ev::CashChanged& e) {
    const QString who = name(e.player);
    switch (e.cause) {
    case CashCause::StartBonus:
        add(StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 kapott a STARTnál: %2"))
                .text(who)
                .amount(e.amount));
        return true;
    case CashCause::Tax:
        add(StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 adót fizetett: %2"))
                .text(who)
                .amount(e.amount));
        return true;
    case CashCause::Card:
    case CashCause::CardOthers:
        // A change of 0 adds no line, yet the case returns true; listeners are then told without a
        // new line.
        if (e.amount > 0)
            add(StorySentence(Story,
                              QT_TRANSLATE_NOOP("zv::GameStory", "%1 kapott a kártya miatt: %2"))
                    .text(who)
                    .amount(e.amount));
        else if (e.amount < 0)
            add(StorySentence(Story,
                              QT_TRANSLATE_NOOP("zv::GameStory", "%1 fizetett a kártya miatt: %2"))
                    .text(who)
                    .amount(e.amount));
        return true;
    default:
        return false; // told by the event of the deal itself
    }
}

void GameStory::offerAnswered(const Deal& deal, int asked, bool accepted) {
    const QString who = name(asked), from = name(deal.proposer);
    if (accepted)
        //: %1 accepted the offer %2 made.
        add(StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 elfogadta %2 ajánlatát."))
                .text(who)
                .text(from));
    else
        //: %1 declined the offer %2 made; %3: what each side would have given.
        add(StorySentence(
                Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 nem fogadta el %2 ajánlatát (%3)."))
                .text(who)
                .text(from)
                .list(offered(deal, asked), true));
    // This call comes from outside gameEvent, so it has to tell the listeners itself.
    tellChanged();
}

// Builds one sentence for each side that gives something. A side giving two fields and 800 Ft
// collects three items; the last is taken off and joined on, giving "field, field és 800 Ft", and
// that becomes %2 of "%1 adná: %2". A single item is used as it is.
std::vector<StorySentence> GameStory::offered(const Deal& deal, int asked) const {
    std::vector<StorySentence> sides;
    for (const DealSide& side : dealSides(deal, asked)) {
        std::vector<StorySentence> given;
        for (const int f : side.fields)
            given.push_back(StorySentence(Story, "%1").field(f));
        if (side.pays > 0) given.push_back(StorySentence(Story, "%1").amount(side.pays));
        // A side that gives nothing is left out; the back() below would also be undefined on an
        // empty list.
        if (given.empty()) continue;
        // A copy, because pop_back destroys the element it came from.
        StorySentence all = given.back();
        given.pop_back();
        if (!given.empty())
            //: Things given: %1 all but the last, apart by commas, %2 the last.
            all = StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 és %2"))
                      .list(given)
                      .sentence(all);
        //: What a player would have given in an offer.
        sides.push_back(StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 adná: %2"))
                            .text(name(side.player))
                            .sentence(all));
    }
    return sides;
}

// Adds two lines: the winner with the number of rounds set, then one line listing everyone in the
// order standings returns. A player no longer in the game is told as bankrupt, without a worth.
void GameStory::lastRound(const Game& game, int winner) {
    const GameState& s = game.state();
    //: %1: the number of rounds the game was set to; %2: the winner.
    add(StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory",
                                               "Letelt a %1 kör: %2 nyerte a játékot a legnagyobb "
                                               "vagyonnal."))
            .number(s.roundLimit)
            .text(name(winner)));
    std::vector<StorySentence> all;
    const auto table = game.table().readAll().value_or(std::vector<TelekRecord>{});
    for (const Standing& rank : game.standings(table))
        all.push_back(
            rank.inGame
                //: A player's worth at the game's end.
                ? StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 %2"))
                      .text(name(rank.player))
                      .signedAmount(rank.worth)
                : StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "%1 csődbe ment"))
                      .text(name(rank.player)));
    //: Every player's worth at the game's end, the richest first.
    add(StorySentence(Story, QT_TRANSLATE_NOOP("zv::GameStory", "Végeredmény: %1.")).list(all));
}

// Each handler returns whether the listeners are to be told. The generic one at the end takes
// every event type without a handler of its own; for the others overload resolution prefers the
// exact type, so a new event stays silent until it gets a handler.
void GameStory::gameEvent(const Game& game, const GameEvent& event) {
    const bool tells = std::visit(
        Overloaded{
            [&](const ev::PlayersChosen&) {
                // clear has told the listeners itself, hence false.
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
                add(StorySentence(
                        Story,
                        e.first == e.second
                            ? QT_TRANSLATE_NOOP("zv::GameStory", "%1 dobott: %2 + %3 (dupla)")
                            : QT_TRANSLATE_NOOP("zv::GameStory", "%1 dobott: %2 + %3"))
                        .text(name(e.player))
                        .number(e.first)
                        .number(e.second));
                return true;
            },
            [&](const ev::Landed& e) {
                add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 ide lépett: %2"), e.player)
                        .field(e.field));
                return true;
            },
            [&](const ev::CashChanged& e) { return cashLine(e); },
            [&](const ev::PropertyBought& e) {
                add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 megvette: %2, %3"), e.player)
                        .field(e.field)
                        .amount(e.price));
                return true;
            },
            [&](const ev::RentPaid& e) {
                //: %1 paid %2 (told as the one paid) the rent %3 for the field %4.
                add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 fizetett %2 %3 bérleti díjat (%4)"),
                         e.payer)
                        .dative(name(e.owner))
                        .amount(e.amount)
                        .field(e.field));
                return true;
            },
            [&](const ev::RentWaived& e) {
                add(StorySentence(
                        Story, QT_TRANSLATE_NOOP("zv::GameStory",
                                                 "%1 jelzálogban van: %2 nem fizet bérleti díjat"))
                        .field(e.field)
                        .text(name(e.player)));
                return true;
            },
            [&](const ev::CardDrawn& e) {
                add(told(e.lucky ? QT_TRANSLATE_NOOP("zv::GameStory",
                                                     "%1 Szerencse-kártyát húzott: „%2”")
                                 : QT_TRANSLATE_NOOP("zv::GameStory",
                                                     "%1 Meglepetés-kártyát húzott: „%2”"),
                         e.player)
                        .text(e.text.trimmed()));
                return true;
            },
            [&](const ev::SentToJail& e) {
                // A cause other than three doubles or a card gets the plain sentence, without a
                // reason.
                switch (e.cause) {
                case JailCause::ThreeDoubles:
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory",
                                               "%1 harmadszor dobott duplát, börtönbe került."),
                             e.player));
                    break;
                case JailCause::Card:
                    add(told(
                        QT_TRANSLATE_NOOP("zv::GameStory", "%1 egy kártya miatt börtönbe került."),
                        e.player));
                    break;
                default:
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 börtönbe került."), e.player));
                }
                return true;
            },
            [&](const ev::JailTurn& e) {
                if (e.choice == JailPaid)
                    //: %2: the fee with its article ("az 500").
                    add(told(
                            QT_TRANSLATE_NOOP("zv::GameStory",
                                              "%1 kifizette %2 Ft-ot, és kiszabadult a börtönből."),
                            e.player)
                            .articled(FormatAmount(JailFee)));
                else if (e.choice == JailUsedCard)
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory",
                                               "%1 szabadulókártyával kiszabadult a börtönből."),
                             e.player));
                else
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 a börtönben marad."),
                             e.player));
                return true;
            },
            [&](const ev::HouseBuilt& e) {
                // From HotelHouses up the building is told as a hotel and the number of houses is
                // left out.
                if (e.houses >= HotelHouses)
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 szállodát épített: %2"),
                             e.player)
                            .field(e.field));
                else
                    //: %3: the houses the street has now.
                    add(told(QT_TRANSLATE_N_NOOP("zv::GameStory", "%1 házat épített: %2 (%3 ház)"),
                             e.player)
                            .field(e.field)
                            .count(e.houses));
                return true;
            },
            [&](const ev::HouseSold& e) {
                //: %3: the houses left on the street.
                add(told(QT_TRANSLATE_N_NOOP("zv::GameStory",
                                             "%1 eladott egy házat: %2 (%3 ház maradt)"),
                         e.player)
                        .field(e.field)
                        .count(e.houses));
                return true;
            },
            [&](const ev::Mortgaged& e) {
                add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 jelzálogba adta: %2"), e.player)
                        .field(e.field));
                return true;
            },
            [&](const ev::Redeemed& e) {
                add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 kiváltotta a jelzálogot: %2"),
                         e.player)
                        .field(e.field));
                return true;
            },
            [&](const ev::PropertySold& e) {
                // Players are numbered from 1, so buyer 0 is the bank; name(0) would leave a gap
                // in the sentence.
                if (e.buyer == 0)
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 eladta a banknak: %2, %3"),
                             e.seller)
                            .field(e.field)
                            .amount(e.price));
                else
                    //: %1 sold to %2 (told as the one sold to) the field %3 for %4.
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 eladta %2: %3, %4"), e.seller)
                            .dative(name(e.buyer))
                            .field(e.field)
                            .amount(e.price));
                return true;
            },
            [&](const ev::Bankrupt& e) {
                // 0 means "not bankrupt" in m_bankrupt, and encode leaves such entries out, so a
                // bankruptcy before round 1 is kept as round 1.
                if (isPlayer(e.player)) m_bankrupt[e.player] = std::max(1, m_round);
                add(told(QT_TRANSLATE_NOOP("zv::GameStory",
                                           "%1 csődbe ment; a telkei visszakerülnek a bankhoz."),
                         e.player));
                return true;
            },
            [&](const ev::GameOver& e) {
                if (e.lastRound)
                    lastRound(game, e.winner);
                else
                    add(told(QT_TRANSLATE_NOOP("zv::GameStory", "%1 nyerte a játékot!"), e.winner));
                // The closing figures go under the current m_round. If that round has its point
                // already, record replaces it, so the history ends with the final state.
                record(game);
                return true;
            },
            [&](const ev::TurnPassed& e) {
                // A round ends when the turn does not move to a higher seat. From 3 to 1 ends it,
                // and so does 2 to 2; from 1 to 3, past a player who is out, does not.
                if (e.player <= m_lastPlayer) {
                    // Recorded before the step to the next round, so the figures belong to the
                    // round that has just ended.
                    record(game);
                    ++m_round;
                }
                m_lastPlayer = e.player;
                return true;
            },
            [](const auto&) { return false; },
        },
        event);
    if (tells) tellChanged();
}

// The file: a first line naming it, then one line for each thing kept,
// its fields apart by tabs:
//   kör R                         the round the game is in
//   játékos P NÉV                 a player's name
//   mondat R [...]                a line of the log in no language (StorySentence)
//   sor R SZÖVEG                  a line of the log kept as it was said
//   vagyon R C1 W1 C2 W2 C3 W3 C4 W4 J   cash and worth, J: who is in the game (bits)
//   csőd P R                      a player's bankruptcy
QByteArray GameStory::encode() const {
    // The second form adds "mondat"; the first's reader takes a file of it
    // for one whose lines it skips, and keeps its players and figures.
    QByteArray out = "Zorvanta napló 2\n";
    out += "kör\t" + QByteArray::number(m_round) + '\n';
    for (int p = 1; p <= m_players; ++p)
        out += "játékos\t" + QByteArray::number(p) + '\t' + onOneLine(m_names[p]).toUtf8() + '\n';
    // The text written here must hold neither a tab nor a line break: restore skips a row whose
    // number of fields is not the expected one, and a break would split the row in two.
    for (const StoryLine& line : m_lines)
        out += (line.sentence.isEmpty() ? QByteArray("sor\t") : QByteArray("mondat\t")) +
               QByteArray::number(line.round) + '\t' +
               (line.sentence.isEmpty() ? line.said.toUtf8() : line.sentence) + '\n';
    for (const WealthPoint& w : m_history) {
        out += "vagyon\t" + QByteArray::number(w.round);
        // Player p is bit p and bit 0 stays unused: players 1 and 3 in the game give 2 + 8 = 10,
        // all four give 30.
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
            out +=
                "csőd\t" + QByteArray::number(p) + '\t' + QByteArray::number(m_bankrupt[p]) + '\n';
    return out;
}

// Replaces the story, even when it fails: the old one is cleared before the bytes are looked at.
// Rows are known by their first field and the number of fields, so their order matters only among
// lines and among figures. A row that does not fit is skipped and the result is still true.
bool GameStory::restore(const QByteArray& bytes) {
    clear();
    if (bytes.isEmpty()) return true;
    // Bytes past the limit of 32 MiB are not read. The row at the cut is read as far as it goes,
    // like any other row.
    const QByteArrayView all =
        QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), StoryFileLimit));
    // The number of the form is not compared, so both forms are read. The heading itself then runs
    // through the loop as a row and matches no kind.
    if (!all.startsWith(QByteArrayView("Zorvanta napló"))) return false;
    // Allows rounds from 0 to 10000000, which fit an int. As with number, the value counts only
    // while ok is true.
    const auto roundOf = [](QByteArrayView f, bool* ok) {
        const qint64 r = number(f, ok);
        if (r < 0 || r > 10000000) *ok = false;
        return static_cast<int>(r);
    };
    // A story of a hundred thousand lines loads at once: each row is read
    // where it lies, its fields views of it, and only a line's text is
    // copied out of the file.
    constexpr qsizetype MostFields = 2 + 2 * MaxPlayers + 1;
    // The entries are not emptied between rows: those past the current row's fields still view an
    // earlier row. Every branch below therefore checks `fields` before it reads f[1] or later.
    std::array<QByteArrayView, MostFields> f;
    // After a final line break start equals the size, which gives one empty row that matches
    // nothing; start then passes the size and the loop ends.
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
            // Counts one past MostFields and stops there. A row with too many fields thus ends at
            // 12, which no branch accepts, and nothing is written past the array.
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
                // The highest number seen, not the number of rows: rows for players 1 and 3 make
                // three players, the second without a name.
                m_players = std::max<int>(m_players, static_cast<int>(p));
            }
        } else if (f[0] == QByteArrayView("sor") && fields == 3 &&
                   m_lines.size() < StoryLineLimit) {
            // Once the line limit is reached further rows are skipped, so it is the beginning of
            // an overlong file that is kept.
            const int r = roundOf(f[1], &ok);
            if (ok) m_lines.push_back({r, {}, storyText(f[2])});
        } else if (f[0] == QByteArrayView("mondat") && fields == 3 &&
                   m_lines.size() < StoryLineLimit && f[2].size() <= 3 * StoryLineChars) {
            // Kept only when it tells: a damaged one is left out.
            const int r = roundOf(f[1], &ok);
            // A real copy: f[2] only views the caller's bytes, while the line outlives this call.
            // A sentence too long for the limit was left out whole above, not cut like a "sor"
            // text.
            const QByteArray sentence = f[2].toByteArray();
            if (ok && StorySentence::readable(sentence)) m_lines.push_back({r, sentence, {}});
        } else if (f[0] == QByteArrayView("vagyon") && fields == MostFields &&
                   m_history.size() < StoryLineLimit) {
            WealthPoint w;
            w.round = roundOf(f[1], &ok);
            // Player p's cash is field 2p and the worth field 2p + 1: fields 2 and 3 for player 1,
            // 8 and 9 for player 4, with the bits in field 10. The loop stops at the first bad
            // number, because the next call to number would set ok again.
            for (int p = 1; p <= MaxPlayers && ok; ++p) {
                w.cash[p] = number(f[2 * p], &ok);
                if (ok) w.worth[p] = number(f[2 * p + 1], &ok);
            }
            // Undoes the bits of encode: 10 gives players 1 and 3. After a failure it is 0, and
            // the point is not kept anyway.
            const qint64 in = ok ? number(f[MostFields - 1], &ok) : 0;
            for (int p = 1; p <= MaxPlayers; ++p)
                w.inGame[p] = (in >> p) & 1;
            if (ok) m_history.push_back(w);
        } else if (f[0] == QByteArrayView("csőd") && fields == 3) {
            const qint64 p = number(f[1], &ok);
            // Read only if the player's number was good, so that this call cannot turn ok back to
            // true.
            const int r = ok ? roundOf(f[2], &ok) : 0;
            if (ok && p >= 1 && p <= MaxPlayers) m_bankrupt[p] = r;
        }
    }
    tellChanged();
    return true;
}

} // namespace zv
