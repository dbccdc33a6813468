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

QString saveTitle() {
    return Tabla::tr(" Mentés ");
}

QString loadTitle() {
    return Tabla::tr(" Betöltés ");
}

QString fileWithArticle(const QString& file) {
    return grammar().articled(file, true);
}

// The record keeps no steps still to walk, and the timers would walk on
// under the dialog: a save or load waits until the token stands.
bool moveUnderWay(Tabla& board, const QString& title) {
    if (!board.game().moving()) return false;
    board.platform().messageBox(&board, title,
                                Tabla::tr("A bábu még úton van.\n"
                                          "Várd meg, amíg a lépés véget ér."),
                                Buttons::Ok, Icon::Exclamation);
    return true;
}

void tellDirectoryUnreadable(Tabla& board, const QString& title) {
    board.platform().messageBox(&board, title,
                                //: %1 is the file keeping the saved games' names, with its article.
                                Tabla::tr("%1 fájl, amely a játszmák nevét őrzi, "
                                          "nem olvasható.\n\n"
                                          "A játék változatlanul megy tovább.")
                                    .arg(fileWithArticle(SlotDirectory)),
                                Buttons::Ok, Icon::Exclamation);
}

QString troubleText(FileTrouble trouble, const QString& file) {
    const QString name = fileWithArticle(file);
    switch (trouble) {
    case FileTrouble::Missing:
        //: %1 is a file's name with its article.
        return Tabla::tr("%1 fájl hiányzik.").arg(name);
    case FileTrouble::Unreadable:
        //: %1 is a file's name with its article.
        return Tabla::tr("%1 fájl nem olvasható.").arg(name);
    case FileTrouble::Short:
        //: %1 is a file's name with its article.
        return Tabla::tr("%1 fájl sérült: rövidebb egy mentésnél.").arg(name);
    case FileTrouble::Unwritable:
        //: %1 is a file's name with its article.
        return Tabla::tr("%1 fájlba nem sikerült írni.").arg(name);
    case FileTrouble::DiskFull:
        return diskFullText(file);
    case FileTrouble::CutShort:
        return cutShortText(file);
    case FileTrouble::InTheWay:
        return inTheWayText(file);
    case FileTrouble::Linked:
        //: %1 says the file is a link.
        return Tabla::tr("%1 Töröld, és próbáld újra.").arg(linkedText(file));
    case FileTrouble::None:
        break;
    }
    return {};
}

QString faultText(SavedGameFault fault, std::int16_t playerCount) {
    switch (fault) {
    case SavedGameFault::PlayerCount:
        return playerCount == 0 ? Tabla::tr("nincs benne elkezdett játék.")
                                : Tabla::tr("a játékosok száma hibás.");
    case SavedGameFault::CurrentPlayer:
        return Tabla::tr("a soron következő játékos száma hibás.");
    case SavedGameFault::Position:
        return Tabla::tr("egy bábu helye hibás.");
    case SavedGameFault::NobodyInGame:
        return Tabla::tr("egyetlen játékos sincs benne játékban.");
    case SavedGameFault::None:
        break;
    }
    return {};
}

void tellSaveFailed(Tabla& board, int k, const SaveOutcome& outcome) {
    const QString ending =
        outcome.restored
            ? Tabla::tr("Az elmentett játszmák változatlanok, a játék ugyanott megy tovább.")
            //: %1 is the slot's ordinal with its article ("a 3.").
            : Tabla::tr("%1 játszma mentése emiatt hiányos lehet; a játék ugyanott megy tovább.")
                  .arg(slotOrdinal(k, true));
    //: %1 is the slot's ordinal with its article ("a 3."), %2 what went wrong, %3 what follows.
    board.platform().messageBox(
        &board, saveTitle(),
        Tabla::tr("A játékot nem sikerült elmenteni %1 játszmába:\n"
                  "%2\n\n%3")
            .arg(slotOrdinal(k, false), troubleText(outcome.trouble, outcome.file), ending),
        Buttons::Ok, Icon::Exclamation);
}

void tellLoadFailed(Tabla& board, int k, const LoadedGame& game) {
    const QString why =
        game.trouble != FileTrouble::None
            ? troubleText(game.trouble, game.file)
            //: %1 is a file's name with its article, %2 the fault.
            : Tabla::tr("%1 fájl sérült: %2")
                  .arg(fileWithArticle(game.file), faultText(game.fault, game.record.PlayerCount));
    //: %1 is the slot's ordinal with its article ("A 3."), %2 why.
    board.platform().messageBox(&board, loadTitle(),
                                Tabla::tr("%1 játszmát nem sikerült betölteni:\n%2\n\n"
                                          "A tábla úgy marad, ahogy volt.")
                                    .arg(slotOrdinal(k, true), why),
                                Buttons::Ok, Icon::Exclamation);
}

// The game goes on without the slot's story: the player is told why.
void tellStoryUnread(Tabla& board, int k, StoryTrouble trouble) {
    const QString file = saveStoryPath(k);
    QString why;
    switch (trouble) {
    case StoryTrouble::TooLarge:
        //: %1 is the story file's name, %2 its bound in megabytes.
        why = Tabla::tr("a %1 nagyobb %2 MB-nál").arg(file, QString::number(StoryFileLimit >> 20));
        break;
    case StoryTrouble::Unreadable:
        why = Tabla::tr("a %1 nem nyitható meg").arg(file);
        break;
    case StoryTrouble::NotAStory:
        why = Tabla::tr("a %1 nem a játék naplója").arg(file);
        break;
    case StoryTrouble::None:
        return;
    }
    board.platform().messageBox(&board, loadTitle(),
                                Tabla::tr("A napló nem olvasható: %1, a játék üres naplóval "
                                          "megy tovább.")
                                    .arg(why),
                                Buttons::Ok, Icon::Exclamation);
}

} // namespace

void Tabla::mnu_ment_Click() {
    if (moveUnderWay(*this, saveTitle()) || waitsElsewhere(saveTitle())) return;
    if (!m_game.canSave()) {
        m_platform.messageBox(this, saveTitle(),
                              tr("Nincs mit elmenteni:\nmég nem indult el játék."), Buttons::Ok,
                              Icon::Exclamation);
        return;
    }
    // A table cut short under the game is told before any slot is chosen:
    // a save would keep it as if whole.
    if (m_game.tableCutShort()) {
        m_platform.messageBox(this, saveTitle(),
                              //: %1 says the property table is cut short.
                              tr("%1\n\nEzt a játékot ezért nem lehet elmenteni; "
                                 "az elmentett játszmák változatlanok.")
                                  .arg(cutShortText(m_state.tablePath)),
                              Buttons::Ok, Icon::Exclamation);
        return;
    }
    const auto saved = readSaveSlots();
    if (!saved) {
        tellDirectoryUnreadable(*this, saveTitle());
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
    //: %1 is the slot's ordinal with its article ("a 3."), %2 the name the game is saved by.
    note(tr("Elmentve %1 helyre: „%2”.").arg(slotOrdinal(k, false), dialog.SaveName.trimmed()));
    if (Command1->isEnabled()) Command1->setFocus();
}

void Tabla::mnu_betolt_Click() {
    if (moveUnderWay(*this, loadTitle()) || waitsElsewhere(loadTitle())) return;
    const auto saved = readSaveSlots();
    if (!saved) {
        tellDirectoryUnreadable(*this, loadTitle());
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
