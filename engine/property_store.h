#pragma once
// The property table a game plays on. On disk it is the file the game state
// names (tablePath), read and written record by record at every use, as
// the players and the editor may change it between uses; for a game no one
// watches it can live in memory alone.

#include "engine/telek_table.h"

#include <QString>
#include <optional>
#include <vector>

namespace zv {

struct GameState;

class PropertyStore {
public:
    virtual ~PropertyStore() = default;

    // Every record of the table in use, record 1 first, at most 39; nothing
    // when it cannot be read.
    virtual std::optional<std::vector<TelekRecord>> readAll() const = 0;
    // Record n; nothing for record 0 or a table that cannot be read.
    virtual std::optional<TelekRecord> read(int n) const = 0;
    // The owner of record n, as `read` has it; nothing when it cannot be
    // read.
    virtual std::optional<int> ownerOf(int n) const {
        const auto r = read(n);
        return r ? std::optional<int>(r->Owner) : std::nullopt;
    }
    // Checked to the end: false when nothing was written.
    virtual bool write(int n, const TelekRecord& record) = 0;
    // Every property of `owner` to the bank: no owner, houses or mortgage.
    virtual bool returnToBank(int owner) = 0;

    // The table a new game starts from ("SaveTab.dat" whatever table the
    // last game played on), and that table with its owners, mortgages and
    // houses cleared. Linked: it is a link (fileio::isLink), which the game
    // never writes through; nothing changed, and no game may start on it.
    virtual QString newGameTable() const = 0;
    enum class NewTable { Cleared, Unreadable, Unwritable, Linked };
    virtual NewTable startNewGame() = 0;
    // Its whole records, to tell the players when some are missing.
    virtual int newGameRecords() const = 0;

    // The table's name for the players, when a file of it fails.
    virtual QString name() const = 0;
};

// The table in the file the game state names, trimmed at each use.
class FileStore : public PropertyStore {
public:
    explicit FileStore(const GameState& state) : m_state(state) {}

    std::optional<std::vector<TelekRecord>> readAll() const override;
    std::optional<TelekRecord> read(int n) const override;
    bool write(int n, const TelekRecord& record) override;
    bool returnToBank(int owner) override;
    QString newGameTable() const override;
    NewTable startNewGame() override;
    int newGameRecords() const override;
    QString name() const override;

private:
    const GameState& m_state;
};

// The table held in memory: a headless game's, as fast as the rules allow.
class MemoryStore : public PropertyStore {
public:
    explicit MemoryStore(std::vector<TelekRecord> records) : m_records(std::move(records)) {}

    std::optional<std::vector<TelekRecord>> readAll() const override { return m_records; }
    std::optional<TelekRecord> read(int n) const override;
    std::optional<int> ownerOf(int n) const override {
        if (n < 1) return std::nullopt;
        return static_cast<std::size_t>(n) <= m_records.size()
                   ? m_records[static_cast<std::size_t>(n) - 1].Owner
                   : 0;
    }
    bool write(int n, const TelekRecord& record) override;
    bool returnToBank(int owner) override;
    QString newGameTable() const override { return name(); }
    NewTable startNewGame() override;
    int newGameRecords() const override { return static_cast<int>(m_records.size()); }
    QString name() const override { return QStringLiteral("memória"); }

    const std::vector<TelekRecord>& records() const { return m_records; }

private:
    std::vector<TelekRecord> m_records;
};

} // namespace zv
