// Saving and loading a game from the board's menu: "&Mentés" (F3) opens the
// save dialog and writes the chosen slot's files, "&Betöltés" (F4) opens the
// load dialog and puts the chosen slot's game on the board. A save that
// fails leaves every saved game and the running game as they were; a slot
// that cannot be loaded leaves the board as it was.

#include "engine/board.h"
#include "engine/money.h"
#include "engine/save_store.h"
#include "platform/platform.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace zv {
namespace {

const QString SaveTitle = QStringLiteral(" Mentés ");
const QString LoadTitle = QStringLiteral(" Betöltés ");

QString fileWithArticle(const QString& file) {
    return article(file, true) + QLatin1Char(' ') + file;
}

// The record keeps no steps still to walk, and the timers would walk on
// under the dialog: a save or load waits until the token stands.
bool moveUnderWay(Tabla& board, const QString& title) {
    if (!board.Timer1.isActive() && !board.lepes_timer.isActive()) return false;
    board.platform().messageBox(&board, title,
                                QStringLiteral("A bábu még úton van.\n"
                                               "Várd meg, amíg a lépés véget ér."),
                                Buttons::Ok, Icon::Exclamation);
    return true;
}

// Set up and named: the players menu is closed to a game that runs (or is
// over), and the game has its table.
bool gameToSave(Tabla& board) {
    const GameState& s = board.state();
    return s.PlayerCount >= 2 && s.PlayerCount <= MaxPlayers && !s.TelekPath.trimmed().isEmpty() &&
           !board.mnu_player_num->menuAction()->isEnabled();
}

void tellDirectoryUnreadable(Tabla& board, const QString& title) {
    board.platform().messageBox(&board, title,
                                fileWithArticle(SlotDirectory) +
                                    QStringLiteral(" fájl, amely a játszmák nevét őrzi, "
                                                   "nem olvasható.\n\n"
                                                   "A játék változatlanul megy tovább."),
                                Buttons::Ok, Icon::Exclamation);
}

QString troubleText(FileTrouble trouble, const QString& file) {
    const QString name = fileWithArticle(file);
    switch (trouble) {
    case FileTrouble::Missing:
        return name + QStringLiteral(" fájl hiányzik.");
    case FileTrouble::Unreadable:
        return name + QStringLiteral(" fájl nem olvasható.");
    case FileTrouble::Short:
        return name + QStringLiteral(" fájl sérült: rövidebb egy mentésnél.");
    case FileTrouble::Unwritable:
        return name + QStringLiteral(" fájlba nem sikerült írni.");
    case FileTrouble::None:
        break;
    }
    return {};
}

QString faultText(SavedGameFault fault, std::int16_t playerCount) {
    switch (fault) {
    case SavedGameFault::PlayerCount:
        return playerCount == 0 ? QStringLiteral("nincs benne elkezdett játék.")
                                : QStringLiteral("a játékosok száma hibás.");
    case SavedGameFault::CurrentPlayer:
        return QStringLiteral("a soron következő játékos száma hibás.");
    case SavedGameFault::Position:
        return QStringLiteral("egy bábu helye hibás.");
    case SavedGameFault::NobodyInGame:
        return QStringLiteral("egyetlen játékos sincs benne játékban.");
    case SavedGameFault::None:
        break;
    }
    return {};
}

void tellSaveFailed(Tabla& board, int k, const SaveOutcome& outcome) {
    const QString ending =
        outcome.restored
            ? QStringLiteral("Az elmentett játszmák változatlanok, a játék ugyanott megy tovább.")
            : slotWithArticle(k, true) +
                  QStringLiteral(" mentése emiatt hiányos lehet; a játék ugyanott megy tovább.");
    board.platform().messageBox(
        &board, SaveTitle,
        QStringLiteral("A játékot nem sikerült elmenteni ") +
            slotWithArticle(k, false, QStringLiteral("játszmába")) + QStringLiteral(":\n") +
            troubleText(outcome.trouble, outcome.file) + QStringLiteral("\n\n") + ending,
        Buttons::Ok, Icon::Exclamation);
}

void tellLoadFailed(Tabla& board, int k, const LoadedGame& game) {
    const QString why = game.trouble != FileTrouble::None
                            ? troubleText(game.trouble, game.file)
                            : fileWithArticle(game.file) + QStringLiteral(" fájl sérült: ") +
                                  faultText(game.fault, game.record.PlayerCount);
    board.platform().messageBox(&board, LoadTitle,
                                slotWithArticle(k, true, QStringLiteral("játszmát")) +
                                    QStringLiteral(" nem sikerült betölteni:\n") + why +
                                    QStringLiteral("\n\nA tábla úgy marad, ahogy volt."),
                                Buttons::Ok, Icon::Exclamation);
}

SaveGameRecord recordFromBoard(Tabla& board) {
    const GameState& s = board.state();
    SaveGameRecord r;
    r.CurrentPlayer = s.CurrentPlayer;
    r.DoubleRolled = s.DoubleRolled;
    r.DoubleCount = s.DoubleCount;
    r.PlayerCount = s.PlayerCount;
    for (int p = 1; p <= MaxPlayers; ++p) {
        r.PlayerActive[p] = s.PlayerActive[p];
        r.PlayerPos[p] = s.PlayerPos[p];
        r.PlayerFreeCards[p] = s.PlayerFreeCards[p];
        r.PlayerInJail[p] = s.PlayerInJail[p];
        r.PlayerJailRounds[p] = s.PlayerJailRounds[p];
        r.TokenTop[p] = s.TokenTop[p];
        r.TokenLeft[p] = s.TokenLeft[p];
        r.PlayerName[p] = s.PlayerName[p];
        r.PlayerCash[p] = s.PlayerCash[p];
        r.PlayerJailVisits[p] = s.PlayerJailVisits[p];
    }
    r.TelekNeve = board.lb_TelekNeve->text();
    r.Vagyon = board.lb_Vagyon->text();
    r.PlayNeve = board.lb_PlayNeve->text();
    r.AktPlayer = board.lb_akt_player[0]->text();
    return r;
}

// The status colour of the field whose status name the label shows; the
// record keeps the text only.
QColor statusColorOf(const QString& text) {
    const QString name = text.trimmed();
    for (int f = 0; f < FieldCount; ++f)
        if (!name.isEmpty() && statusName(f) == name) return QColor::fromRgb(field(f).statusColor);
    return Qt::black;
}

void applySavedGame(Tabla& board, int k, const LoadedGame& game) {
    GameState& s = board.state();
    const SaveGameRecord& r = game.record;
    // A game being set up gives way to the loaded one.
    if (PlayName* names = board.playName()) names->close();

    board.mnu_player_num->menuAction()->setEnabled(false);
    board.cmd_Zalog->setEnabled(true);
    board.cmd_advet->setEnabled(true);
    s.DoubleRolled = r.DoubleRolled;
    s.DoubleCount = r.DoubleCount;
    s.CurrentPlayer = r.CurrentPlayer;
    s.PlayerCount = r.PlayerCount;
    int inGame = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
        s.PlayerName[p] = r.PlayerName[p];
        s.PlayerCash[p] = r.PlayerCash[p];
        s.PlayerJailRounds[p] = r.PlayerJailRounds[p];
        s.PlayerJailVisits[p] = r.PlayerJailVisits[p];
        s.PlayerActive[p] = r.PlayerActive[p];
        s.PlayerInJail[p] = r.PlayerInJail[p];
        s.PlayerPos[p] = r.PlayerPos[p];
        s.PlayerFreeCards[p] = r.PlayerFreeCards[p];
        board.showToken(p, isTrue(r.PlayerActive[p]));
        board.placeToken(p, r.TokenLeft[p], r.TokenTop[p]);
        if (isTrue(r.PlayerActive[p])) ++inGame;
    }

