// Fuzz target for the saved games: any bytes are a saved-game record
// (SavePlayK.dat) and a slot directory ("SFile.dat"). The decoders, the
// mending a load does and the encoders run on them, and what must survive
// a round trip is checked byte by byte. Then the bytes are loaded as a
// slot through the real board, as a player's "&Betöltés" would, beside a
// good table, and the roll button is pressed a few times with dice, cards
// and answers taken from the bytes that follow the record: whatever a
// hand-edited save puts on the board, the game must play on.

#include "engine/board.h"
#include "engine/cp1250.h"
#include "engine/game_state.h"
#include "engine/record_file.h"
#include "engine/save_files.h"
#include "engine/save_store.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "fuzz_check.h"
#include "program/game_assembly.h"
#include "scripted_platform.h"
#include "windows/board/frm_borton.h"
#include "windows/board/tabla.h"
#include "windows/cards/frm_telek.h"
#include "windows/common/board_widgets.h"
#include "windows/saves/frm_filebetolt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace zv;

namespace {

// Where the record's fields lie: the seats at 2 to 5, the game's length and
// round at 6 to 9.
constexpr int JailRoundZeroAt = 46;
constexpr int TokensAt = 56, TokensEnd = 120;
constexpr int TextsAt = 120, TextsEnd = 321;

QApplication* application = nullptr;
QTemporaryDir* folder = nullptr;
QTemporaryDir* programFolder = nullptr;
GameAssembly* assembly = nullptr;
GameState* state = nullptr;
ScriptedPlatform* platform = nullptr;
Tabla* board = nullptr;
QString oldDir;
QByteArray goodTable;
QByteArray goodDirectory;
// What code page 1250 makes of each byte read and written back: the byte
// itself, or '?' for the few it has no character for.
std::array<char, 256> keptAs{};

// The bytes the dice, cards, buttons and answers come from in one run.
QByteArray stream;
qsizetype streamAt = 0;
int questions = 0;

unsigned nextByte() {
    if (stream.isEmpty()) return 0;
    const auto b = static_cast<unsigned char>(stream[streamAt % stream.size()]);
    ++streamAt;
    return b;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ZV_FAIL("writing a file");
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// The delivered property table, from its readable source.
QByteArray tableFromSource() {
    QFile source(QStringLiteral(ZV_SOURCE_DIR "/data/telek.tsv"));
    if (!source.open(QIODevice::ReadOnly)) ZV_FAIL("reading data/telek.tsv");
    QByteArray table;
    for (const QByteArray& raw : source.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() != 10) ZV_FAIL("a record of data/telek.tsv");
        TelekRecord r;
        r.Name = cols[1];
        r.Value = cols[2].toInt();
        r.HousePrice = cols[3].toInt();
        for (int i = 0; i < 6; ++i)
            r.Rent[static_cast<std::size_t>(i)] = cols[4 + i].toInt();
        table += encodeTelek(r);
    }
    if (table.size() != TelekRecordCount * TelekRecordLength) ZV_FAIL("39 records");
    return table;
}

// A card file as the game delivers it: code page 1250, CR LF.
void deckFromSource(const QString& name) {
    QFile source(QStringLiteral(ZV_SOURCE_DIR "/data/cards/") + name);
    if (!source.open(QIODevice::ReadOnly)) ZV_FAIL("reading a card source");
    QByteArray deck;
    for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty()) deck += toCp1250(line) + "\r\n";
    writeFile(programFolder->filePath(name), deck);
}

