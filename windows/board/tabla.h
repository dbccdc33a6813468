#pragma once
// The board window: the ring of fields, the tokens, the player list, the
// status area, the roll button and the dice, and the menus from which games
// are set up and ended. It shows the game and turns clicks into its moves.

#include "engine/game.h"
#include "engine/game_story.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/network/join_dialog.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;

namespace zv {

// Where the board stands on the screen: its own rectangle (without the
// frame the desktop draws), as it is when not maximised, and whether it is
// maximised.
struct WindowPlace {
    QRect normal;
    bool maximised = false;
};

class BoardSurface;
class frm_AdVet;
class frm_Telek;
class frm_Zalog;
class frm_elektro;
class frm_vasut;
class DiceFrame;
class FieldWidget;
class NaploPanel;
class GameHosting;
class NetworkHosting;
class Platform;
class PlayName;

class Tabla;

// A window opened from the board while the dice roll or a token walks would
// let the move go on behind it, and its landing open a card over it: the
// move waits, its timers stopped, until the window has closed.
class MovePause {
public:
    explicit MovePause(Tabla& board);
    ~MovePause();
    MovePause(const MovePause&) = delete;
    MovePause& operator=(const MovePause&) = delete;

private:
    Tabla& m_board;
};

class Tabla : public QMainWindow, public BoardView, private GameListener {
    Q_OBJECT
public:
    // The board of `game`, whose story the log and the statistics show.
    Tabla(Game& game, GameStory& story, Platform& platform, QWidget* parent = nullptr);
    ~Tabla() override;

    const GameState& state() const override { return m_game.state(); }
    Platform& platform() override { return m_platform; }
    // The game the board shows; every rule and every change of the game is
    // the game's, the board draws what it reports and forwards the clicks.
    Game& game() override { return m_game; }
    QWidget* boardWindow() override { return this; }
    QRect boardOnScreen() override;
    void openMortgageWindow() override;
    void openHelp() override { mnu_HelpLeiras_Click(); }
    void openStatistics() override { mnu_Statisztika_Click(); }
    // Everything the board's unchanging pictures are drawn from (the
    // drawings' version, the toolkit's, the font, the fields' words and the
    // table's names): pictures kept under another look are drawn again.
    QByteArray pictureLook() const;

    // Controls, named as the game names them. Arrays are indexed as the
    // game indexes them: telek_mezo by field - 1, lb_Birtokos by field,
    // Player and lb_vagyon by player (index 0 unused).
    FieldWidget* START = nullptr;
    std::array<FieldWidget*, 39> telek_mezo{};
    std::array<QLabel*, 40> lb_Birtokos{};
    std::array<PictureBox*, 5> Player{};
    std::array<QLabel*, 2> lb_akt_player{};
    QLabel* lb_PlayNeve = nullptr;
    QLabel* lb_Vagyon = nullptr;
    QLabel* lb_TelekNeve = nullptr;
    // How a game starts, in the status area while there is none.
    QLabel* lb_Tipp = nullptr;
    // The status line: what the board has just done for the player (a save),
    // for a few seconds.
    QLabel* lb_Uzenet = nullptr;
    // The round of a game of set length ("12. kör / 100"); hidden in any other.
    QLabel* lb_Kor = nullptr;
    std::array<std::array<QLabel*, 2>, 5> lb_vagyon{};
    QToolButton* Command1 = nullptr;
    QPushButton* cmd_Zalog = nullptr;
    QPushButton* cmd_advet = nullptr;
    PictureBox* dobokocka_1 = nullptr;
    PictureBox* dobokocka_2 = nullptr;
    DiceFrame* dk_keret = nullptr;
    PictureBox* Image6 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QSlider* Slider1 = nullptr;
    QSlider* Slider2 = nullptr;
    std::array<QLabel*, 2> Label6{};  // the sliders' captions
    std::array<QLabel*, 2> lb_seb1{}; // the sliders' values
    QLabel* Label10 = nullptr;
    QPushButton* Command2 = nullptr;
    QTimer Timer1;
    QTimer lepes_timer;
    // The pause before a computer player presses the roll button itself.
    QTimer computerTimer;

