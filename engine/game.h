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
#include "engine/property_rules.h"
#include "engine/property_store.h"
#include "engine/remote_judge.h"
#include "engine/save_store.h"
#include "engine/verdict.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zv {

class GameStory;

// What the board's status area, player list and buttons show, as the
// players read them. The game writes it at the moments the rules say; the
// windows only draw it.
struct BoardDisplay {
    int shownPlayer = 1; // lb_akt_player(0): the player shown; 0 shows nothing
    int doubles = 0;     // lb_akt_player(1)
    QString name;        // lb_PlayNeve
    QString cash;        // lb_Vagyon
    QString fieldName;   // lb_TelekNeve
    Rgb fieldNameColor = 0x000000;
    PerPlayer<QString> listName{}; // the player list, row k
    PerPlayer<QString> listCash{};
    PerPlayer<bool> listShown{};
    std::array<std::int16_t, FieldCount> ownerMark{}; // lb_Birtokos: 0 shows none
    bool rollEnabled = false;                         // "DOBÁS", and Space and Enter
    bool playersMenuEnabled = true;                   // "&Játékosok"
    bool assetButtonsEnabled = false;                 // "&Zálog" and "&Adás-Vétel"
    bool diceFrameShown = true;                       // dk_keret, hidden while the dice roll
    QString round; // "12. kör / 100" in a game of set length; empty in any other

    QString number() const { return shownPlayer > 0 ? QString::number(shownPlayer) : QString(); }
    bool operator==(const BoardDisplay&) const = default;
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

// A player's place at the end of a game of set length.
struct Standing {
    int player = 0;
    std::int32_t cash = 0;
    std::int64_t worth = 0; // cash and properties (playerWorth)
    bool inGame = false;    // not bankrupt
};

// The card files read afresh at every draw from a folder, as the program
// reads them from its own.
std::optional<QByteArray> readDeck(const QString& folder, const QString& fileName);

// The status area's round of a game of set length, in the language in use
// ("3. kör / 10"); empty for a game without one.
QString roundLine(const GameState& state);

class Game {
public:
    Game(GameState& state, PropertyStore& table, Surroundings& outside, Decisions& decisions);

    // The game as it stands, for everyone to read; only the game changes it.
    const GameState& state() const { return m_state; }
    const BoardDisplay& display() const { return m_display; }
    const Timers& timers() const { return m_timers; }
    const PropertyStore& table() const { return m_table; }
    Decisions& decisions() { return *m_decisions; }
    void addListener(GameListener* listener);
    void removeListener(GameListener* listener);
    // The story the game keeps and saves with a slot (the windows' log and
    // statistics); none in a headless game. It listens to the game.
    void keepStory(GameStory* story);
    GameStory* story() const { return m_story; }

    // Settings of the running program; no game resets them.
    bool soundOn() const { return m_soundOn; }
    bool manualDice() const { return m_manualDice; }
    void setSoundOn(bool on) { m_soundOn = on; }
    void setManualDice(bool on) { m_manualDice = on; }
    int diceSpeed() const { return m_diceSpeed; } // ms more per tick of the dice
    int stepSpeed() const { return m_stepSpeed; } // ms a step
    void setDiceSpeed(int ms) { m_diceSpeed = ms; }
    void setStepSpeed(int ms) { m_stepSpeed = ms; }
    // "Gépi lépések": a computer player's roll at the quickest pace, the
    // dice and the walk both; people's rolls keep the speeds above.
    bool quickComputers() const { return m_quickComputers; }
    void setQuickComputers(bool on) { m_quickComputers = on; }
    // "Gépi ajánlatok": whether a computer player's offer is put to the
    // people; switched off, every such offer is declined unasked.
    bool computerOffers() const { return m_computerOffers; }
    void setComputerOffers(bool on) { m_computerOffers = on; }
    // Whether anything shows the game (the board does; a headless game
    // does not). A game nobody shows plays by the same rules and tells its
    // listeners every rules event, but makes nothing that is only seen or
    // heard: no board texts, dice frames, token places or sounds are
    // reported, and the texts of the status area and the player list are
    // left unwritten, to be written from the game as it stands once it is
    // shown again.
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    // A game shown from another computer's (joined over the network): that
    // game is the judge of every action asked here (buy .. makeDeal, the
    // roll) and the one source of this game's state, table and board, which
    // come here through the mirror calls below. Such a game starts no move
    // and changes nothing by itself; its questions (canBuy ..) answer from
    // the state as mirrored. nullptr: the game is its own judge again.
    void followJudge(RemoteJudge* judge) { m_judge = judge; }
    bool followsJudge() const { return m_judge != nullptr; }
    // The state as the judge's game has it; the table's file and the save
    // slot stay this game's own (none).
    void mirrorState(const GameState& state);
    // Records 1..39 of the judge's table, into the table this game plays on.
    bool mirrorTable(const std::vector<TelekRecord>& table);
    void mirrorDisplay(const BoardDisplay& display) { m_display = display; }
    // The card of a landing on `field` is open at the judge's game (0: none
    // is): what its questions (canBuy, canBuild) allow now.
    void mirrorLanding(int field) {
        if (m_judge) m_landing = field;
    }
    // An event of the judge's game, told to this game's listeners as it was
    // told there (the state, table and board mirrored before it).
    void mirrorEvent(const GameEvent& event) { report(event); }

