#include "program/joined_game.h"

#include "net/joiner.h"
#include "platform/platform.h"
#include "windows/board/tabla.h"

namespace zv {

JoinedGame::JoinedGame(Platform& platform, const JoinRequest& request)
    : m_platform(platform), m_outside(platform), m_game(m_state, m_table, m_outside, m_seats) {
    // The game plays on a table held here, which the windows read through
    // the game; its name is no file's.
    m_state.tablePath = QStringLiteral("(hálózati játék)");
    m_game.keepStory(&m_story);
    m_board = std::make_unique<Tabla>(m_game, m_story, platform);
    m_people = std::make_unique<TableDecisions>(*m_board);
    m_seats.setPeople(*m_people);
    m_joiner = std::make_unique<net::Joiner>(m_game);
    m_game.followJudge(m_joiner.get());
    // What the host asks of this seat is answered here as the people at a
    // board answer it.
    m_joiner->setAnswers(m_seats);
    m_board->setJoined(0);
    // What the others decide at their screens is shown here for a moment.
    m_others = std::make_unique<OthersShown>(*m_board, [this] { return m_joiner->seat(); });
    // The dice turn here by themselves between a roll's start and its throw.
    m_roll = std::make_unique<RollShown>(*m_board);
    const auto end = [this](const QString& why) {
        if (m_ended) return;
        m_ended = true;
        emit ended(why);
    };
    connect(m_joiner.get(), &net::Joiner::welcomed, this,
            [this](int seat) { m_board->setJoined(seat); });
    connect(m_joiner.get(), &net::Joiner::viewPutRight, m_board.get(), &Tabla::showWholeGame);
    connect(m_joiner.get(), &net::Joiner::refused, this, end);
    connect(m_joiner.get(), &net::Joiner::failed, this, end);
    connect(m_joiner.get(), &net::Joiner::hostGone, this,
            [end] { end(QStringLiteral("A játék gazdája kilépett, a hálózati játéknak vége.")); });
    // Another player's connection broken or back: told for a few seconds.
    const auto tell = [this](int seat, const QString& text) {
        if (!isPlayer(seat)) return;
        m_platform.noticeFor(m_board.get(), QStringLiteral("Hálózati játék"),
                             text.arg(m_state.players[seat].name), Icon::Exclamation, 4000);
    };
    connect(m_joiner.get(), &net::Joiner::seatLost, this, [tell](int seat) {
        tell(seat, QStringLiteral("Várakozás: %1 kapcsolata megszakadt…"));
    });
    connect(m_joiner.get(), &net::Joiner::seatBack, this,
            [tell](int seat) { tell(seat, QStringLiteral("%1 újra csatlakozott.")); });
    connect(m_board.get(), &Tabla::leavingJoinedGame, this, [this, end] {
        m_joiner->leave();
        end(QString());
    });
    m_joiner->join(request.address, request.port, request.code, request.name,
                   request.watcher ? net::Role::Watcher : net::Role::Player);
}

JoinedGame::~JoinedGame() {
    m_game.followJudge(nullptr);
    m_roll.reset();
    m_others.reset();
    m_joiner.reset();
    m_people.reset();
    m_board.reset();
    m_game.keepStory(nullptr);
}

} // namespace zv
