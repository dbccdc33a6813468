#include "engine/save_store.h"

#include "engine/file_io.h"
#include "engine/game_story.h"
#include "engine/record_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace zv {
namespace {

// The whole of an ordinary file of at most `limit` bytes.
std::optional<QByteArray> wholeFile(const QString& path, qint64 limit) {
    const qint64 length = fileio::size(path);
    if (length < 0 || length > limit) return std::nullopt;
    auto bytes = fileio::read(path, 0, length);
    if (!bytes || bytes->size() != length) return std::nullopt;
    return bytes;
}

SaveOutcome trouble(FileTrouble what, const QString& file, bool restored = true) {
    return {what, file, restored, {}};
}

// Why the write that just failed failed, as far as the players can act on
// it: room on the disk, or anything else.
FileTrouble notWritten() {
    return fileio::diskWasFull() ? FileTrouble::DiskFull : FileTrouble::Unwritable;
}

// Something at the name that no file can be renamed over or written to:
// a folder, a pipe, a device (a link is replaced like a file).
bool inTheWay(const QString& path) {
    const fileio::Entry entry = fileio::entryAt(path);
    return entry == fileio::Entry::Folder || entry == fileio::Entry::Other;
}

// One of the files a save writes.
struct Target {
    QString path;   // the slot's file
    QString staged; // where the new one waits
    QByteArray bytes;
    bool existed = false;
    QByteArray old; // what a reader reads of it, to put back
};

// What a reader ever reads of each of the slot's files: a hand-edited file
// longer than that means no more than its first bytes.
qint64 meaningfulLength(const QString& path) {
    if (path == SlotDirectory) return SaveSlotRecordLength;
    if (path.startsWith(QLatin1String("SavePlay"))) return SaveGameRecordLength;
    if (path.startsWith(QLatin1String("SaveNaplo"))) return StoryFileLimit;
    return qint64(TelekRecordCount) * TelekRecordLength;
}

QString journalPath(int k) {
    return QStringLiteral("Save%1.jrn").arg(k);
}

// The staged name of a slot's file: beside it, ".new" for ".dat".
QString stagedPath(const QString& path) {
    QString staged = path;
    staged.chop(4);
    return staged + QStringLiteral(".new");
}

// The files a save of slot k may write, as a journal may name them: never
// anything else, whatever a damaged journal says.
bool slotFile(int k, const QString& path) {
    return path == saveTabPath(k) || path == savePlayPath(k) || path == saveStoryPath(k) ||
           path == SlotDirectory;
}

// A save's staged files are always made anew as ordinary files of one
// name: anything else at a staged name (a link, a folder, a second name of
// a file elsewhere) is not the game's, and is never renamed into a slot.
bool staged(const QString& path) {
    return fileio::entryAt(path) == fileio::Entry::File && !fileio::isLink(path);
}

// Carries out a committed save's renames; the journal goes once all are
// done. What stands in the way of a rename is added to `stuck` and its
// staged file to `awaited`, and the journal stays for the next try.
void rollForward(int k, QStringList& stuck, QStringList& awaited) {
    const QString journal = journalPath(k);
    // The game writes its journals as ordinary files; anything else at the
    // name is no journal, and nothing it names (or links to) is followed.
    if (fileio::entryAt(journal) != fileio::Entry::File) {
        if (!fileio::clear(journal)) stuck << journal;
        return;
    }
    const auto lines = fileio::read(journal, 0, 4096);
    if (!lines) {
        // Which staged files it waits for cannot be told: the slot's stay.
        stuck << journal;
        for (const QString& path :
             {saveTabPath(k), savePlayPath(k), saveStoryPath(k), SlotDirectory})
            awaited << stagedPath(path);
        return;
    }
    bool done = true;
    for (const QByteArray& line : lines->split('\n')) {
        const QString path = QString::fromLatin1(line.trimmed());
        if (path.isEmpty() || !slotFile(k, path)) continue;
        const QString from = stagedPath(path);
        if (!staged(from) || fileio::rename(from, path)) continue;
        stuck << path;
        awaited << from;
        done = false;
    }
    if (!done) return;
    if (!fileio::remove(journal)) stuck << journal;
    fileio::syncFolder(QString());
}

// A name this version's saves may leave behind: a staged file, or the
// hidden temporary file of a replacement (or of the game folder's seeding
// and write probe) cut short.
bool leftover(const QString& name) {
    static const QRegularExpression names(QStringLiteral(
        R"(^(Save(Tab|Play|Naplo)\d\.new|SFile\.new|)"
        R"(\.(Save(Tab|Play)\d\.dat|SaveNaplo\d\.txt|SFile\.dat|JatekTab\.dat|Save\d\.jrn)\.[A-Za-z0-9]{6}|)"
        R"(\.(seed|probe)-[A-Za-z0-9]{6})$)"));
    return names.match(name).hasMatch();
}

} // namespace