    QMenu* mnu_file = nullptr;
    QAction* mnu_UjParti = nullptr;
    QAction* mnu_ment = nullptr;
    QAction* mnu_betolt = nullptr;
    QAction* mnu_end = nullptr;
    QMenu* mnu_stup = nullptr;
    QAction* mnu_set_sebesseg = nullptr;
    QAction* mnu_Hangok = nullptr;
    QAction* mnu_KeziDobas = nullptr;
    QMenu* mnu_GepiLepesek = nullptr;
    QAction* mnu_Kovetheto = nullptr;
    QAction* mnu_Gyors = nullptr;
    QAction* mnu_GepiAjanlatok = nullptr;
    QAction* mnu_Naplo = nullptr;
    QAction* mnu_Statisztika = nullptr;
    QAction* mnu_TeljesKepernyo = nullptr;
    QMenu* mnu_Nyelv = nullptr;
    QMenu* mnu_player_num = nullptr;
    QAction* mnu_2jatekos = nullptr;
    QAction* mnu_3jatekos = nullptr;
    QAction* mnu_4jatekos = nullptr;
    // "&Hálózat": a game hosted here for players on other computers, or one
    // hosted elsewhere joined.
    QMenu* mnu_halozat = nullptr;
    QAction* mnu_HalozatiJatek = nullptr;
    QAction* mnu_Csatlakozas = nullptr;
    QMenu* mnu_adatbazis = nullptr;
    QMenu* mnu_help = nullptr;
    QAction* mnu_HelpLeiras = nullptr;
    QAction* mnu_Nevjegy = nullptr;

    // The board at any size: the window can be resized and maximised, and
    // the board, its fields, texts and tokens scale together, square and
    // centred, each picture drawn for the size at hand. `boardScale` is the
    // factor against the size the game gives in twips.
    double boardScale() const { return m_scale; }
    // Twips on the board, in pixels at the board's scale.
    int boardPixels(double twips) const;
    // The first start opens the board at about 85 % of the screen's height,
    // never smaller than its own size; a later one where the player left it
    // (`remembered`, as windowPlace gave it), as far as the screen it lands
    // on allows: never larger than its free area, never off it, and
    // maximised again when it was, on whatever screen it comes to.
    void placeOnScreen(const std::optional<WindowPlace>& remembered);
    WindowPlace windowPlace() const;

    // The names dialog of a new game, once it has been opened.
    PlayName* playName() const { return m_playName; }

    // Network play (tabla_network.cpp). "Játék indítása hálózaton…": a new
    // game whose names dialog chooses the network seats; its "Rendben"
    // opens the waiting window (hostNetworkGame), whose start begins the
    // game with the seats as the joiners took them.
    void mnu_HalozatiJatek_Click();
    void hostNetworkGame(const PerPlayer<QString>& names, const PerPlayer<SeatValue>& seats,
                         const PerPlayer<bool>& network, int roundLimit);
    // Where this board's hosted game is kept; without one (a joiner's
    // board) nothing is hosted here.
    void setHosting(GameHosting* hosting);
    NetworkHosting* hosting() const;
    // The port a game is hosted on: the default, or as the host last chose
    // in the waiting window (0: any free one, as the tests have it). Set
    // when the board is built.
    quint16 networkPort = 0;
    // The names confirmed and the game begun, what the table lacks told over
    // `parent`; false when no game could start (the table is a link).
    bool startNamedGame(const PerPlayer<QString>& names, const PerPlayer<SeatValue>& seats,
                        int roundLimit, QWidget* parent) override;
    // "Csatlakozás hálózati játékhoz…": the join dialog; what it took is
    // asked for with joinRequested.
    void mnu_Csatlakozas_Click();
    // The join dialog with what is known filled in (an address given on the
    // command line).
    void openJoinDialog(const JoinRequest& filledIn);
    // This board shows a game hosted elsewhere, in which it plays `seat`
    // (0: it watches): nothing of the game is started, saved or loaded here.
    void setJoined(int seat);
    int joinedSeat() const { return m_joinedSeat; }
    // Shows the game afresh as its state and display stand: every token and
    // where it stands, every owner mark, the status area. For a board that
    // came to a game under way, as a joiner's does.
    void showWholeGame();
    // The dice's faces, 1..6 each.
    void showDice(int first, int second) override;
    void playSound(Sound sound) override;
    // Whether the current player plays on another computer, whose turn this
    // board's buttons leave alone.
    bool remoteTurn() const;