    // A new game. `startUp` is the board's first opening; `newGame` the
    // answer Yes to "Új játék"; `reset` the state without a game, as the
    // players menu opens; then the number of players, then their names (as
    // typed; a disabled box's empty), who plays each seat (people when
    // not given), and how many rounds the game lasts (one of RoundLimits,
    // or 0 until one player is left). What the table of a new game came to
    // is the caller's to tell; on a table that is a link (Linked) or that
    // cannot be read (Unreadable: no move of the game could work) neither
    // starts, and nothing changes.
    void startUp();
    PropertyStore::NewTable newGame();
    void reset();
    void choosePlayers(int count);
    PropertyStore::NewTable confirmNames(const PerPlayer<QString>& names,
                                         const PerPlayer<SeatValue>& seats = {},
                                         int roundLimit = 0);

    // Who plays a seat from now on: a network seat whose player is gone is
    // handed to the computer. Nothing else of the game changes.
    void handSeatTo(int player, SeatValue seat);

    // The state was set up from a game in progress (a copy of another
    // game's, its table put in place): the game takes it up where it stands,
    // ready for the current player's press, no move under way and no card
    // open. A game with fewer than two players left is over.
    void resume();
    // A deck's bytes as the game draws from it: as last read, or read now
    // before the first draw; nothing when there is no such file.
    std::optional<QByteArray> deck(bool lucky);

    // The roll button, and the ticks of the dice timer and the step timer.
    void press();
    void diceTick();
    void stepTick();
    // Whatever move is under way ends here: both timers stop.
    void stopMove();
    bool moving() const { return m_timers.dice || m_timers.steps; }

    // What the rules allow `player` now, each checked as the action itself
    // checks it: Done, or Refused with the reason (ReadFailed when the
    // table could not be read).
    // Buying the property the player's move has just ended on, while its
    // card is open.
    Outcome canBuy(int player, int fieldNo) const;
    // A house on a street of the group the player's move has just ended on,
    // while its card is open: the whole group his, the house price in hand,
    // no hotel there yet.
    Outcome canBuild(int player, int fieldNo) const;
    // On the player's own property, in his turn: a mortgage where no house
    // stands, a redemption the cash covers, a house sold back.
    Outcome canMortgage(int player, int fieldNo) const;
    Outcome canRedeem(int player, int fieldNo) const;
    Outcome canSellHouse(int player, int fieldNo) const;
    // A sale of the seller's property to another player in the game at a
    // price the buyer's cash covers (and neither side's cash leaves what it
    // can hold), or back to the bank at its worth; any two players may
    // trade, whoever's turn it is.
    Outcome canSellToPlayer(int fieldNo, int seller, int buyer, double price) const;
    // The part of that judgement a price can be given before the property
    // is chosen: whether the buyer's cash covers it.
    Outcome canPay(int buyer, double price) const;
    Outcome canSellToBank(int fieldNo, int seller) const;
    // A jail turn's choice: paying needs the fee in hand, leaving by a card a
    // card; staying is always allowed.
    Outcome canChooseInJail(int player, JailChoiceValue choice) const;
    // The one player who holds every street of the group of `fieldNo`; 0
    // when they are in several hands or the bank's, or the table cannot be
    // read.
    int groupOwner(int fieldNo) const;