QStringList finishInterruptedSaves() {
    QStringList stuck;
    QStringList awaited;
    // A journal on the disk is a committed save: its renames are done.
    for (int k = 0; k < SlotCount; ++k)
        if (fileio::exists(journalPath(k))) rollForward(k, stuck, awaited);
    // Whatever else a save left was not committed: its staged files, and
    // the temporary files of a replacement cut short. A folder is removed
    // only when empty: what a player keeps in it is not the game's.
    const QStringList names =
        QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!leftover(name) || (awaited.contains(name) && staged(name))) continue;
        if (!fileio::clear(name)) stuck << name;
    }
    stuck.removeDuplicates();
    return stuck;
}

SaveOutcome storeSavedGame(int k, const QString& tableInUse, const QByteArray& player,
                           const QByteArray& directory, const QByteArray& story) {
    finishInterruptedSaves();
    const QString inUse = tableInUse.trimmed();
    const QString slotTable = saveTabPath(k);
    std::vector<Target> targets;

    // The table in use, as it stands now. When it is the slot's own table
    // it stays as it is: it already holds the game.
    if (inUse.isEmpty()) return trouble(FileTrouble::Missing, NewGameTable);
    if (!fileio::exists(inUse)) return trouble(FileTrouble::Missing, inUse);
    const auto table = wholeFile(inUse, SavedTableLimit);
    if (!table) return trouble(FileTrouble::Unreadable, inUse);
    if (inUse != slotTable)
        targets.push_back({slotTable, stagedPath(slotTable), *table, false, {}});
    targets.push_back({savePlayPath(k), stagedPath(savePlayPath(k)), player, false, {}});
    targets.push_back({saveStoryPath(k), stagedPath(saveStoryPath(k)), story, false, {}});
    targets.push_back({SlotDirectory, stagedPath(SlotDirectory), directory, false, {}});

    // What the slot's files mean now, to put back should the save fail
    // half-way: a file that cannot be read could not be put back, so the
    // save does not go on. A file the player has made read-only is not
    // replaced. A link is read through, and replaced itself.
    for (Target& t : targets) {
        t.existed = fileio::exists(t.path);
        if (!t.existed) continue;
        if (inTheWay(t.path)) return trouble(FileTrouble::InTheWay, t.path);
        const bool link = fileio::entryAt(t.path) == fileio::Entry::Link;
        if (!link && !QFileInfo(t.path).isWritable())
            return trouble(FileTrouble::Unwritable, t.path);
        const auto old = fileio::read(t.path, 0, meaningfulLength(t.path));
        if (!old) return trouble(link ? FileTrouble::InTheWay : FileTrouble::Unreadable, t.path);
        t.old = *old;
    }

    // 1. Every new file is written and flushed in full under its staged
    // name before anything else happens.
    const auto removeStaged = [&] {
        for (const Target& t : targets)
            fileio::remove(t.staged);
    };
    for (const Target& t : targets) {
        if (!fileio::writeWhole(t.staged, t.bytes)) {
            const FileTrouble why = notWritten();
            // A folder at the staged name is what the player must clear.
            const bool blocked = fileio::exists(t.staged) && !staged(t.staged);
            removeStaged();
            return blocked ? trouble(FileTrouble::InTheWay, t.staged) : trouble(why, t.path);
        }
    }

    // 2. The commit: once the journal naming the renames is on the disk,
    // the save has happened; a crash from here on is finished at the next
    // start or save, a crash before it is as if there had been no save.
    QByteArray journal;
    for (const Target& t : targets)
        journal += t.path.toLatin1() + '\n';
    if (!fileio::replace(journalPath(k), journal)) {
        const FileTrouble why = notWritten();
        removeStaged();
        return trouble(inTheWay(journalPath(k)) ? FileTrouble::InTheWay : why, journalPath(k));
    }

    // 3. Each staged file is renamed over the old one, the directory last:
    // until it names the game, a free slot stays free.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (fileio::rename(targets[i].staged, targets[i].path)) continue;
        const FileTrouble why = notWritten();
        // A rename failed while the game runs: what was replaced is put
        // back, and the save did not happen.
        bool restored = true;
        for (std::size_t j = 0; j < i; ++j) {
            const Target& t = targets[j];
            restored =
                (t.existed ? fileio::replace(t.path, t.old) : fileio::remove(t.path)) && restored;
        }
        removeStaged();
        restored = fileio::remove(journalPath(k)) && restored;
        return trouble(inTheWay(targets[i].path) ? FileTrouble::InTheWay : why, targets[i].path,
                       restored);
    }
    fileio::remove(journalPath(k));
    fileio::syncFolder(QString());

    // The slot holds the game now; play goes on in a copy, never in the
    // slot's own files.
    SaveOutcome saved;
    saved.playOn = inUse == WorkingTable || startWorkingTable(*table) == FileTrouble::None
                       ? WorkingTable
                       : inUse;
    return saved;
}

