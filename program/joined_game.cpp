#include "program/joined_game.h"

#include "net/joiner.h"
#include "platform/platform.h"
#include "players/computer_players.h"
#include "windows/board/tabla.h"

namespace zv {
namespace {

// A seat of a computer strength as this screen answers for it: as the
// people would, for the host's game plays it; only what its player tells
// the people (a declining "Kezdő"'s terms) comes from that player.
class TermsOfComputer : public ForwardingDecisions {
public:
    TermsOfComputer(Decisions& people, SeatValue strength)
        : m_people(people), m_player(makeComputerPlayer(strength)) {}
    std::optional<DealTerms> dealTerms(Game& g, int player, const Deal& d) override {
        return m_player->dealTerms(g, player, d);
    }

protected:
    Decisions& answerer(Game&) override { return m_people; }

private:
    Decisions& m_people;
    std::unique_ptr<Decisions> m_player;
};

} // namespace

JoinedGame::JoinedGame(Platform& platform, const JoinRequest& request)
    : m_platform(platform), m_windows(platform), m_request(request), m_outside(m_windows),
      m_game(m_state, m_table, m_outside, m_seats) {
    // The game plays on a table held here, which the windows read through
    // the game; its name is no file's.
    m_state.tablePath = QStringLiteral("(hálózati játék)");
    m_game.keepStory(&m_story);
    m_board = std::make_unique<Tabla>(m_game, m_story, m_windows);
    m_people = std::make_unique<TableDecisions>(*m_board);
    m_seats.setPeople(*m_people);
    for (std::size_t row = 0; row < Strengths.size(); ++row) {
        m_computers[row] = std::make_unique<TermsOfComputer>(*m_people, Strengths[row].seat);
        m_seats.setComputer(Strengths[row].seat, *m_computers[row]);
    }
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
    m_untilQuiet.setInterval(10);
    connect(&m_untilQuiet, &QTimer::timeout, this, &JoinedGame::finished);
    connect(m_joiner.get(), &net::Joiner::welcomed, this,
            [this](int seat) { m_board->setJoined(seat); });
    connect(m_joiner.get(), &net::Joiner::viewPutRight, m_board.get(), &Tabla::showWholeGame);
    connect(m_joiner.get(), &net::Joiner::refused, this,
            [this](const QString& why) { finish(why, false); });
    connect(m_joiner.get(), &net::Joiner::failed, this,
            [this](const QString& why) { finish(why, false); });
    connect(m_joiner.get(), &net::Joiner::hostGone, this,
            [this] { finish(tr("A játék gazdája kilépett, a hálózati játéknak vége."), false); });
    connect(m_joiner.get(), &net::Joiner::connectionLost, this, [this] {
        //: %1 is the host's address and port.
        finish(tr("Megszakadt a kapcsolat a játék gazdájával (%1).\n"
                  "Lehet, hogy a játék ott folytatódik.\n\n"
                  "Újra csatlakozol ugyanazzal a kóddal és névvel?")
                   .arg(m_joiner->where()),
               true);
    });
    // Another player's connection broken or back: told for a few seconds.
    const auto tell = [this](int seat, const QString& text) {
        // His own seat lost and back is his own doing, told otherwise.
        if (!isPlayer(seat) || seat == m_joiner->seat()) return;
        m_windows.noticeFor(m_board.get(), tr("Hálózati játék"),
                            text.arg(m_state.players[seat].name), Icon::Exclamation, 4000);
    };
    connect(m_joiner.get(), &net::Joiner::seatLost, this, [tell](int seat) {
        //: %1 is the name of the player whose connection broke.
        tell(seat, tr("Várakozás: %1 kapcsolata megszakadt…"));
    });
    connect(m_joiner.get(), &net::Joiner::seatBack, this,
            [tell](int seat) { tell(seat, tr("%1 újra csatlakozott.")); });
    connect(m_board.get(), &Tabla::leavingJoinedGame, this, &JoinedGame::leave);
    joinHost();
}

void JoinedGame::joinHost() {
    m_joiner->join(m_request.address, m_request.port, m_request.code, m_request.name,
                   m_request.watcher ? net::Role::Watcher : net::Role::Player);
}

void JoinedGame::leave() {
    m_joiner->leave();
    finish(QString(), false);
}

void JoinedGame::finish(const QString& why, bool mayJoinAgain) {
    if (m_ending) return;
    m_ending = true;
    m_why = why;
    m_mayJoinAgain = mayJoinAgain;
    // This may well be called from inside one of the game's windows (its
    // event loop read the news): the game ends once they have all closed.
    m_windows.end();
    m_untilQuiet.start();
}

bool JoinedGame::quiet() const {
    return m_windows.windowsOpen() == 0 && !m_joiner->waitingForVerdict();
}

void JoinedGame::finished() {
    if (!quiet()) {
        // What opened meanwhile (declined at once) is closed too.
        m_windows.end();
        return;
    }
    m_untilQuiet.stop();
    if (m_mayJoinAgain) {
        const Answer again = m_platform.messageBox(m_board.get(), tr("Hálózati játék"), m_why,
                                                   Buttons::YesNo, Icon::Exclamation);
        if (again == Answer::Yes) {
            m_ending = false;
            m_windows.resume();
            joinHost();
            return;
        }
        // Told already; he chose to leave.
        m_why.clear();
    }
    emit ended(m_why);
}

JoinedGame::~JoinedGame() {
    m_game.followJudge(nullptr);
    m_roll.reset();
    m_others.reset();
    m_joiner.reset();
    for (auto& seat : m_computers)
        seat.reset();
    m_people.reset();
    m_board.reset();
    m_game.keepStory(nullptr);
}

} // namespace zv
