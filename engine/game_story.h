#pragma once
// The story of a game: every event told as a line with its round ("Napló"),
// and every player's cash and worth after each round (the statistics
// window's curves). A saved game keeps both in a text file of its own beside
// the slot's files. A line is kept in no language: the sentence in the
// game's own words and what goes into it, told in the language in use when
// it is shown, so the file is the same whichever language played.

#include "engine/decisions.h"
#include "engine/events.h"
#include "engine/game_state.h"
#include "engine/story_lines.h"
#include "engine/story_sentence.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace zv {

// The players' figures at the end of a round (round 0: the start, or the
// load of a game saved without its story).
struct WealthPoint {
    int round = 0;
    PerPlayer<std::int64_t> cash{};
    PerPlayer<std::int64_t> worth{}; // cash and the worth of the properties (playerWorth)
    PerPlayer<bool> inGame{};
};

// Whatever a hand-edited or damaged story file holds, no more than this is
// read, and a game kept on past it keeps its newest lines this many: a game
// of thousands of rounds stays far below it.
constexpr std::size_t StoryLineLimit = 200000;
// A line kept in no language takes about half as many bytes again as the
// line told (its context, its arguments' kinds): room for the line limit.
constexpr qint64 StoryFileLimit = 32 << 20;
// The characters kept of one line: the game's own lines are a few dozen,
// and one line of megabytes would freeze the log that lays it out.
constexpr qsizetype StoryLineChars = 4000;

class GameStory : public GameListener {
public:
    const StoryLines& lines() const { return m_lines; }
    const std::vector<WealthPoint>& history() const { return m_history; }
    // The round each player went bankrupt in; 0 for none.
    const PerPlayer<int>& bankruptRound() const { return m_bankrupt; }
    const PerPlayer<QString>& names() const { return m_names; }
    int playerCount() const { return m_players; }
    int round() const { return m_round; }

    // Told whenever lines or figures were added, or the story started anew.
    std::function<void()> changed;

    void clear();
    // A line from outside the rules: what a computer player decided. One
    // that is the game's own text is told as a sentence, to be kept in no
    // language; a text kept as it is said stays in the language it came in.
    void tell(const StorySentence& sentence);
    void tell(const QString& text);
    // A person's answer to what another player offered him; an accepted
    // offer's sales are told as they are made. (A declined deal changes
    // nothing, and the game reports nothing of it.)
    void offerAnswered(const Deal& deal, int asked, bool accepted);

    // The file a saved game keeps, UTF-8 text; `restore` takes what it can of
    // one (lines that do not read are left out, a line longer than
    // StoryLineChars is cut to its start) and goes on from there. False,
    // with an empty story, when the bytes are not a story the game wrote;
    // no bytes at all are an empty story.
    QByteArray encode() const;
    bool restore(const QByteArray& bytes);

    // "3. kör – " and the line: how the log shows a line.
    static QString shown(const StoryLine& line);
    // A name with the dative ending: "Annának", "Péternek", "Gép 2-nek".
    static QString dative(const QString& name);
    // "1 200 Ft"
    static QString amount(std::int64_t forints);

    void gameEvent(const Game& game, const GameEvent& event) override;

private:
    void started(const Game& game);
    void loaded(const Game& game, int slot);
    // What an offer would have given: "Anna adná: Török udvar; Gép 2
    // adná: 800 Ft", the one asked first.
    std::vector<StorySentence> offered(const Deal& deal, int asked) const;
    // A game of set length over: the winner, and everyone's worth.
    void lastRound(const Game& game, int winner);
    // A change of cash that is a line of its own (START, taxes, cards).
    bool cashLine(const ev::CashChanged& e);
    void add(const StorySentence& sentence);
    void record(const Game& game);
    void tellChanged();
    QString name(int player) const;
    // A sentence of the story that starts with a player's name.
    StorySentence told(const char* source, int player) const;

    StoryLines m_lines{StoryLineLimit};
    std::vector<WealthPoint> m_history;
    PerPlayer<int> m_bankrupt{};
    PerPlayer<QString> m_names{};
    int m_players = 0;
    int m_round = 0;
    int m_lastPlayer = 0;
};

} // namespace zv