bool sameRecord(const SaveGameRecord& a, const SaveGameRecord& b, double tolerance) {
    for (int p = 1; p <= MaxPlayers; ++p)
        if (std::fabs(a.TokenTop[p] - b.TokenTop[p]) > tolerance ||
            std::fabs(a.TokenLeft[p] - b.TokenLeft[p]) > tolerance)
            return false;
    return a.CurrentPlayer == b.CurrentPlayer && a.PlayerActive == b.PlayerActive &&
           a.PlayerPos == b.PlayerPos && a.PlayerFreeCards == b.PlayerFreeCards &&
           a.DoubleRolled == b.DoubleRolled && a.PlayerInJail == b.PlayerInJail &&
           a.DoubleCount == b.DoubleCount && a.PlayerJailRounds == b.PlayerJailRounds &&
           a.TelekNeve == b.TelekNeve && a.Vagyon == b.Vagyon && a.PlayNeve == b.PlayNeve &&
           a.AktPlayer == b.AktPlayer && a.PlayerName == b.PlayerName &&
           a.PlayerCount == b.PlayerCount && a.PlayerCash == b.PlayerCash &&
           a.PlayerJailVisits == b.PlayerJailVisits && a.PlayerSeat == b.PlayerSeat &&
           a.RoundLimit == b.RoundLimit && a.Round == b.Round;
}

// The record as the reader sees the bytes: a short one filled with zeros,
// and with spaces where the texts lie.
QByteArray filledRecord(const QByteArray& bytes) {
    QByteArray full = bytes.left(SaveGameRecordLength);
    for (qsizetype i = full.size(); i < SaveGameRecordLength; ++i)
        full += i >= TextsAt && i < TextsEnd ? ' ' : '\0';
    return full;
}

// Decoding and encoding again gives the bytes back: the numbers exactly
// (the reserved field as the 0 the game writes, a token's place wherever
// four decimals of a double hold it), the texts as code page 1250 keeps
// them.
void checkRecordRoundTrip(const QByteArray& bytes) {
    const QByteArray full = filledRecord(bytes);
    const SaveGameRecord record = decodeSaveGame(bytes);
    ZV_CHECK(sameRecord(record, decodeSaveGame(full), 0));
    const QByteArray again = encodeSaveGame(record);
    ZV_CHECK(again.size() == SaveGameRecordLength);
    for (int i = 0; i < SaveGameRecordLength; ++i) {
        const char was = full[i];
        if (i == JailRoundZeroAt || i == JailRoundZeroAt + 1) {
            ZV_CHECK(again[i] == 0);
        } else if (i >= TextsAt && i < TextsEnd) {
            ZV_CHECK(again[i] == keptAs[static_cast<unsigned char>(was)]);
        } else if (i < TokensAt || i >= TokensEnd) {
            ZV_CHECK(again[i] == was);
        }
    }
    for (int at = TokensAt; at < TokensEnd; at += 8) {
        const auto stored = qFromLittleEndian<std::int64_t>(full.constData() + at);
        constexpr std::int64_t exact = std::int64_t(1) << 50;
        if (stored > -exact && stored < exact)
            ZV_CHECK(qFromLittleEndian<std::int64_t>(again.constData() + at) == stored);
    }
}

