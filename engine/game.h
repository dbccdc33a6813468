#pragma once
// The game: its state, the table it plays on, and the whole flow of a game,
// from a new game through the rolls, the walks, the landings, rent, cards,
// jail and debt to bankruptcy and the winner, and saving and loading. It is
// stepped, not timed: a press of the roll button, a tick of the dice and a
// tick of the step timer are each one call, so the windows' timers drive it
// on the desktop and a loop drives it headless. It asks every choice of a
// player through Decisions and reports what happened to its listeners.

#include "engine/board.h"
#include "engine/decisions.h"
#include "engine/events.h"
#include "engine/game_state.h"
#include "engine/property_store.h"
#include "engine/save_store.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace zv {

class GameStory;

// What the board's status area, player list and buttons show, as the
// players read them. The game writes it at the moments the rules say; the
// windows only draw it.
struct BoardDisplay {
    QString number = QStringLiteral("1");  // lb_akt_player(0): the player shown
    QString doubles = QStringLiteral("0"); // lb_akt_player(1)
    QString name;                          // lb_PlayNeve
    QString cash;                          // lb_Vagyon
    QString fieldName;                     // lb_TelekNeve
    Rgb fieldNameColor = 0x000000;
    PerPlayer<QString> listName{}; // the player list, row k
    PerPlayer<QString> listCash{};
    PerPlayer<bool> listShown{};
    std::array<std::int16_t, FieldCount> ownerMark{}; // lb_Birtokos: 0 shows none
    bool rollEnabled = false;                         // "DOBÁS", and Space and Enter
    bool playersMenuEnabled = true;                   // "&Játékosok": no game runs
    bool assetButtonsEnabled = false;                 // "&Zálog" and "&Adás-Vétel"
    bool diceFrameShown = true;                       // dk_keret, hidden while the dice roll
};

// The two timers of the board, as the game wants them to run.
struct Timers {
    bool dice = false;
    int diceInterval = 100; // kept from one roll to the next
    bool steps = false;
    int stepInterval = 500;
};

// What the game needs from outside: chance and the card files.
class Surroundings {
public:
    virtual ~Surroundings() = default;
    // Uniform in [0, 1).
    virtual double random() = 0;
    // The bytes of a card file ("Lucky.txt", "Surprise.txt"), at most
    // CardFileBound of them, as they are at this draw; nothing when there
    // is no such file.
    virtual std::optional<QByteArray> deck(const QString& fileName) = 0;
};

// The card files read afresh at every draw from a folder, as the program
// reads them from its own.
std::optional<QByteArray> readDeck(const QString& folder, const QString& fileName);

// What an action of a player came to.
enum class Outcome {
    Done,
    Refused,     // the rules do not allow it now; nothing changed
    ReadFailed,  // the table could not be read; nothing changed
    WriteFailed, // the table could not be written; nothing changed
};

class Game {
public:
    Game(GameState& state, PropertyStore& table, Surroundings& outside, Decisions& decisions);

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    const BoardDisplay& display() const { return m_display; }
    const Timers& timers() const { return m_timers; }
    PropertyStore& table() { return m_table; }
    Decisions& decisions() { return *m_decisions; }
    void setDecisions(Decisions& decisions) { m_decisions = &decisions; }
    void addListener(GameListener* listener);
    // The story the game keeps and saves with a slot (the windows' log and
    // statistics); none in a headless game. It listens to the game.
    void keepStory(GameStory* story);
    GameStory* story() const { return m_story; }
    void removeListener(GameListener* listener);

    // Settings of the running program; no game resets them.
    void setSoundOn(bool on);
    void setManualDice(bool on);
    int diceSpeed() const { return m_diceSpeed; } // ms more per tick of the dice
    int stepSpeed() const { return m_stepSpeed; } // ms a step
    void setDiceSpeed(int ms) { m_diceSpeed = ms; }
    void setStepSpeed(int ms) { m_stepSpeed = ms; }

    // A new game. `startUp` is the board's first opening; `newGame` the
    // answer Yes to "Új játék"; `reset` the state without a game; then the
    // number of players, then their names (as typed; a disabled box's
    // empty), and who plays each seat (a SeatValue; people when not given).
    // What the table of a new game came to is the caller's to tell; on a
    // table that is a link (Linked) neither starts, and nothing changes.
    void startUp();
    PropertyStore::NewTable newGame();
    void reset();
    void choosePlayers(int count);
    PropertyStore::NewTable confirmNames(const PerPlayer<QString>& names,
                                         const PerPlayer<std::int16_t>& seats = {});