    // The status area in the game's order; the number's change handler reads
    // the loaded players.
    board.lb_PlayNeve->setText(r.PlayNeve);
    board.setAktPlayer(0, r.AktPlayer);
    board.setAktPlayer(1, QString::number(s.DoubleCount));
    board.lb_TelekNeve->setText(r.TelekNeve);
    setTextColor(board.lb_TelekNeve, statusColorOf(r.TelekNeve));
    board.lb_Vagyon->setText(r.Vagyon);
    // The handler writes the name from the number; before a game's first
    // roll no number is shown yet, and the name shown was saved as it was.
    board.lb_PlayNeve->setText(r.PlayNeve);

    for (int p = 1; p <= MaxPlayers; ++p) {
        const bool listed = p <= s.PlayerCount;
        board.lb_vagyon[p][0]->setText(s.PlayerName[p].trimmed());
        board.lb_vagyon[p][1]->setText(FormatCash(s.PlayerCash[p]));
        board.lb_vagyon[p][0]->setVisible(listed);
        board.lb_vagyon[p][1]->setVisible(listed);
    }

    // A game saved after it was over stays over.
    board.Command1->setEnabled(inGame >= 2);
    if (board.Command1->isEnabled()) board.Command1->setFocus();

    s.TelekPath = WorkingTable;
    s.SaveSlot = static_cast<std::int16_t>(k + 1);
    // Marks of the game that was on the board do not outlive it.
    board.clearOwnerMarks();
    for (std::size_t i = 0; i < game.table.size(); ++i) {
        const int owner = game.table[i].Owner;
        board.setOwnerMark(static_cast<int>(i) + 1, owner >= 1 && owner <= MaxPlayers ? owner : 0);
    }
}

} // namespace