// What a load checks and mends: a fault exactly where the board could not
// play the record, and otherwise a record every value of which lies where
// the board expects it, mended once and for all.
void checkMended(const SaveGameRecord& read) {
    SaveGameRecord r = read;
    const SavedGameFault fault = mendSavedGame(r);
    const bool countOk = read.PlayerCount >= 2 && read.PlayerCount <= MaxPlayers;
    const bool currentOk = read.CurrentPlayer >= 1 && read.CurrentPlayer <= read.PlayerCount;
    bool placesOk = true, anyoneIn = false;
    for (int p = 1; p <= MaxPlayers; ++p) {
        placesOk = placesOk && read.PlayerPos[p] >= 0 && read.PlayerPos[p] < FieldCount;
        anyoneIn = anyoneIn || (p <= read.PlayerCount && isTrue(read.PlayerActive[p]));
    }
    const SavedGameFault expected = !countOk     ? SavedGameFault::PlayerCount
                                    : !currentOk ? SavedGameFault::CurrentPlayer
                                    : !placesOk  ? SavedGameFault::Position
                                    : !anyoneIn  ? SavedGameFault::NobodyInGame
                                                 : SavedGameFault::None;
    ZV_CHECK(fault == expected);
    if (fault != SavedGameFault::None) return;

    ZV_CHECK(r.PlayerCount == read.PlayerCount);
    ZV_CHECK(r.CurrentPlayer >= 1 && r.CurrentPlayer <= r.PlayerCount);
    ZV_CHECK(r.DoubleRolled == True || r.DoubleRolled == False);
    ZV_CHECK(r.DoubleCount >= 0 && r.DoubleCount <= 3);
    int inGame = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
        ZV_CHECK(r.PlayerActive[p] == True || r.PlayerActive[p] == False);
        ZV_CHECK(r.PlayerInJail[p] == True || r.PlayerInJail[p] == False);
        ZV_CHECK(p <= r.PlayerCount || r.PlayerActive[p] == False);
        ZV_CHECK(r.PlayerPos[p] == read.PlayerPos[p]);
        ZV_CHECK(r.PlayerJailRounds[p] >= 0 && r.PlayerJailRounds[p] <= JailRounds);
        ZV_CHECK(r.PlayerFreeCards[p] >= 0 && r.PlayerJailVisits[p] >= 0);
        ZV_CHECK(isSeatValue(r.PlayerSeat[p]));
        ZV_CHECK(p <= r.PlayerCount || r.PlayerSeat[p] == SeatPerson);
        ZV_CHECK(r.PlayerCash[p] == read.PlayerCash[p]);
        ZV_CHECK(r.PlayerName[p] == read.PlayerName[p]);
        ZV_CHECK(std::isfinite(r.TokenLeft[p]) && std::isfinite(r.TokenTop[p]));
        ZV_CHECK(r.TokenLeft[p] >= 0 && r.TokenLeft[p] <= BoardWidthTwips - TokenWidthTwips);
        ZV_CHECK(r.TokenTop[p] >= 0 && r.TokenTop[p] <= BoardHeightTwips - TokenHeightTwips);
        if (isTrue(r.PlayerActive[p])) ++inGame;
    }
    ZV_CHECK(inGame >= 1);
    if (inGame >= 2) ZV_CHECK(isTrue(r.PlayerActive[r.CurrentPlayer]));
    // A length the game offers, kept when it was one; a round within it, or
    // none in a game without one.
    ZV_CHECK(r.RoundLimit == 0 || r.RoundLimit == 50 || r.RoundLimit == 100 || r.RoundLimit == 200);
    ZV_CHECK(r.RoundLimit == offeredRoundLimit(read.RoundLimit));
    ZV_CHECK(r.RoundLimit > 0 ? r.Round >= 1 && r.Round <= r.RoundLimit + 1 : r.Round == 0);

    // Mending again changes nothing, and the mended record survives a save
    // and a load: exactly, once its places are held to four decimals.
    SaveGameRecord twice = r;
    ZV_CHECK(mendSavedGame(twice) == SavedGameFault::None);
    ZV_CHECK(sameRecord(twice, r, 0));
    SaveGameRecord saved = decodeSaveGame(encodeSaveGame(r));
    ZV_CHECK(sameRecord(saved, r, 0.00005));
    ZV_CHECK(mendSavedGame(saved) == SavedGameFault::None);
    ZV_CHECK(sameRecord(saved, r, 0.00005));
    ZV_CHECK(encodeSaveGame(decodeSaveGame(encodeSaveGame(saved))) == encodeSaveGame(saved));
}

