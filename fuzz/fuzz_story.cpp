// Fuzz target for the story a saved game keeps (SaveNaploK.txt): any bytes
// are read as the file is read at a load; what was taken from them is
// written back and read again to the same, within the limits, and every
// line can be shown.

#include "engine/game_story.h"
#include "fuzz_check.h"

using namespace zv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    GameStory story;
    story.restore(bytes);
    ZV_CHECK(story.lines().size() <= StoryLineLimit);
    ZV_CHECK(story.history().size() <= StoryLineLimit);
    ZV_CHECK(story.playerCount() >= 0 && story.playerCount() <= MaxPlayers);
    for (const StoryLine& line : story.lines()) {
        ZV_CHECK(!GameStory::shown(line).contains(QLatin1Char('\n')));
        ZV_CHECK(line.text().size() <= StoryLineChars + 1);
    }
    const QByteArray written = story.encode();
    GameStory again;
    again.restore(written);
    ZV_CHECK(again.encode() == written);
    return 0;
}
