/*
 * Gives the game its property table either from disk or from memory. FileStore keeps no records:
 * each call goes to TelekTable with the path the game state holds at that moment, so the state
 * must outlive the store. MemoryStore works on its own vector.
 */
#include "engine/property_store.h"

#include "engine/file_io.h"
#include "engine/game_state.h"

namespace zv {

std::optional<std::vector<TelekRecord>> FileStore::readAll() const {
    return TelekTable::tryReadAll(m_state.tablePath);
}

std::optional<TelekRecord> FileStore::read(int n) const {
    return TelekTable::read(m_state.tablePath, n);
}

bool FileStore::write(int n, const TelekRecord& record) {
    return TelekTable::write(m_state.tablePath, n, record);
}

bool FileStore::returnToBank(int owner) {
    return TelekTable::returnToBank(m_state.tablePath, owner);
}

PropertyStore::NewTable FileStore::startNewGame() {
    // The link test must precede clearGameFields, which writes to the file. A new game's table is
    // NewGameTable; tablePath is left as it was.
    if (fileio::isLink(NewGameTable)) return NewTable::Linked;
    if (TelekTable::clearGameFields(NewGameTable)) return NewTable::Cleared;
    return TelekTable::readable(NewGameTable) ? NewTable::Unwritable : NewTable::Unreadable;
}

int FileStore::newGameRecords() const {
    return TelekTable::count(NewGameTable);
}

QString FileStore::newGameTable() const {
    return NewGameTable;
}

QString FileStore::name() const {
    return m_state.tablePath;
}

std::optional<TelekRecord> MemoryStore::read(int n) const {
    if (n < 1) return std::nullopt;
    // Past the end a record reads blank, as from a file.
    if (static_cast<std::size_t>(n) > m_records.size()) return TelekRecord{};
    return m_records[static_cast<std::size_t>(n) - 1];
}

bool MemoryStore::write(int n, const TelekRecord& record) {
    if (n < 1 || n > TelekRecordCount) return false;
    // Growing fills any gap with blank records: writing record 5 to a table of three leaves record
    // 4 blank.
    if (static_cast<std::size_t>(n) > m_records.size())
        m_records.resize(static_cast<std::size_t>(n));
    m_records[static_cast<std::size_t>(n) - 1] = record;
    return true;
}

bool MemoryStore::returnToBank(int owner) {
    for (TelekRecord& r : m_records)
        if (r.Owner == owner) {
            r.Owner = r.Houses = 0;
            r.Mortgaged = false;
        }
    return true;
}

PropertyStore::NewTable MemoryStore::startNewGame() {
    // The list is positional and must follow the member order of TelekRecord. Name, value, house
    // price and rents are carried over.
    for (TelekRecord& r : m_records)
        r = {r.Name, r.Value, false, 0, 0, r.HousePrice, r.Rent, 0};
    return NewTable::Cleared;
}

} // namespace zv
