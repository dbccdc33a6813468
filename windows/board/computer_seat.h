#pragma once
// A computer player at the board: its mind (a computer player of its
// strength) makes every choice, and the people watching see what it met and
// what it did. The windows a person would have had open it: the card of
// the property with its decision, the Lucky or Surprise card, the jail
// window with its choice, the bankruptcy window. Each is shown for a while
// at the pace of the speed panel and closes by itself; the game-over window
// waits for a person. What it does of its own accord (redeeming, trading,
// settling a debt) it tells in a message that also closes by itself.
//
// A person at another computer sits here the same way: his own screen
// decides (the mind is the seat that asks him), and this board shows what
// he decided as it shows a computer's.

#include "engine/decisions.h"
#include "engine/events.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace zv {

class BoardView;

class ComputerSeat : public ForwardingDecisions, private GameListener {
    Q_DECLARE_TR_FUNCTIONS(zv::ComputerSeat)

public:
    // `seat` is the strength (a SeatValue) the mind plays at.
    ComputerSeat(BoardView& board, int seat);
    // A player elsewhere, whose choices `elsewhere` brings.
    ComputerSeat(BoardView& board, Decisions& elsewhere);
    ~ComputerSeat() override;
    ComputerSeat(const ComputerSeat&) = delete;
    ComputerSeat& operator=(const ComputerSeat&) = delete;

    std::pair<int, int> manualDice(Game& game) override;
    void cardDrawn(Game& game, const DrawnCard& card) override;
    void propertyVisit(Game& game, const PropertyVisit& visit) override;
    JailChoiceValue jailChoice(Game& game) override;
    void raiseCash(Game& game) override;
    void trade(Game& game) override;
    bool giveUp(Game& game) override;
    void notice(Game& game, const Notice& notice) override;
    void bankrupt(Game& game) override;
    void gameOver(Game& game) override;
    void beforeRoll(Game& game) override;
    bool acceptsDeal(Game& game, int player, const Deal& deal) override;
    std::optional<DealTerms> dealTerms(Game& game, int player, const Deal& deal) override;

    // How long a window a computer player meets stays open, and the pause
    // before it presses the roll button: about a second and a half and
    // eight tenths at the default step speed, in step with the speed panel.
    static int showMs(int stepSpeed);
    static int pauseMs(int stepSpeed);
    // The same as the game is set: at the quick pace ("Gépi lépések":
    // "Gyors") a flash and a moment, so that a whole turn takes about a
    // second.
    static int showMs(const Game& game);
    static int pauseMs(const Game& game);
    static constexpr int QuickShowMs = 250;
    static constexpr int QuickPauseMs = 100;

    // What was done at a landing, in a few words ("megveszi", "2 házat
    // épít", "nem veszi meg"), from what the game told meanwhile; `declined`
    // says whether a property for sale was left.
    static QString visitSummary(const PropertyVisit& visit, const std::vector<GameEvent>& did,
                                bool& declined);
    // The property card of a landing with what was decided there, shown
    // for a while.
    static void showVisit(BoardView& board, const PropertyVisit& visit, const QString& decision,
                          int ms);
    // The jail window with the door taken, the others closed, for a while.
    static void showJailChoice(BoardView& board, JailChoiceValue choice, int ms);

protected:
    // A question it shows nothing of goes to the mind as it is.
    Decisions& answerer(Game&) override { return *m_mind; }

private:
    void gameEvent(const Game& game, const GameEvent& event) override;
    // What the mind did while `act` ran.
    std::vector<GameEvent> watch(const std::function<void()>& act);
    // One thing it did, as a person reads it; empty for what needs no word.
    static QString describe(const Game& game, const GameEvent& event);
    // Tells what the current player did, when it did anything.
    void tell(const Game& game, const QString& what, const std::vector<GameEvent>& did);
    int shownFor(const Game& game) const;
    // The current player as a window names him: "Béla (gép, Haladó)".
    QString who(const Game& game) const;

    BoardView& m_board;
    int m_seat; // the strength; SeatNetwork for a player elsewhere
    std::unique_ptr<Decisions> m_own;
    Decisions* m_mind;
    bool m_watching = false;
    std::vector<GameEvent> m_seen;
};

} // namespace zv