    // The players' actions: each is judged as its question above and either
    // carried out (the table written first; cash, marks and events only when
    // that went through) or refused, changing nothing.
    Outcome buy(int player, int fieldNo);
    // `after` gets the street as it stands then.
    Outcome build(int player, int fieldNo, TelekRecord* after = nullptr);
    Outcome mortgage(int player, int fieldNo);
    Outcome redeem(int player, int fieldNo);
    Outcome sellHouse(int player, int fieldNo, TelekRecord* after = nullptr);
    // A sale is proposed by a player in his turn, of what he sells or buys,
    // or by the people at the table (0), who may make any sale; every side
    // of it that did not propose it is asked first (a person at the table
    // agrees by making the sale), and one that declines is named in the
    // refusal. `price` as typed, each side's cash rounded on its own.
    Outcome sellToPlayer(int fieldNo, int seller, int buyer, double price, int proposer = 0);
    Outcome sellToBank(int fieldNo, int seller, int proposer = 0);
    // Several sales taken together or not at all.
    Outcome makeDeal(const Deal& deal);
    // What `player`, who declined `deal`, would agree to, as his seat says.
    std::optional<DealTerms> dealTerms(int player, const Deal& deal);

    // Every player of the game as a game of set length ranks them at its
    // end: those still in it first, the greatest worth first, then the
    // greater cash, then the lower seat; then those who went bankrupt, by
    // seat. `table` is the property table as it stands.
    std::vector<Standing> standings(const std::vector<TelekRecord>& table) const;

    // Saving and loading. A game can be saved once it is set up and named
    // (or loaded), also after its end. `save` writes slot k's files with
    // `directory` as the slots' directory; the game then plays on its
    // working copy of the table. `load` changes nothing of the game unless
    // the whole slot could be read and its table copied into place.
    bool canSave() const;
    // The table in use has fewer whole records than when the game began on
    // it or was loaded (another program cut it short): a save would keep a
    // maimed game as if whole, so `save` refuses it (CutShort).
    bool tableCutShort() const;
    // The load dialog was cancelled: the game loaded last no longer keeps
    // its slot open for a save over it.
    void forgetLoadedSlot() { m_state.saveSlot = 0; }
    SaveOutcome save(int k, const SaveSlotRecord& directory);
    LoadedGame load(int k);
    // A saved game of slot `k` comes back exactly: the state, the board's
    // texts as saved, and the owner marks from the table.
    void applySavedGame(int k, const SaveGameRecord& record, const std::vector<TelekRecord>& table);
    // The record a save keeps of the game as it stands.
    SaveGameRecord savedGameRecord() const;

    // The board's displays, as the players' windows ask them written when
    // they close: the cash of the current player and of the player list.
    void refreshCash(); // RefreshCashLabels
    // The owner marks again from the table, after the property table
    // editor changed the table a new game plays on.
    void showOwnerMarks();

private:
    // The turn (game_turn.cpp).
    bool settleDebt();
    void bankruptcy();
    void jailTurn();
    JailChoiceValue askJailChoice(int player);
    std::pair<int, int> askManualDice();
    // The faces of one frame of the dice turning.
    std::pair<int, int> diceFrame();
    void landing();
    void cardHook(bool lucky);
    void cardWalk(int target);
    void goToJail();
    void jailForThreeDoubles();
    // The jail's notice to the current player, sent there for `cause`.
    void jailMessage(JailCause cause);
    void sendToJail(int player);
    // Lepes_rutin: one field on; stepping onto START pays its bonus unless
    // the walk is a card's, which passes START for nothing.
    void step(bool startPays = true);
    void nextPlayer(int& num); // KovetkezoPlayer
    // The rounds (game_rounds.cpp). Hands the turn on from `num` and counts
    // the round it ends; false, the turn left where it is, when it would
    // end the last round of a game of set length.
    bool handOn(int& num);
    // The last round is over: the richest has won.
    void endAfterLastRound();
    void showRound();
    void visitProperty(); // TelekForm
    PropertyVisit arriveAtProperty();
    DrawnCard drawCard(bool lucky);
    void showTurn();
    // The dice timer's pace a quick roll found, given back.
    void giveBackDicePace();
    void startToken(); // Start_rutin
    void sound(Sound which);
    void displayChanged();
    void numberChanged();
    void timersChanged();

