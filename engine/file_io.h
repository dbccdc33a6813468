#pragma once
// Every file the game reads or writes goes through here. Reading never needs
// write access and accepts only ordinary files, reading no more than asked
// for; every write is checked to its end; a file replaced as a whole is
// written beside itself under another name and renamed over the old one, so
// it is always the old file or the new one, never a torn mix.
//
// Tests can make any step fail (a full disk, a folder gone read-only) with a
// fault hook.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace zv::fileio {

// The steps of a file operation: Read is the whole of a reading, Open
// starts a writing.
enum class Op { Open, Read, Write, Sync, Close, Rename, Remove };

// Returns true to make the step `op` on `path` fail. The path is the one
// the game asked for (a temporary file is reported under its final name).
using FaultHook = std::function<bool(Op op, const QString& path)>;
void setFaultHook(FaultHook hook);

// Whether the last write that failed found the disk full (or the user's
// quota used up): the players are told so, as freeing room is what helps.
bool diskWasFull();

// Whether a file of that name exists, of whatever kind.
bool exists(const QString& path);

// What stands at a name, the name itself looked at: a link is not followed.
enum class Entry { None, File, Link, Folder, Other };
Entry entryAt(const QString& path);
// Whether writing the file in place would also change a file elsewhere: it
// is a symbolic link, or an ordinary file with another name besides this.
bool isLink(const QString& path);
// Removes whatever stands at a name without following it: a file, a link
// (never what it names), a pipe, an empty folder. True when nothing stands
// there afterwards.
bool clear(const QString& path);
// The length of an ordinary file, or -1 when there is none.
qint64 size(const QString& path);

// Up to `length` bytes from `offset` of an ordinary file (a link to one is
// read through). A missing file reads as empty; a file that cannot be
// opened for reading gives nothing, and so does anything that is not an
// ordinary file (a pipe, a device, a folder), which is never even opened:
// opening a pipe can wait for ever, opening a device can do things.
std::optional<QByteArray> read(const QString& path, qint64 offset, qint64 length);

// Writes `bytes` at `offset`, creating the file when it is missing and
// filling a gap before `offset` with zero bytes. On any failure the file
// keeps the length it had. A link is never written through (see isLink):
// the write fails.
bool writeAt(const QString& path, qint64 offset, const QByteArray& bytes);

// Replaces the whole file: the bytes go to a temporary file in the same
// folder, are flushed to the disk, the temporary file is renamed over
// `path` and the folder flushed too. A file the player has made read-only
// is not replaced; a link at `path` is replaced itself, what it names is
// never touched.
bool replace(const QString& path, const QByteArray& bytes);

// Writes a new file of that name, flushed to the disk: for a file no one
// reads until a later step names it (a save's staged files). Whatever stood
// at the name goes first (a link itself, never what it names) and the file
// is created afresh, never through a link. False when the name could not
// be cleared or the file not written.
bool writeWhole(const QString& path, const QByteArray& bytes);

// Creates the file with these bytes, flushed to the disk, only when no file
// of that name is there: it appears whole or not at all, and a file that is
// there already is never touched. False when it could not be written or a
// file is there.
bool create(const QString& path, const QByteArray& bytes);

// Flushes a folder's entries to the disk: what was renamed into it stays
// renamed after a power cut.
bool syncFolder(const QString& path);

// Copies an ordinary file of at most `limit` bytes by `replace`.
bool copy(const QString& from, const QString& to, qint64 limit);

// Renames in one step, replacing `to`, and flushes the folder.
bool rename(const QString& from, const QString& to);
// Deletes a file; a missing file is no error.
bool remove(const QString& path);

} // namespace zv::fileio
