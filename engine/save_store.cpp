#include "engine/save_store.h"

#include "engine/file_io.h"
#include "engine/record_file.h"

#include <QFileInfo>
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

// One of the files a save writes.
struct Target {
    QString path;   // the slot's file
    QString staged; // where the new one waits
    QByteArray bytes;
    bool existed = false;
    QByteArray old; // what it held, to put back
};

} // namespace

SaveOutcome storeSavedGame(int k, const QString& tableInUse, const QByteArray& player,
                           const QByteArray& directory) {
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
        targets.push_back({slotTable, QStringLiteral("temp.dat"), *table, false, {}});
    targets.push_back(
        {savePlayPath(k), QStringLiteral("SavePlay%1.tmp").arg(k), player, false, {}});
    targets.push_back({SlotDirectory, QStringLiteral("SFile.tmp"), directory, false, {}});

    // What the slot's files hold now: a file that cannot be read back could
    // not be put back either, so the save does not go on. A file the player
    // has made read-only is not replaced.
    for (Target& t : targets) {
        t.existed = fileio::exists(t.path);
        if (!t.existed) continue;
        if (!QFileInfo(t.path).isWritable()) return trouble(FileTrouble::Unwritable, t.path);
        const auto old = wholeFile(t.path, SavedTableLimit);
        if (!old) return trouble(FileTrouble::Unreadable, t.path);
        t.old = *old;
    }

    // Every new file is written and flushed in full before any of them
    // takes the place of an old one.
    const auto removeStaged = [&](std::size_t from) {
        for (std::size_t i = from; i < targets.size(); ++i)
            fileio::remove(targets[i].staged);
    };
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!fileio::replace(targets[i].staged, targets[i].bytes)) {
            removeStaged(0);
            return trouble(FileTrouble::Unwritable, targets[i].path);
        }
    }

    // Then each is renamed over the old one, the directory last: until it
    // names the game, a free slot stays free.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (fileio::rename(targets[i].staged, targets[i].path)) continue;
        bool restored = true;
        for (std::size_t j = 0; j < i; ++j) {
            const Target& t = targets[j];
            restored =
                (t.existed ? fileio::replace(t.path, t.old) : fileio::remove(t.path)) && restored;
        }
        removeStaged(i);
        return trouble(FileTrouble::Unwritable, targets[i].path, restored);
    }

    // The slot holds the game now; play goes on in a copy, never in the
    // slot's own files.
    SaveOutcome saved;
    saved.playOn =
        inUse == WorkingTable || fileio::replace(WorkingTable, *table) ? WorkingTable : inUse;
    return saved;
}

bool startWorkingTable(const QByteArray& tableBytes) {
    return fileio::replace(WorkingTable, tableBytes);
}

SaveOutcome deleteSavedGame(int k, const QByteArray& directory) {
    // The directory first: once it no longer names the game the slot is
    // free, whatever becomes of the file.
    if (!fileio::replace(SlotDirectory, directory))
        return trouble(FileTrouble::Unwritable, SlotDirectory);
    if (!fileio::remove(savePlayPath(k))) return trouble(FileTrouble::Unwritable, savePlayPath(k));
    return {};
}

LoadedGame readSavedGame(int k) {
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
    game.table = TelekTable::readAll(table);
    game.file = play;
    game.record = decodeSaveGame(*bytes);
    game.fault = mendSavedGame(game.record);
    return game;
}

} // namespace zv
