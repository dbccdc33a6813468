// Saving a game into a slot and loading it back.

#include "engine/game.h"
#include "engine/game_story.h"

namespace zv {

bool Game::canSave() const {
    const GameState& s = m_state;
    // Only the host of a network game saves it.
    if (m_judge) return false;
    return (s.phase == Phase::Playing || s.phase == Phase::Over) && s.playerCount >= 2 &&
           s.playerCount <= MaxPlayers && s.hasTable();
}

bool Game::tableCutShort() const {
    if (m_tableRecords == 0 || !m_state.hasTable()) return false;
    const auto records = m_table.readAll();
    return records && static_cast<int>(records->size()) < m_tableRecords;
}

SaveOutcome Game::save(int k, const SaveSlotRecord& directory) {
    if (tableCutShort()) return {FileTrouble::CutShort, m_state.tablePath, true, {}};
    const SaveOutcome outcome =
        storeSavedGame(k, m_state.tablePath, encodeSaveGame(savedGameRecord()),
                       encodeSaveSlots(directory), m_story ? m_story->encode() : QByteArray());
    // From here on the game is played in a copy; the slot keeps what was saved.
    if (outcome.ok()) m_state.tablePath = outcome.playOn;
    return outcome;
}

LoadedGame Game::load(int k) {
    LoadedGame game = readSavedGame(k);
    if (game.ok()) {
        game.trouble = startWorkingTable(game.tableBytes);
        if (!game.ok()) game.file = WorkingTable;
    }
    if (!game.ok()) return game;
    if (m_story && !m_story->restore(game.story) && game.storyTrouble == StoryTrouble::None)
        game.storyTrouble = StoryTrouble::NotAStory;
    applySavedGame(k, game.record, game.table);
    return game;
}

} // namespace zv