void Tabla::mnu_ment_Click() {
    if (moveUnderWay(*this, SaveTitle)) return;
    if (!gameToSave(*this)) {
        m_platform.messageBox(this, SaveTitle,
                              QStringLiteral("Nincs mit elmenteni:\nmég nem indult el játék."),
                              Buttons::Ok, Icon::Exclamation);
        return;
    }
    const auto saved = readSaveSlots();
    if (!saved) {
        tellDirectoryUnreadable(*this, SaveTitle);
        return;
    }
    frm_FileMent dialog(*this, *saved);
    m_platform.runModal(dialog);
    if (dialog.SavePlayPath.isEmpty()) return;

    const int k = dialog.SaveRow;
    SaveSlotRecord directory = dialog.slotRecord();
    directory.slot[k] = {dialog.SaveName, savePlayPath(k), m_platform.clockText()};
    const SaveOutcome outcome = storeSavedGame(
        k, m_state.TelekPath, encodeSaveGame(recordFromBoard(*this)), encodeSaveSlots(directory));
    if (!outcome.ok()) {
        tellSaveFailed(*this, k, outcome);
        return;
    }
    // From here on the game is played in a copy; the slot keeps what was saved.
    m_state.TelekPath = outcome.playOn;
    if (Command1->isEnabled()) Command1->setFocus();
}

void Tabla::mnu_betolt_Click() {
    if (moveUnderWay(*this, LoadTitle)) return;
    const auto saved = readSaveSlots();
    if (!saved) {
        tellDirectoryUnreadable(*this, LoadTitle);
        return;
    }
    frm_FileBetolt dialog(*this, *saved);
    m_platform.runModal(dialog);
    if (dialog.LoadPlayPath.isEmpty()) return;

    const int k = dialog.LoadRow;
    LoadedGame game = readSavedGame(k);
    if (game.ok() && !startWorkingTable(game.tableBytes)) {
        game.trouble = FileTrouble::Unwritable;
        game.file = WorkingTable;
    }
    if (!game.ok()) {
        tellLoadFailed(*this, k, game);
        return;
    }
    applySavedGame(*this, k, game);
    if (static_cast<int>(game.table.size()) < TelekRecordCount)
        tellTableIncomplete(m_platform, this, saveTabPath(k), static_cast<int>(game.table.size()),
                            true);
}

} // namespace zv
