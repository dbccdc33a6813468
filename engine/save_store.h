#pragma once
// Writing and reading a slot's saved game so that no saved game is ever
// lost: the three files of a save are all written under temporary names
// before any of them takes the place of the slot's files, and a save that
// fails half-way puts back what it had replaced.

#include "engine/save_files.h"
#include "engine/telek_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace zv {

// The largest property table a save copies; a real one is 2535 bytes.
constexpr qint64 SavedTableLimit = 1 << 20;

// After a save or a load the game plays on in a copy of its own, so that
// a slot's files change only when the player saves into that slot.
inline const QString WorkingTable = QStringLiteral("JatekTab.dat");

enum class FileTrouble {
    None,
    Missing,    // the file is not there
    Unreadable, // there, but not an ordinary file that can be read whole
    Short,      // shorter than one record
    Unwritable, // could not be written (or renamed into place)
    DiskFull,   // could not be written: the disk (or the user's quota) is full
    InTheWay,   // a folder, a pipe or the like stands at a name the game writes
    Linked,     // a table the game would play on is a link (fileio::isLink)
    CutShort,   // the table in use has lost records since the game began on it
};

// Why a saved game's story was not read (the game then goes on with an
// empty one).
enum class StoryTrouble {
    None,
    Unreadable, // not an ordinary file that can be read
    TooLarge,   // longer than StoryFileLimit
    NotAStory,  // not a story the game wrote
};

struct SaveOutcome {
    FileTrouble trouble = FileTrouble::None;
    QString file;         // the file it is about
    bool restored = true; // what the save had replaced is back as it was
    // After a save: the table the game plays on from now on.
    QString playOn;
    bool ok() const { return trouble == FileTrouble::None; }
};

// Saves into slot k: a copy of the table in use becomes the slot's table
// (not written when it is the slot's table already: the table in use is
// never written here), `player` its SavePlayK.dat and `directory`
// "SFile.dat", and `story` SaveNaploK.txt. They are staged beside their
// files (SaveTabK.new, SavePlayK.new, SaveNaploK.new, SFile.new), each
// created anew whatever stood at its name, flushed to the disk, and
// committed by the journal SaveK.jrn before they are renamed into place:
// killed at any moment, the slot is wholly the old save or wholly the new
// one once finishInterruptedSaves has run. On success
// every one of the files is the new one, and the game plays on in the
// working table (`playOn`; the table in use when
// the working table could not be written or is a link, which loses nothing
// saved); on failure each is as it was before (see `restored` for the rare
// case where putting one back failed too), no staged file is left behind,
// and `file` names the file that failed, or what stood in the way.
SaveOutcome storeSavedGame(int k, const QString& tableInUse, const QByteArray& player,
                           const QByteArray& directory, const QByteArray& story = {});

// Frees slot k: "SFile.dat" is replaced by `directory` (which has the
// slot's entry blanked), then SavePlayK.dat is deleted. The slot's table
// stays where it is. Unwritable names "SFile.dat" when the slot is still
// in use, SavePlayK.dat when only the deletion failed.
SaveOutcome deleteSavedGame(int k, const QByteArray& directory);

// A saved game read back from slot k: its record mended to what the board
// can cope with, and the slot's table.
struct LoadedGame {
    FileTrouble trouble = FileTrouble::None;
    SavedGameFault fault = SavedGameFault::None;
    QString file; // the file a trouble or fault is about
    SaveGameRecord record;
    std::vector<TelekRecord> table;                 // at most 39 records
    QByteArray tableBytes;                          // the slot's table as it is on disk
    QByteArray story;                               // SaveNaploK.txt; empty when the slot has none
    StoryTrouble storyTrouble = StoryTrouble::None; // the slot's story, if any, was not read
    bool ok() const { return trouble == FileTrouble::None && fault == SavedGameFault::None; }
};

LoadedGame readSavedGame(int k);

// A save cut short by a crash or a power cut is finished (its journal says
// it was committed) or forgotten (it was not), and what it left in the
// folder removed: the staged and temporary names of this game's saves
// (SaveTabK.new, SavePlayK.new, SaveNaploK.new, SFile.new, and the hidden
// ".NAME.XXXXXX" of a replacement), whatever stands there, a link or a
// folder included, but a staged file a committed save still waits for. A
// journal is followed only when it is an ordinary file. Run at every
// start, save, load and deletion. Returns the names it could not deal
// with, each once: a folder with something in it at one of those names, a
// committed save whose renames something stands in the way of (that file
// is named). Empty when all is done.
QStringList finishInterruptedSaves();

// Puts a loaded game's table where the game plays on it: the working
// table, replaced whole. Linked when the working table is a link (it is
// left as it is), Unwritable when it could not be written.
FileTrouble startWorkingTable(const QByteArray& tableBytes);

} // namespace zv