void checkSlots(const QByteArray& bytes) {
    const SaveSlotRecord directory = decodeSaveSlots(bytes);
    const QByteArray again = encodeSaveSlots(directory);
    ZV_CHECK(again.size() == SaveSlotRecordLength);
    for (int i = 0; i < SaveSlotRecordLength; ++i) {
        // An entry that names a game is written back byte for byte, whatever
        // bytes it holds; a free slot (a name of spaces or control bytes)
        // as spaces.
        const bool named = !directory.slot[static_cast<std::size_t>(i / 150)].isFree();
        const char was = i < bytes.size() ? bytes[i] : ' ';
        ZV_CHECK(again[i] == (named ? was : ' '));
    }
    const SaveSlotRecord back = decodeSaveSlots(again);
    for (int k = 0; k < SlotCount; ++k) {
        const SaveSlotEntry& e = directory.slot[static_cast<std::size_t>(k)];
        const SaveSlotEntry& b = back.slot[static_cast<std::size_t>(k)];
        ZV_CHECK(e.SlotName.size() == SlotTextLength && e.SlotTime.size() == SlotTextLength);
        ZV_CHECK(e.SlotName == b.SlotName && e.SlotFile == b.SlotFile && e.SlotTime == b.SlotTime);
        ZV_CHECK(e.isFree() == e.SlotName.trimmed().isEmpty());
    }
    // Read from the file, the directory is its first record.
    writeFile(SlotDirectory, bytes);
    const auto read = readSaveSlots();
    ZV_CHECK(read.has_value());
    ZV_CHECK(encodeSaveSlots(*read) == encodeSaveSlots(decodeSaveSlots(bytes.left(750))));
    writeFile(SlotDirectory, goodDirectory);
}

// The load of slot 1 through the files, as the board reads them.
void checkReadSavedGame(const QByteArray& bytes) {
    const LoadedGame game = readSavedGame(0);
    if (bytes.size() < SaveGameRecordLength) {
        ZV_CHECK(game.trouble == FileTrouble::Short && !game.ok());
        return;
    }
    ZV_CHECK(game.trouble == FileTrouble::None);
    ZV_CHECK(static_cast<int>(game.table.size()) == TelekRecordCount);
    SaveGameRecord expected = decodeSaveGame(bytes);
    ZV_CHECK(game.fault == mendSavedGame(expected));
    if (game.ok()) ZV_CHECK(sameRecord(game.record, expected, 0));
}

// The windows a roll opens, worked by the bytes.
void scriptWindows() {
    const auto buyOrLeave = [](QDialog& d) {
        auto* buy = d.findChild<QPushButton*>(QStringLiteral("cmd_Megvesz"));
        if (buy && buy->isEnabled() && nextByte() % 2) buy->click();
        if (auto* street = qobject_cast<frm_Telek*>(&d))
            for (QPushButton* build : street->cmd_Telek)
                if (build && build->isEnabled() && build->isVisible() && nextByte() % 2)
                    build->click();
    };
    for (const char* name : {"frm_Telek", "frm_vasut", "frm_elektro"})
        platform->scripts[QString::fromLatin1(name)] = buyOrLeave;
    platform->scripts[QStringLiteral("frm_borton")] = [](QDialog& d) {
        auto& jail = static_cast<frm_borton&>(d);
        QPushButton* const choices[] = {jail.cmd_fizet, jail.cmd_kartya, jail.cmd_marad};
        QPushButton* choice = choices[nextByte() % 3];
        if (choice->isEnabled()) choice->click();
    };
    platform->scripts[QStringLiteral("frm_FileBetolt")] = [](QDialog& d) {
        auto& dialog = static_cast<frm_FileBetolt&>(d);
        dialog.Option1[0]->click();
        dialog.cmd_Betolt->click();
    };
    // A question gets the answer the bytes give; asked again and again (a
    // player in debt who will not give up), it is at last answered Yes.
    platform->answerer = [](const ScriptedPlatform::Message&) {
        return ++questions > 8 || nextByte() % 2 ? Answer::Yes : Answer::No;
    };
    platform->moreRandom = [] { return nextByte() / 256.0; };
}

