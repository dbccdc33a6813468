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
#include "windows/network/game_hosting.h"
#include "windows/network/network_hosting.h"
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
    return grammar().articled(file, true);
}

// The record keeps no steps still to walk, and the timers would walk on
// under the dialog: a save or load waits until the token stands.
bool moveUnderWay(Tabla& board, const QString& title) {
    if (!board.game().moving()) return false;
    board.platform().messageBox(&board, title,
                                QStringLiteral("A bábu még úton van.\n"
                                               "Várd meg, amíg a lépés véget ér."),
                                Buttons::Ok, Icon::Exclamation);
    return true;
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
    case FileTrouble::DiskFull:
        return diskFullText(file);
    case FileTrouble::CutShort:
        return cutShortText(file);
    case FileTrouble::InTheWay:
        return inTheWayText(file);
    case FileTrouble::Linked:
        return linkedText(file) + QStringLiteral(" Töröld, és próbáld újra.");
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

// The game goes on without the slot's story: the player is told why.
void tellStoryUnread(Tabla& board, int k, StoryTrouble trouble) {
    const QString file = saveStoryPath(k);
    QString why;
    switch (trouble) {
    case StoryTrouble::TooLarge:
        why = QStringLiteral("a %1 nagyobb %2 MB-nál").arg(file).arg(StoryFileLimit >> 20);
        break;
    case StoryTrouble::Unreadable:
        why = QStringLiteral("a %1 nem nyitható meg").arg(file);
        break;
    case StoryTrouble::NotAStory:
        why = QStringLiteral("a %1 nem a játék naplója").arg(file);
        break;
    case StoryTrouble::None:
        return;
    }
    board.platform().messageBox(&board, LoadTitle,
                                QStringLiteral("A napló nem olvasható: ") + why +
                                    QStringLiteral(", a játék üres naplóval megy tovább."),
                                Buttons::Ok, Icon::Exclamation);
}

} // namespace

void Tabla::mnu_ment_Click() {
    if (moveUnderWay(*this, SaveTitle) || waitsElsewhere(SaveTitle)) return;
    if (!m_game.canSave()) {
        m_platform.messageBox(this, SaveTitle,
                              QStringLiteral("Nincs mit elmenteni:\nmég nem indult el játék."),
                              Buttons::Ok, Icon::Exclamation);
        return;
    }
    // A table cut short under the game is told before any slot is chosen:
    // a save would keep it as if whole.
    if (m_game.tableCutShort()) {
        m_platform.messageBox(this, SaveTitle,
                              cutShortText(m_state.tablePath) +
                                  QStringLiteral("\n\nEzt a játékot ezért nem lehet elmenteni; "
                                                 "az elmentett játszmák változatlanok."),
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
    const SaveOutcome outcome = m_game.save(k, directory);
    if (!outcome.ok()) {
        tellSaveFailed(*this, k, outcome);
        return;
    }
    note(QStringLiteral("Elmentve ") + slotWithArticle(k, false, QStringLiteral("helyre")) +
         QStringLiteral(": „") + dialog.SaveName.trimmed() + QStringLiteral("”."));
    if (Command1->isEnabled()) Command1->setFocus();
}

void Tabla::mnu_betolt_Click() {
    if (moveUnderWay(*this, LoadTitle) || waitsElsewhere(LoadTitle)) return;
    const auto saved = readSaveSlots();
    if (!saved) {
        tellDirectoryUnreadable(*this, LoadTitle);
        return;
    }
    frm_FileBetolt dialog(*this, *saved);
    m_platform.runModal(dialog);
    if (dialog.Cancelled) m_game.forgetLoadedSlot();
    if (dialog.LoadPlayPath.isEmpty()) return;

    const int k = dialog.LoadRow;
    // A game hosted on the network ends only when its host says so.
    if (hosting() && !hosting()->stop(this)) return;
    if (m_hosting) m_hosting->end();
    // A game being set up gives way to the loaded one.
    const LoadedGame game = m_game.load(k);
    if (!game.ok()) {
        tellLoadFailed(*this, k, game);
        return;
    }
    if (m_playName) m_playName->close();
    if (Command1->isEnabled()) Command1->setFocus();
    tellStoryUnread(*this, k, game.storyTrouble);
    if (static_cast<int>(game.table.size()) < TelekRecordCount)
        tellTableIncomplete(m_platform, this, saveTabPath(k), static_cast<int>(game.table.size()),
                            true);
    // A network game's seats wait for their players again.
    for (int p = 1; p <= m_state.playerCount; ++p)
        if (m_state.players[p].active && m_state.players[p].seat == SeatNetwork) {
            if (m_hosting) m_hosting->hostLoaded(networkPort);
            break;
        }
}

} // namespace zv