    // The roll button, and the ticks of the dice timer and the step timer.
    void press();
    void diceTick();
    void stepTick();
    // Whatever move is under way ends here: both timers stop.
    void stopMove();
    bool moving() const { return m_timers.dice || m_timers.steps; }
    // One step of the current player's token, or the jail for three
    // doubles; the step timer's ticks and the card walks take them.
    void step();
    // Hands the turn to the player after `num` whose token is on the board;
    // `num` becomes that player.
    void nextPlayer(std::int16_t& num);
    // The card of the property the current player stands on, if any, after
    // its sound; the rent settled first.
    void visitProperty();
    // The number of ticks of the dice in this roll, and its latest interval.
    std::int16_t diceTicks() const { return m_diceTicks; }
    std::int16_t diceInterval() const { return m_diceIntervalMs; }

    // The current player on the property he stands on: the rent settled
    // once (the card of the landing shows the visit).
    PropertyVisit arriveAtProperty();
    // A card of a deck, read afresh from its file and drawn: the deck's
    // number in the state becomes the card's. A missing file draws nothing.
    DrawnCard drawCard(bool lucky);

    // The players' actions, as the rules of the card, mortgage and trade
    // windows allow them; each changes the table and the cash together or
    // not at all.
    Outcome buy(int fieldNo);
    // A house on a street of the current player: Refused with the street
    // at a hotel already. `after` gets the street as it stands then.
    Outcome build(int fieldNo, TelekRecord* after = nullptr);
    Outcome mortgage(int fieldNo);
    Outcome redeem(int fieldNo);
    Outcome sellHouse(int fieldNo, TelekRecord* after = nullptr);
    // `price` as typed; Refused when either cash would leave its range.
    Outcome sellToPlayer(int fieldNo, int seller, int buyer, double price);
    Outcome sellToBank(int fieldNo, int seller);

    // The board's displays, written as the rules write them.
    // lb_akt_player(0) and (1); a change of the number shows its player.
    void showNumber(const QString& text);
    void showDoubles(const QString& text);
    void showCurrentCash();
    void showFieldName(); // TelekNeve_rutin: the field of the current player
    void refreshCash();   // RefreshCashLabels
    void setRollEnabled(bool enabled);
    void placeToken(int player, double left, double top);
    void showToken(int player, bool shown);
    void setOwnerMark(int fieldNo, int owner);
    void clearOwnerMarks();
    // Saving and loading. A game can be saved once it is set up and named
    // (or loaded), also after its end. `save` writes slot k's three files
    // with `directory` as the slots' directory; the game then plays on its
    // working copy of the table. `load` changes nothing of the game unless
    // the whole slot could be read and its table copied into place.
    bool canSave() const;
    SaveOutcome save(int k, const SaveSlotRecord& directory);
    LoadedGame load(int k);
    // A game saved in slot `k` comes back exactly: the state, the board's
    // texts as saved, and the owner marks from the table.
    void applySavedGame(int k, const SaveGameRecord& record, const std::vector<TelekRecord>& table);
    // The record a save keeps of the game as it stands.
    SaveGameRecord savedGameRecord() const;

    // Every cash change goes through here: in 64 bits, held at the limits,
    // and reported.
    void addToCash(int player, std::int64_t amount, CashCause cause);
    void setCash(int player, std::int32_t cash, CashCause cause);

    void report(const GameEvent& event);

private:
    // The turn (game_turn.cpp).
    bool settleDebt();
    void bankruptcy();
    void jailTurn();
    void landing();
    void cardHook(bool lucky);
    void cardWalk(int target);
    void goToJail();
    void jailForThreeDoubles();
    void jailMessage(const QString& ending);
    void sendToJail(int player);
    void showTurn();
    void startToken(); // Start_rutin
    void sound(Sound which);
    void displayChanged();
    void numberChanged();
    void timersChanged();
    // A record for an action, and the record written back; a failure is
    // reported, and the action does not happen.
    std::optional<TelekRecord> readProperty(int fieldNo);
    bool writeProperty(int fieldNo, const TelekRecord& record);
    Outcome setMortgage(int fieldNo, bool mortgaged);
    // An amount in the money format; the board shows the same few amounts
    // again and again, so the texts are kept.
    QString cashText(std::int64_t amount);
    void fileFailed(const QString& file, bool writing);

    GameState& m_state;
    PropertyStore& m_table;
    Surroundings& m_outside;
    Decisions* m_decisions;
    std::vector<GameListener*> m_listeners;
    GameStory* m_story = nullptr;
    int m_reporting = 0; // events being told, one inside another
    bool m_listenerLeft = false;
    struct CashText {
        std::int64_t amount = 0;
        QString text;
    };
    std::array<CashText, 64> m_cashTexts{};
    // The card files as last read and their lines: a file read again unchanged
    // is not parsed again.
    std::array<QByteArray, 2> m_deckBytes;
    std::array<CardLines, 2> m_deckLines;
    BoardDisplay m_display;
    Timers m_timers;
    int m_diceSpeed = 10;
    int m_stepSpeed = 200;
    std::int16_t m_diceTicks = 0;
    std::int16_t m_diceIntervalMs = 0;
    // A tick may ask a window of a person; the timer's further ticks
    // meanwhile are not the game's.
    bool m_inDiceTick = false;
    bool m_inStepTick = false;
};

} // namespace zv