    // Handlers.
    void Form_Load();
    void mnu_UjParti_Click();
    void mnu_end_Click();
    // Ends the program without asking ("Kilép" agreed to, or the desktop
    // ending it): a game hosted here says goodbye to everyone first, and
    // the open questions of its network seats are answered as nobody's.
    void endProgram();
    // Tells, under `title`, that the game waits for a player elsewhere and
    // returns true then: the turn that asked him is under way beneath this
    // very call, so no game may begin, load or be edited now.
    bool waitsElsewhere(const QString& title);
    void mnu_player_num_Click();
    void mnu_jatekos_Click(int players);
    // The roll: the press, the dice timer's tick, the step timer's tick.
    void Command1_Click();
    void clickRoll() override { Command1_Click(); }
    void Timer1_Timer();
    // A press of the roll button, by a player or a computer: the game's
    // press, and the first face of a roll it starts shown at once.
    void pressRoll();
    // The sound switch (menu, F5, or a click on the speaker) and the manual
    // dice switch; each flips its menu item's check mark.
    void mnu_Hangok_Click();
    void mnu_KeziDobas_Click();
    // "Gépi lépések": a computer's turn at the speed panel's pace
    // ("Követhető") or at the quickest ("Gyors"); "Gépi ajánlatok": whether
    // the computer players' offers reach the people.
    void mnu_GepiLepesek_Click();
    void mnu_GepiAjanlatok_Click();
    // The two kept with the board's size and place, as the player left them.
    bool quickComputers() const;
    void setQuickComputers(bool quick);
    bool computerOffers() const;
    void setComputerOffers(bool on);
    void lepes_timer_Timer();
    // A computer player's turn: the pause is over, and when nothing holds
    // the game (a window open, a move under way) it presses "DOBÁS".
    void computerTimer_Timer();
    // Whether the current player is played by the computer.
    bool computerTurn() const;
    // Stops a move under way: both timers, so nothing of it goes on.
    void stopMove();
    // The board's "&Zálog" and "&Adás-Vétel": the mortgage and trade windows,
    // then the cash labels and the focus back on the roll button.
    void cmd_Zalog_Click();
    void cmd_advet_Click();
    // The roll button takes the keyboard's focus when it is enabled, as after
    // a window that moves money.
    void focusRoll() override;
    // Saved games: "&Mentés" (F3) and "&Betöltés" (F4).
    void mnu_ment_Click();
    void mnu_betolt_Click();
    // The property table editor behind the hidden "&Adatbázis".
    void mnu_adatbazis_Click();
    // The help window: "&Leírás" (F1), also F1 in the street card.
    void mnu_HelpLeiras_Click();
    // "&Névjegy": the game's name, version, licence and where its files are.
    void mnu_Nevjegy_Click();
    // Where the program keeps its settings, as "Névjegy" names it; set by
    // whoever put the game together.
    QString settingsFile;
    // "&Teljes képernyő" (F11): the board over the whole screen, and back to
    // the size and place it had; kept with them, as the player left it.
    void mnu_TeljesKepernyo_Click();
    bool fullScreenOn() const;
    void setFullScreenOn(bool on);
    // "N&yelv": the language the game speaks from its next start. The board
    // is told the language in use; the one the player chose here (empty
    // while he chose none, and the game follows the desktop) is kept.
    void showLanguage(const QString& inUse, const QString& chosen);
    QString chosenLanguage() const { return m_chosenLanguage; }
    // The game's story: "&Napló" (F6) shows or hides the log beside the
    // board, "S&tatisztika" (F7) opens the chart of the players' wealth.
    void mnu_Naplo_Click();
    void mnu_Statisztika_Click();
    NaploPanel* naploPanel() const { return m_naplo.get(); }
    // Tells the player, in the log and for a few seconds in the status line,
    // what the board has just done.
    void note(const QString& text);
    GameStory& story() { return m_story; }
    // The speed panel: "&Sebesség" shows it, "&Elrejt" hides it; a slider
    // writes its value while it moves.
    void mnu_set_sebesseg_Click();
    void Slider1_Scroll();
    void Slider2_Scroll();
    void Command2_Click();
    // Information on the board: a field's and a token's hover text, a click
    // on a street (its card for information) and on a token (its player).
    void telek_mezo_MouseMove(int index);
    void telek_mezo_Click(int index);
    void Player_MouseMove(int player);
    void Player_Click(int player);
    // The window sees every key before the focused control; true when the key
    // was the game's.
    bool Form_KeyDown(int key);
    // Enter on a name of the player list: that player's information. False
    // for any other control.
    bool boardKey(QWidget* widget);

    // The street card, kept from one opening to the next and filled afresh
    // at each (for a landing, or for information on a street); the railway
    // and utility cards, and the mortgage and trade windows, the same way.
    frm_Telek& streetInformation(int fieldNo);
    frm_Zalog& mortgageWindow();
    frm_AdVet& tradeWindow();
    // The card of the property a landing ended on, opened for that landing.
    QDialog& propertyCard(const PropertyVisit& visit) override;

