#pragma once
// A game hosted on another computer, joined: a board of its own that shows
// the host's game as it goes and opens here only what the host's game asks
// of this player's seat. The game here decides nothing: it follows the
// host's through the joiner and plays on a table held in memory, so nothing
// of a joined game reaches this computer's disk.

#include "engine/game.h"
#include "engine/game_story.h"
#include "engine/property_store.h"
#include "engine/seats.h"
#include "platform/endable_platform.h"
#include "windows/board/table_decisions.h"
#include "windows/network/join_dialog.h"
#include "windows/network/others_shown.h"
#include "windows/network/roll_shown.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

namespace zv {

class Platform;
class Tabla;
namespace net {
class Joiner;
}

class JoinedGame : public QObject {
    Q_OBJECT
public:
    JoinedGame(Platform& platform, const JoinRequest& request);
    ~JoinedGame() override;

    Tabla& board() { return *m_board; }
    Game& game() { return m_game; }
    net::Joiner& joiner() { return *m_joiner; }
    // The player leaves (the program ends): goodbye to the host.
    void leave();

signals:
    // The joined game is over for this player: he left, the host is gone,
    // or the host turned him away (`why`, for the player; empty when he
    // left). Told only once none of its windows is open any more and no
    // call of it waits, so that it may be torn down at once.
    void ended(const QString& why);

private:
    // Ends the game: its windows close as their close boxes would, and
    // once control is back at the event loop's top it ends, or (a lost
    // connection) the player may join again with one press.
    void finish(const QString& why, bool mayJoinAgain);
    // Whether no window of the game is open and nothing of it waits.
    bool quiet() const;
    void finished();
    // Joins (again) with the request the game was joined with.
    void joinHost();

    Platform& m_platform;
    // Every window of the game opens through here.
    EndablePlatform m_windows;
    JoinRequest m_request;
    GameState m_state;
    MemoryStore m_table{{}};
    PlatformSurroundings m_outside;
    Seats m_seats;
    Game m_game;
    GameStory m_story;
    std::unique_ptr<Tabla> m_board;
    std::unique_ptr<TableDecisions> m_people;
    // The seats of the host's computer strengths: the people answer for
    // them, their players only tell their terms.
    std::array<std::unique_ptr<Decisions>, Strengths.size()> m_computers;
    std::unique_ptr<net::Joiner> m_joiner;
    std::unique_ptr<OthersShown> m_others;
    std::unique_ptr<RollShown> m_roll;
    bool m_ending = false;
    QString m_why;
    bool m_mayJoinAgain = false;
    QTimer m_untilQuiet; // looks until the game's windows have closed
};

} // namespace zv