void roll() {
    board->Command1_Click();
    for (int tick = 0; tick < 40 && board->Timer1.isActive(); ++tick)
        board->Timer1_Timer();
    for (int tick = 0; tick < 60 && board->lepes_timer.isActive(); ++tick)
        board->lepes_timer_Timer();
    ZV_CHECK(!board->Timer1.isActive() && !board->lepes_timer.isActive());
}

// What the board shows of a game it plays.
void checkBoard() {
    const GameState& s = *state;
    ZV_CHECK(s.playerCount >= 2 && s.playerCount <= MaxPlayers);
    ZV_CHECK(s.currentPlayer >= 1 && s.currentPlayer <= MaxPlayers);
    const QRect surface = board->centralWidget()->rect();
    for (int p = 1; p <= MaxPlayers; ++p) {
        ZV_CHECK(s.players[p].field >= 0 && s.players[p].field < FieldCount);
        ZV_CHECK(s.players[p].jailRounds >= 0 && s.players[p].jailRounds <= JailRounds);
        ZV_CHECK(p <= s.playerCount || !s.players[p].onBoard);
        if (s.players[p].onBoard) ZV_CHECK(surface.contains(board->Player[p]->geometry()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "fuzz_savegame";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);

    for (int b = 0; b < 256; ++b) {
        const QByteArray back = toCp1250(fromCp1250(QByteArray(1, static_cast<char>(b))));
        if (back.size() != 1) ZV_FAIL("one byte a character in code page 1250");
        keptAs[static_cast<std::size_t>(b)] = back[0];
    }

    folder = new QTemporaryDir;
    programFolder = new QTemporaryDir;
    if (!folder->isValid() || !programFolder->isValid()) ZV_FAIL("temporary folders");
    // The game works in its folder; the fuzzer reads and writes its inputs
    // in the one it was started in.
    oldDir = QDir::currentPath();
    QDir::setCurrent(folder->path());
    goodTable = tableFromSource();
    deckFromSource(QStringLiteral("Lucky.txt"));
    deckFromSource(QStringLiteral("Surprise.txt"));
    SaveSlotRecord directory;
    directory.slot[0] = {QStringLiteral("Próba"), savePlayPath(0),
                         QStringLiteral("2026.12.13 - 18:00:05")};
    goodDirectory = encodeSaveSlots(directory);
    writeFile(SlotDirectory, goodDirectory);

    platform = new ScriptedPlatform;
    platform->folder = programFolder->path();
    scriptWindows();
    assembly = new GameAssembly(*platform);
    state = &assembly->state();
    board = &assembly->board();
    board->show();
    QDir::setCurrent(oldDir);
    return 0;
}

extern "C" void ZorvantaFuzzerFinish() {
    delete assembly;
    delete platform;
    delete folder;
    delete programFolder;
    delete application;
    board = nullptr;
    application = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QDir::setCurrent(folder->path());

    // The formats.
    checkRecordRoundTrip(bytes);
    checkMended(decodeSaveGame(bytes));
    checkSlots(bytes);

    // The files of slot 1.
    const QString play = savePlayPath(0);
    writeFile(play, bytes);
    writeFile(saveTabPath(0), goodTable);
    checkReadSavedGame(bytes);

    // The board: the load, then a few rolls.
    stream = bytes.size() > SaveGameRecordLength ? bytes.mid(SaveGameRecordLength) : bytes;
    streamAt = 0;
    questions = 0;
    platform->messages.clear();
    platform->modalsRun.clear();
    platform->sounds.clear();
    platform->inputs.clear();
    platform->randoms.clear();
    state->tablePath.clear();
    board->mnu_betolt_Click();
    if (state->tablePath == saveTabPath(0)) {
        checkBoard();
        for (int press = 0; press < 3 && board->Command1->isEnabled(); ++press) {
            roll();
            if (board->Command1->isEnabled()) checkBoard();
        }
    }
    board->stopMove();
    // The slot's files as they were for the next run; play writes the table.
    ZV_CHECK(readFile(play) == bytes);
    QDir::setCurrent(oldDir);
    return 0;
}