    // The displays (game.cpp).
    void showNumber(int player);
    void showDoubles(int count);
    void showCurrentCash();
    void showFieldName(); // TelekNeve_rutin: the field of the current player
    void setRollEnabled(bool enabled);
    void placeToken(int player, double left, double top);
    void showToken(int player, bool shown);
    void setOwnerMark(int fieldNo, int owner);
    void clearOwnerMarks();

    // Every cash change goes through here: in 64 bits, held at the limits,
    // and reported.
    void addToCash(int player, std::int64_t amount, CashCause cause);
    void setCash(int player, std::int32_t cash, CashCause cause);
    void report(const GameEvent& event);

    // The rules of the actions (game_rules.cpp): whether `player` may act
    // on `fieldNo` now, and the record as read for it.
    Outcome mayAct(int player) const;
    // The one owner of a group; nothing when its records cannot be read.
    std::optional<int> ownerOfGroup(const StreetGroup& group) const;
    Outcome ownProperty(int player, int fieldNo, std::optional<TelekRecord>& record) const;
    Outcome judgeBuy(int player, int fieldNo, std::optional<TelekRecord>& record) const;
    Outcome judgeBuild(int player, int fieldNo, std::optional<TelekRecord>& street) const;
    Outcome judgeMortgage(int player, int fieldNo, bool mortgage,
                          std::optional<TelekRecord>& record) const;
    Outcome judgeSellHouse(int player, int fieldNo, std::optional<TelekRecord>& record) const;
    Outcome judgeSale(const Sale& sale, const PerPlayer<std::int32_t>& cash,
                      std::optional<TelekRecord>& record) const;
    // The whole deal; a sale to the bank gets its price, the worth.
    Outcome judgeDeal(Deal& deal) const;
    // Asks each side of a deal that did not propose it.
    Outcome consent(const Deal& deal);
    // Carries out a sale already judged, on its record as read.
    Outcome carryOutSale(const Sale& sale, TelekRecord record);

    // Whether a verdict lets the action go on; a table that could not be
    // read is told.
    bool allowed(const Outcome& verdict);
    // A record for an action, and the record written back; a failure is
    // reported, and the action does not happen.
    std::optional<TelekRecord> readProperty(int fieldNo);
    bool writeProperty(int fieldNo, const TelekRecord& record);
    Outcome setMortgage(int player, int fieldNo, bool mortgaged);
    // An action put to the judge elsewhere; `after` gets the street as the
    // judge's table has it then.
    Outcome judgedElsewhere(const PlayerAction& action, TelekRecord* after);
    // An amount in the money format; the board shows the same few amounts
    // again and again, so the texts are kept.
    QString cashText(std::int64_t amount);
    void fileFailed(const QString& file, bool writing);

    GameState& m_state;
    PropertyStore& m_table;
    Surroundings& m_outside;
    Decisions* m_decisions;
    RemoteJudge* m_judge = nullptr;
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
    bool m_soundOn = true;
    bool m_manualDice = false;
    int m_diceSpeed = 10;
    int m_stepSpeed = 200;
    bool m_quickComputers = false;
    bool m_computerOffers = true;
    bool m_shown = true;
    int m_diceTicks = 0;
    std::uint32_t m_frameBits = 0x2545f491; // never 0
    int m_diceIntervalMs = 0;
    // The roll under way: its growth of the dice timer's interval a tick,
    // and for a computer's quick roll the interval it found, given back
    // when the dice stop.
    int m_rollDiceSpeed = 10;
    std::optional<int> m_foundDiceInterval;
    // The field whose card a landing has open: what may be bought and built
    // on then. 0 at any other moment.
    int m_landing = 0;
    // The whole records of the table when the game began on it or was
    // loaded; 0 for a game set up otherwise.
    int m_tableRecords = 0;
    // A tick may ask a window of a person; the timer's further ticks
    // meanwhile are not the game's.
    bool m_inDiceTick = false;
    bool m_inStepTick = false;
};

} // namespace zv