    QColor fieldColor(int fieldNo) const override;
    void setFieldColor(int fieldNo, const QColor& color) override;
    // Every token where the game puts it, shown as the game says; the board
    // places them so whenever its scale changes.
    void placeTokens();
    // A window opened from the board stops the timers until it closes.
    void pauseMove(bool paused);
    QString dicePath(int face) const;
    // A die's face, read from its file at most once per press of the roll
    // button (a face missing then is skipped, as any missing picture).
    const PictureBox::Picture& diceFace(int face);

signals:
    // The player ends the program ("&Kilép").
    void leaving();
    // The player leaves the game joined over the network ("&Kilép" of its
    // board).
    void leavingJoinedGame();
    // The player wants to join a game hosted elsewhere.
    void joinRequested(const zv::JoinRequest& request);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the game reports, drawn.
    void gameEvent(const Game& game, const GameEvent& event) override;

    void showDisplay();
    // A field's owner mark as the display has it.
    void showOwnerMark(int fieldNo);
    void syncTimers();
    // Starts or stops the computer player's pause as the game stands.
    void scheduleComputer();
    template <typename Card>
    QDialog& openCard(std::unique_ptr<Card>& card, const PropertyVisit& visit) {
        if (!card) card = std::make_unique<Card>(*this);
        card->open(visit);
        return *card;
    }
    void buildBoard(BoardSurface* surface);
    void buildCentre(BoardSurface* surface);
    void buildMenus();
    // Built by the subsystems that own them.
    void buildSpeedPanel(QWidget* surface);
    void buildComputerSettings();
    void wireBoardInformation();
    void buildEditorAccess();
    FieldWidget* fieldWidget(int fieldNo) const;
    // Every control of the board as built at its own size, then placed and
    // lettered again at the board's scale whenever the window's size changes.
    void captureLayout();
    void rescale();
    void scaleMenus(double f);
    // Runs out when a resize has rested: the board drawn sharp at its size.
    QTimer m_resizeRest;
    std::optional<QFont> m_menuFont; // the menus' letters as built
    // A window opened over the board grows with it: its controls, texts and
    // size by the board's scale, its place kept relative to the board.
    void scaleWindow(QWidget* window);
    // A remembered size and place brought within the screen they land on.
    QRect withinScreen(const QRect& wanted) const;

    Game& m_game;
    const GameState& m_state;
    GameStory& m_story;
    Platform& m_platform;
    std::unique_ptr<NaploPanel> m_naplo;
    QTimer m_noteTimer; // clears the status line
    int m_paused = 0;   // windows open over a move
    // The property cards, built once and opened again and again.
    std::unique_ptr<frm_Telek> m_streetCard;
    std::unique_ptr<frm_vasut> m_railwayCard;
    std::unique_ptr<frm_elektro> m_utilityCard;
    std::array<std::optional<PictureBox::Picture>, 6> m_diceFaces;
    // The faces the dice's drawings show (where their pictures are not).
    std::array<int, 2> m_dieDrawn{};
    static Drawing dieDrawing(int face);
    void showDie(PictureBox& die, int& drawn, int face);
    std::unique_ptr<frm_Zalog> m_mortgageWindow;
    std::unique_ptr<frm_AdVet> m_tradeWindow;
    PlayName* m_playName = nullptr;
    GameHosting* m_hosting = nullptr;
    int m_joinedSeat = -1;  // -1: the game is this board's own
    JoinRequest m_lastJoin; // what was typed to join last time
    // "Új játék"'s question; true, and the table of a new game made ready,
    // when the answer was Yes.
    bool beginNewGame();
    // The names dialog for a game here or one hosted on the network.
    void openNames(int players, bool network);
    // The record the property table editor showed last, for its next opening.
    int m_editorRecord = 0;
    bool m_exiting = false;
    void chooseLanguage(const QString& code);
    QString m_languageInUse;
    QString m_chosenLanguage;
    // The window's centre, and the board on it.
    QWidget* m_stage = nullptr;
    BoardSurface* m_surface = nullptr;
    double m_scale = 1.0;
    struct Placed {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont = false;
    };
    std::vector<Placed> m_placed;
    struct ScaledWindow {
        std::vector<Placed> placed;
        double scale = 1.0;
    };
    std::map<QObject*, ScaledWindow> m_windows;
    static Placed asBuilt(QWidget* widget, bool ownFont = false);
};

} // namespace zv