FileTrouble startWorkingTable(const QByteArray& tableBytes) {
    // A link the player put there stays his: the game neither writes
    // through it nor replaces it.
    if (fileio::isLink(WorkingTable)) return FileTrouble::Linked;
    return fileio::replace(WorkingTable, tableBytes) ? FileTrouble::None : notWritten();
}

SaveOutcome deleteSavedGame(int k, const QByteArray& directory) {
    finishInterruptedSaves();
    // The directory first: once it no longer names the game the slot is
    // free, whatever becomes of the file.
    if (!fileio::replace(SlotDirectory, directory)) return trouble(notWritten(), SlotDirectory);
    if (!fileio::remove(savePlayPath(k))) return trouble(FileTrouble::Unwritable, savePlayPath(k));
    // The story of a deleted game is not read again; a failure to remove it
    // costs nothing.
    fileio::remove(saveStoryPath(k));
    return {};
}

LoadedGame readSavedGame(int k) {
    finishInterruptedSaves();
    LoadedGame game;
    const QString play = savePlayPath(k);
    const QString table = saveTabPath(k);
    game.file = play;
    if (!fileio::exists(play)) {
        game.trouble = FileTrouble::Missing;
        return game;
    }
    const auto bytes = RecordFile::read(play, SaveGameRecordLength, 1);
    if (!bytes) {
        game.trouble = FileTrouble::Unreadable;
        return game;
    }
    if (bytes->size() < SaveGameRecordLength) {
        game.trouble = FileTrouble::Short;
        return game;
    }
    game.file = table;
    if (!fileio::exists(table)) {
        game.trouble = FileTrouble::Missing;
        return game;
    }
    if (fileio::size(table) < 0 || !TelekTable::readable(table)) {
        game.trouble = FileTrouble::Unreadable;
        return game;
    }
    const auto tableBytes = wholeFile(table, SavedTableLimit);
    if (!tableBytes) {
        game.trouble = FileTrouble::Unreadable;
        return game;
    }
    game.tableBytes = *tableBytes;
    // A slot saved without its story (by an earlier version) loads with an
    // empty one; a story that cannot be read does too, and says why.
    const QString story = saveStoryPath(k);
    if (fileio::exists(story)) {
        const qint64 length = fileio::size(story);
        const auto bytes = wholeFile(story, StoryFileLimit);
        game.story = bytes.value_or(QByteArray());
        if (!bytes)
            game.storyTrouble =
                length > StoryFileLimit ? StoryTrouble::TooLarge : StoryTrouble::Unreadable;
    }
    game.table = TelekTable::readAll(table);
    game.file = play;
    game.record = decodeSaveGame(*bytes);
    game.fault = mendSavedGame(game.record);
    return game;
}

} // namespace zv
