// The game folder against what a player, another program or a crash can
// leave at the names the game writes: links to files outside the folder,
// folders, pipes, journals of every kind. Nothing outside the folder ever
// changes, no slot file becomes a link, every slot is its old save or its
// new one, what the clean-up cannot clear away is told once by name, and a
// table the game would play on that is a link is refused.

#include "engine/file_io.h"
#include "engine/save_files.h"
#include "engine/save_store.h"
#include "engine/telek_table.h"
#include "fixture.h"
#include "program/game_folder.h"
#include "table_kit.h"
#include "windows/board/play_name.h"
#include "windows/cards/frm_telek.h"
#include "windows/saves/frm_filement.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace zv;

namespace {

const QString Table = QStringLiteral("SaveTab.dat");
const QString Time = QStringLiteral("2026.12.13 - 18:00:05");

// The bytes of an ordinary file; of anything else (a pipe would block a
// reader), what it is.
QByteArray bytesOf(const QString& name) {
    if (fileio::entryAt(name) != fileio::Entry::File)
        return "entry " + QByteArray::number(int(fileio::entryAt(name)));
    return BoardFixture::fileBytes(name);
}

void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What a hostile or odd entry at a name is.
enum class Kind { LinkToFile, LinkToNothing, LinkToFolder, Folder, FullFolder, Pipe, SecondName };

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::LinkToFile:
        return "a link to a file outside";
    case Kind::LinkToNothing:
        return "a link to no file";
    case Kind::LinkToFolder:
        return "a link to a folder outside";
    case Kind::Folder:
        return "an empty folder";
    case Kind::FullFolder:
        return "a folder with a file in it";
    case Kind::Pipe:
        return "a pipe";
    case Kind::SecondName:
        return "a second name of a file outside";
    }
    return "";
}

// A folder beside the game folder, standing for the rest of the player's
// disk: a note, a folder of papers, and a name nothing stands at.
class Outside {
public:
    Outside() {
        writeBytes(path("notes.txt"), "my notes, twenty-six bytes");
        QDir().mkpath(path("papers"));
        writeBytes(path("papers/a.txt"), "a paper");
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Every entry below it, its kind and bytes: what must never change.
    QStringList snapshot() const {
        QStringList all;
        QDirIterator it(m_dir.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            all << file + QLatin1Char(' ') + QString::number(int(fileio::entryAt(file))) +
                       QLatin1Char(' ') + QString::fromLatin1(bytesOf(file).toHex());
        }
        all.sort();
        return all;
    }

private:
    QTemporaryDir m_dir;
};

// Puts `kind` at `name`, in place of whatever stood there.
void put(const QString& name, Kind kind, const Outside& outside) {
    QFile::remove(name);
    QDir().rmdir(name);
    const QByteArray native = QFile::encodeName(name);
    switch (kind) {
    case Kind::LinkToFile:
        QVERIFY(QFile::link(outside.path("notes.txt"), name));
        break;
    case Kind::LinkToNothing:
        QVERIFY(QFile::link(outside.path("new_file"), name));
        break;
    case Kind::LinkToFolder:
        QVERIFY(QFile::link(outside.path("papers"), name));
        break;
    case Kind::Folder:
        QVERIFY(QDir().mkdir(name));
        break;
    case Kind::FullFolder:
        QVERIFY(QDir().mkdir(name));
        writeBytes(name + QStringLiteral("/keep.txt"), "kept");
        break;
    case Kind::Pipe:
        QVERIFY(::mkfifo(native.constData(), 0644) == 0);
        break;
    case Kind::SecondName:
        QVERIFY(::link(QFile::encodeName(outside.path("notes.txt")).constData(),
                       native.constData()) == 0);
        break;
    }
}

// The files of saved game g: the table's first price is 1000 + g, the first
// player's cash g, the slot's name "Mentés g"; slot 2 (k = 1) always holds
// game 7.
struct SavedBytes {
    QByteArray table, play, directory;
};

SavedBytes savedGame(int g) {
    SavedBytes b;
    b.table = bytesOf(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat"));
    qToLittleEndian(std::int32_t(1000 + g), b.table.data() + 25);
    const SaveGameRecord record = numberedGame(g);
    b.play = encodeSaveGame(record);
    SaveSlotRecord directory;
    directory.slot[0] = {QStringLiteral("Mentés %1").arg(g), savePlayPath(0), Time};
    directory.slot[1] = {QStringLiteral("Mentés 7"), savePlayPath(1), Time};
    b.directory = encodeSaveSlots(directory);
    return b;
}

SaveOutcome save(int k, int g) {
    const SavedBytes b = savedGame(g);
    writeBytes(Table, b.table);
    return storeSavedGame(k, Table, b.play, b.directory, "Zorvanta napló 1\n");
}

// The game a slot holds whole, or -1 when it does not load or is a mix.
int slotHolds(int k) {
    const LoadedGame game = readSavedGame(k);
    const std::optional<SaveSlotRecord> directory = readSaveSlots();
    if (!game.ok() || !directory) return -1;
    const int named = directory->slot[k].SlotName.trimmed().section(' ', 1).toInt();
    const bool same =
        game.record.PlayerCash[1] == named &&
        qFromLittleEndian<std::int32_t>(game.tableBytes.constData() + 25) == 1000 + named;
    return same ? named : -1;
}

const QStringList SlotFiles = {"SaveTab0.dat", "SavePlay0.dat", "SaveNaplo0.txt", "SFile.dat",
                               "SaveTab1.dat", "SavePlay1.dat", "JatekTab.dat"};

// What a save or its clean-up may leave: staged files, journals, hidden
// temporary files.
QStringList leftovers() {
    return QDir().entryList({"*.new", "*.jrn", ".*"},
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void writesNeverFollowALink_data();
    void writesNeverFollowALink();
    void namesTheGameWrites_data();
    void namesTheGameWrites();
    void journals_data();
    void journals();
    void linksBesideAJournalThatIsNone_data();
    void linksBesideAJournalThatIsNone();
    void onlyTheGamesOwnLeftoversGo();
    void tableInUseALink_data();
    void tableInUseALink();
    void smallFaults_data();
    void smallFaults();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldDir;
};

void TestHostileFiles::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_oldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestHostileFiles::cleanup() {
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
}

void TestHostileFiles::writesNeverFollowALink_data() {
    QTest::addColumn<QString>("write"); // "whole", "replace", "at"
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("written");
    for (Kind kind : {Kind::LinkToFile, Kind::LinkToNothing, Kind::LinkToFolder, Kind::Folder,
                      Kind::FullFolder, Kind::Pipe, Kind::SecondName}) {
        // A staged file is made anew whatever stood there, but a folder
        // with something in it.
        QTest::addRow("a staged file over %s", kindName(kind))
            << "whole" << kind << (kind != Kind::FullFolder);
        // A file replaced whole replaces a link, and nothing else that is
        // no file.
        const bool link = kind == Kind::LinkToFile || kind == Kind::LinkToNothing ||
                          kind == Kind::LinkToFolder || kind == Kind::SecondName;
        QTest::addRow("a file replaced over %s", kindName(kind)) << "replace" << kind << link;
        // A record written in place is never written through anything.
        QTest::addRow("a record written into %s", kindName(kind)) << "at" << kind << false;
    }
}

void TestHostileFiles::writesNeverFollowALink() {
    QFETCH(QString, write);
    QFETCH(Kind, kind);
    QFETCH(bool, written);
    const Outside outside;
    const QString name = QStringLiteral("SaveTab0.new");
    put(name, kind, outside);
    const QStringList world = outside.snapshot();
    const QByteArray bytes = "new bytes";
    const bool ok = write == "whole"     ? fileio::writeWhole(name, bytes)
                    : write == "replace" ? fileio::replace(name, bytes)
                                         : fileio::writeAt(name, 0, bytes);
    QCOMPARE(ok, written);
    QCOMPARE(outside.snapshot(), world);
    if (written) {
        QCOMPARE(fileio::entryAt(name), fileio::Entry::File);
        QCOMPARE(bytesOf(name), bytes);
    }
    QCOMPARE(leftovers(), fileio::exists(name) ? QStringList{name} : QStringList());
}

void TestHostileFiles::namesTheGameWrites_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("stuck");       // the clean-up names it
    QTest::addColumn<bool>("saveRefused"); // the save fails, naming it
    const QStringList staged = {"SaveTab0.new", "SavePlay0.new", "SaveNaplo0.new",
                                "SFile.new",    "Save0.jrn",     ".SFile.dat.Ab12Cd"};
    const QStringList live = {"SaveTab0.dat", "SavePlay0.dat", "SaveNaplo0.txt", "SFile.dat",
                              "JatekTab.dat"};
    for (Kind kind : {Kind::LinkToFile, Kind::LinkToNothing, Kind::LinkToFolder, Kind::Folder,
                      Kind::FullFolder, Kind::Pipe}) {
        // A staged or temporary name is cleared whatever stands there, but
        // a folder with something in it.
        // (A temporary name the save does not happen to draw is no
        // hindrance.)
        for (const QString& name : staged)
            QTest::addRow("%s at %s", kindName(kind), qPrintable(name))
                << name << kind << (kind == Kind::FullFolder)
                << (kind == Kind::FullFolder && !name.startsWith('.'));
        // A slot's file is read through a link and the link replaced; what
        // no file can replace stops the save. The working table is only
        // ever left as it is.
        const bool blocks = kind != Kind::LinkToFile && kind != Kind::LinkToNothing;
        for (const QString& name : live)
            QTest::addRow("%s at %s", kindName(kind), qPrintable(name))
                << name << kind << false << (blocks && name != WorkingTable);
    }
}

void TestHostileFiles::namesTheGameWrites() {
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(bool, stuck);
    QFETCH(bool, saveRefused);
    const Outside outside;
    QVERIFY(save(1, 7).ok());
    QVERIFY(save(0, 1).ok());
    QVERIFY(fileio::replace(WorkingTable, savedGame(1).table));
    put(name, kind, outside);
    const QStringList world = outside.snapshot();

    // The start's clean-up.
    QCOMPARE(finishInterruptedSaves(), stuck ? QStringList{name} : QStringList());
    QCOMPARE(outside.snapshot(), world);

    // A save into the slot.
    QMap<QString, QByteArray> before;
    for (const QString& file : SlotFiles)
        before[file] = bytesOf(file);
    const SaveOutcome outcome = save(0, 2);
    QCOMPARE(outside.snapshot(), world);
    QCOMPARE(outcome.ok(), !saveRefused);
    if (saveRefused) {
        QCOMPARE(outcome.trouble, FileTrouble::InTheWay);
        QCOMPARE(outcome.file, name);
        for (const QString& file : SlotFiles)
            if (file != name) QVERIFY2(bytesOf(file) == before[file], qPrintable(file));
        if (!SlotFiles.contains(name)) QCOMPARE(slotHolds(0), 1);
    } else {
        QCOMPARE(slotHolds(0), 2);
        // The working table is left to the player when it is no file.
        QCOMPARE(outcome.playOn, name == WorkingTable ? Table : WorkingTable);
    }
    if (!(saveRefused && name == SlotDirectory)) QCOMPARE(slotHolds(1), 7);

    // No file of the game became a link or a folder: only the entry put
    // there is left where the game did not replace it.
    for (const QString& file : SlotFiles) {
        const bool kept = file == name && (saveRefused || name == WorkingTable);
        if (!kept) QVERIFY2(fileio::entryAt(file) == fileio::Entry::File, qPrintable(file));
    }
    QCOMPARE(leftovers(), stuck ? QStringList{name} : QStringList());
}

void TestHostileFiles::journals_data() {
    QTest::addColumn<QString>("journal");  // "file", "link", "nowhere", or a Kind's name
    QTest::addColumn<QByteArray>("lines"); // what the journal (or the file it links to) says
    QTest::addColumn<QString>("staged");   // "new": a whole save 2 staged; links, second names
    QTest::addColumn<QString>("blocked");  // a slot file a full folder stands in place of
    QTest::addColumn<int>("holds");        // the game slot 1 holds after the clean-up
    const QByteArray slot = "SaveTab0.dat\nSavePlay0.dat\nSaveNaplo0.txt\nSFile.dat\n";
    QTest::newRow("a committed save") << "file" << slot << "new" << QString() << 2;
    QTest::newRow("a committed save, a folder in the way") << "file" << slot << "new"
                                                           << "SaveTab0.dat" << 2;
    QTest::newRow("a crafted journal, its staged files links")
        << "file" << slot << "links" << QString() << 1;
    QTest::newRow("a crafted journal, its staged files second names of a file outside")
        << "file" << slot << "second names" << QString() << 1;
    QTest::newRow("a journal naming files outside the slot")
        << "file" << QByteArray("../notes.txt\n/etc/passwd\nSaveTab1.dat\nJatekTab.dat\n") << "new"
        << QString() << 1;
    QTest::newRow("an empty journal") << "file" << QByteArray() << "new" << QString() << 1;
    QTest::newRow("a journal of noise")
        << "file" << QByteArray("\xff\x00\n\x01\x02\n\n", 7) << "new" << QString() << 1;
    QTest::newRow("a journal linked to one outside") << "link" << slot << "new" << QString() << 1;
    QTest::newRow("a journal linked to nothing") << "nowhere" << slot << "new" << QString() << 1;
    for (Kind kind : {Kind::LinkToFolder, Kind::Folder, Kind::FullFolder, Kind::Pipe})
        QTest::addRow("%s for a journal", kindName(kind))
            << kindName(kind) << slot << "new" << QString() << 1;
}

void TestHostileFiles::journals() {
    QFETCH(QString, journal);
    QFETCH(QByteArray, lines);
    QFETCH(QString, staged);
    QFETCH(QString, blocked);
    QFETCH(int, holds);
    const Outside outside;
    QVERIFY(save(1, 7).ok());
    QVERIFY(save(0, 1).ok());
    const QString j = QStringLiteral("Save0.jrn");
    if (journal == "file") {
        writeBytes(j, lines);
    } else if (journal == "link") {
        writeBytes(outside.path("journal"), lines);
        QVERIFY(QFile::link(outside.path("journal"), j));
    } else if (journal == "nowhere") {
        QVERIFY(QFile::link(outside.path("journal"), j));
    } else {
        for (Kind kind : {Kind::LinkToFolder, Kind::Folder, Kind::FullFolder, Kind::Pipe})
            if (journal == kindName(kind)) put(j, kind, outside);
    }
    const SavedBytes next = savedGame(2);
    const QStringList names = {"SaveTab0.new", "SavePlay0.new", "SaveNaplo0.new", "SFile.new"};
    const QList<QByteArray> contents = {next.table, next.play, "", next.directory};
    for (int i = 0; i < names.size(); ++i) {
        if (staged == "new")
            writeBytes(names[i], contents[i]);
        else if (staged == "links")
            put(names[i], i % 2 ? Kind::LinkToNothing : Kind::LinkToFile, outside);
        else
            put(names[i], Kind::SecondName, outside);
    }
    if (!blocked.isEmpty()) put(blocked, Kind::FullFolder, outside);
    const QStringList world = outside.snapshot();

    const bool stuckJournal = journal == kindName(Kind::FullFolder);
    QStringList stuck = finishInterruptedSaves();
    QCOMPARE(outside.snapshot(), world);
    for (const QString& file : SlotFiles)
        if (file != blocked)
            QVERIFY2(fileio::entryAt(file) == fileio::Entry::File, qPrintable(file));
    QCOMPARE(slotHolds(1), 7);
    if (!blocked.isEmpty()) {
        // The committed save waits, its staged table kept, until the folder
        // has gone; the next start finishes it.
        QCOMPARE(stuck, QStringList{blocked});
        QCOMPARE(leftovers(), (QStringList{"Save0.jrn", "SaveTab0.new"}));
        QVERIFY(QDir(blocked).removeRecursively());
        stuck = finishInterruptedSaves();
    }
    QCOMPARE(stuck, stuckJournal ? QStringList{j} : QStringList());
    QCOMPARE(slotHolds(0), holds);
    QCOMPARE(leftovers(), stuckJournal ? QStringList{j} : QStringList());
    QCOMPARE(outside.snapshot(), world);
    // The slot takes its next save, unless the journal's name is taken.
    const SaveOutcome again = save(0, 3);
    QCOMPARE(again.ok(), !stuckJournal);
    if (stuckJournal) QCOMPARE(again.file, j);
    QCOMPARE(slotHolds(0), stuckJournal ? holds : 3);
}

void TestHostileFiles::linksBesideAJournalThatIsNone_data() {
    QTest::addColumn<Kind>("journal");
    QTest::newRow("an empty folder") << Kind::Folder;
    QTest::newRow("a folder with a file in it") << Kind::FullFolder;
    QTest::newRow("a pipe") << Kind::Pipe;
}

void TestHostileFiles::linksBesideAJournalThatIsNone() {
    // A game folder with a save in slot 1, then: a journal of slot 5 that
    // is no journal, and the slot's staged names links to a file of the
    // player's and to a name where none is. Start, load slot 1, save into
    // slot 1.
    QFETCH(Kind, journal);
    const Outside outside;
    BoardFixture f;
    f.startGame({"Anna", "Béla"});
    f.saveInto(0, QStringLiteral("Egy"));
    put(QStringLiteral("Save4.jrn"), journal, outside);
    QVERIFY(QFile::link(outside.path("notes.txt"), "SaveTab0.new"));
    QVERIFY(QFile::link(outside.path("new_file"), "SavePlay0.new"));
    const QStringList world = outside.snapshot();

    f.platform.messages.clear();
    const QStringList stuck = tidyGameFolder(f.platform);
    if (journal == Kind::FullFolder) {
        QCOMPARE(stuck, QStringList{"Save4.jrn"});
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.lastMessage().title, QString("Zorvanta"));
        QCOMPARE(f.platform.lastMessage().icon, Icon::Exclamation);
        QVERIFY2(f.platform.lastMessage().text.contains("\n\nSave4.jrn\n\n"),
                 qPrintable(f.platform.lastMessage().text));
        QVERIFY(f.platform.lastMessage().text.endsWith("A játék most elindul."));
    } else {
        QVERIFY(stuck.isEmpty());
        QVERIFY(f.platform.messages.isEmpty());
    }
    f.platform.messages.clear();
    f.loadFrom(0);
    f.roll(1, 3);
    f.saveInto(0);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(outside.snapshot(), world);
    QVERIFY(!QFile::exists(outside.path("new_file")));
    for (const char* file : {"SaveTab0.dat", "SavePlay0.dat", "SaveNaplo0.txt", "SFile.dat"})
        QVERIFY2(fileio::entryAt(file) == fileio::Entry::File, file);
    QCOMPARE(bytesOf("SaveTab0.dat"), bytesOf(WorkingTable));

    // Slot 5's journal name taken: a save there fails naming it.
    if (journal == Kind::FullFolder) {
        f.saveInto(4, QStringLiteral("Öt"));
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.lastMessage().text,
                 QString("A játékot nem sikerült elmenteni az 5. játszmába:\n"
                         "A Save4.jrn nevén egy mappa áll. Töröld vagy nevezd át, és próbáld "
                         "újra.\n\nAz elmentett játszmák változatlanok, a játék ugyanott megy "
                         "tovább."));
    }
}

void TestHostileFiles::onlyTheGamesOwnLeftoversGo() {
    // Names earlier versions staged with, and names like the game's own: a
    // player's files, kept. What this version leaves is removed.
    const QStringList players = {
        "temp.dat",    "regi.dat",      "SFile.tmp",           "SavePlay1.tmp",
        "SaveTab.new", "SaveTab12.new", ".SaveTab.dat.abcdef", ".SFile.dat.abc",
        "notes.new",   "Save5.jrn.txt"};
    const QStringList games = {
        "SaveTab3.new",      "SaveNaplo4.new",         "SFile.new",    ".JatekTab.dat.Xy12Z9",
        ".Save2.jrn.000000", ".SaveNaplo0.txt.aaaaaa", ".seed-AbCdEf", ".probe-123456"};
    for (const QString& name : players + games)
        writeBytes(name, name.toUtf8());
    QVERIFY(finishInterruptedSaves().isEmpty());
    for (const QString& name : players)
        QVERIFY2(bytesOf(name) == name.toUtf8(), qPrintable(name));
    for (const QString& name : games)
        QVERIFY2(!fileio::exists(name), qPrintable(name));
}

void TestHostileFiles::tableInUseALink_data() {
    QTest::addColumn<QString>("table"); // the table made a link
    QTest::addColumn<QString>("when");  // "start", "load", "play"
    QTest::addColumn<bool>("hard");     // a second name rather than a symbolic link
    QTest::newRow("the new game's table") << Table << "start" << false;
    QTest::newRow("the new game's table, a second name") << Table << "start" << true;
    QTest::newRow("the working table, at a load") << WorkingTable << "load" << false;
    QTest::newRow("the working table, during play") << WorkingTable << "play" << false;
    QTest::newRow("the working table, a second name, during play")
        << WorkingTable << "play" << true;
}

void TestHostileFiles::tableInUseALink() {
    QFETCH(QString, table);
    QFETCH(QString, when);
    QFETCH(bool, hard);
    const Outside outside;
    BoardFixture f;
    f.startGame({"Anna", "Béla"});
    f.saveInto(0, QStringLiteral("Egy"));
    if (when == "play") f.loadFrom(0);
    // The link names a copy of the table outside the folder.
    QVERIFY(QFile::copy(table, outside.path("table.dat")));
    QVERIFY(QFile::remove(table));
    if (hard)
        QVERIFY(::link(QFile::encodeName(outside.path("table.dat")).constData(),
                       QFile::encodeName(table).constData()) == 0);
    else
        QVERIFY(QFile::link(outside.path("table.dat"), table));
    const QStringList world = outside.snapshot();
    f.platform.messages.clear();

    if (when == "start") {
        // "Új játék" leaves the game on the board; the names dialog keeps
        // its names.
        f.platform.answers.enqueue(Answer::Yes);
        f.board->mnu_UjParti_Click();
        QVERIFY(f.board->Command1->isEnabled());
        QCOMPARE(f.state.tablePath, WorkingTable);
        f.choosePlayers({"Cili", "Dani"});
        QTest::mouseClick(f.board->playName()->Command1, Qt::LeftButton);
        QVERIFY(f.board->playName()->isVisible());
        QVERIFY(!f.board->Command1->isEnabled());
        // The question of "Új játék", then the refusal at each try.
        QCOMPARE(f.platform.messages.size(), 3);
        for (const auto& m : f.platform.messages.mid(1)) {
            QCOMPARE(m.title, QString(" Új játék "));
            QCOMPARE(m.text, QString("A SaveTab.dat hivatkozás (link), és a játék hivatkozáson "
                                     "át nem ír.\n\nAz új játék ezért nem indul el. Tedd a "
                                     "helyére magát a fájlt, vagy töröld, és indítsd újra a "
                                     "játékot: akkor a saját táblájával kezd."));
        }
        f.board->playName()->close();
    } else if (when == "load") {
        const GameState before = f.state;
        f.loadFrom(0);
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.lastMessage().title, QString(" Betöltés "));
        QCOMPARE(f.platform.lastMessage().text,
                 QString("Az 1. játszmát nem sikerült betölteni:\nA JatekTab.dat hivatkozás "
                         "(link), és a játék hivatkozáson át nem ír. Töröld, és próbáld újra."
                         "\n\nA tábla úgy marad, ahogy volt."));
        QCOMPARE(f.state.tablePath, before.tablePath);
        QCOMPARE(f.state.saveSlot, before.saveSlot);
    } else {
        // Landing on a street to buy: its record is not written, and not
        // through the link.
        f.platform.scripts[QStringLiteral("frm_Telek")] = [](QDialog& d) {
            static_cast<frm_Telek&>(d).cmd_Megvesz->click();
        };
        f.roll(1, 2);
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.lastMessage().title, QString(" Fájlhiba "));
        QCOMPARE(f.platform.lastMessage().text,
                 QString("A JatekTab.dat fájlba nem sikerült írni: hivatkozás (link), és a "
                         "játék hivatkozáson át nem ír.\n\nEz a lépés ezért elmaradt, a játék "
                         "megy tovább."));
        QCOMPARE(f.board->lb_Birtokos[3]->text(), QString());
    }
    QCOMPARE(outside.snapshot(), world);
}

void TestHostileFiles::smallFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("a full disk at a save") << "full at a save";
    QTest::newRow("a full disk during play") << "full during play";
    QTest::newRow("a slot name the game did not write") << "foreign name";
    QTest::newRow("an unreadable SaveTab.dat at a new game") << "unreadable table";
    QTest::newRow("the table in use cut short during play") << "cut short";
    QTest::newRow("the new game's table cut short during play") << "new table cut short";
}

void TestHostileFiles::smallFaults() {
    QFETCH(QString, fault);
    const Outside outside;
    const QStringList world = outside.snapshot();
    BoardFixture f;
    f.startGame({"Anna", "Béla"});
    f.saveInto(1, QStringLiteral("Kettő"));
    f.platform.messages.clear();
    QMap<QString, QByteArray> before;
    const auto keep = [&] {
        for (const QString& file : SlotFiles + QStringList{Table})
            before[file] = bytesOf(file);
    };
    const auto unchanged = [&] {
        for (const QString& file : SlotFiles + QStringList{Table})
            if (bytesOf(file) != before[file]) return false;
        return true;
    };
    const auto told = [&](const QString& title, const QString& text) {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.lastMessage().title, title);
        QCOMPARE(f.platform.lastMessage().text, text);
    };

    if (fault == "full at a save") {
        // The disk fills as the save's record is written.
        keep();
        fileio::setFaultHook([](fileio::Op op, const QString& path) {
            if (op != fileio::Op::Write || path != "SavePlay0.new") return false;
            errno = ENOSPC;
            return true;
        });
        f.saveInto(0, QStringLiteral("Egy"));
        fileio::setFaultHook({});
        told(" Mentés ", "A játékot nem sikerült elmenteni az 1. játszmába:\nMegtelt a lemez: a "
                         "SavePlay0.dat fájl nem fér el rajta. Szabadíts fel helyet, és próbáld "
                         "újra.\n\nAz elmentett játszmák változatlanok, a játék ugyanott megy "
                         "tovább.");
        QVERIFY(unchanged());
        QVERIFY(!fileio::exists("SavePlay0.dat"));
    } else if (fault == "full during play") {
        // Buying a street: the table's record finds the disk full.
        fileio::setFaultHook([](fileio::Op op, const QString&) {
            if (op != fileio::Op::Write) return false;
            errno = EDQUOT;
            return true;
        });
        f.platform.scripts[QStringLiteral("frm_Telek")] = [](QDialog& d) {
            static_cast<frm_Telek&>(d).cmd_Megvesz->click();
        };
        f.roll(1, 2);
        fileio::setFaultHook({});
        told(" Fájlhiba ", "A JatekTab.dat fájlba nem sikerült írni: megtelt a lemez.\n\nEz a "
                           "lépés ezért elmaradt, a játék megy tovább.");
        QCOMPARE(f.board->lb_Birtokos[3]->text(), QString());
    } else if (fault == "foreign name") {
        // A directory an older version or a person wrote: slot 3's name
        // ends in zeros, slot 4's has a tab in it.
        QByteArray directory = bytesOf(SlotDirectory);
        const auto entry = [](const QByteArray& name) {
            QByteArray e = name;
            e.append(QByteArray(150 - e.size(), '\0'));
            return e;
        };
        directory.replace(300, 150, entry("R\xe9gi"));
        directory.replace(450, 150, entry("Egy\tk\xe9t"));
        writeBytes(SlotDirectory, directory);
        writeBytes("SavePlay2.dat", bytesOf("SavePlay1.dat"));
        writeBytes("SaveTab2.dat", bytesOf("SaveTab1.dat"));
        QStringList shown;
        QList<bool> open;
        f.platform.scripts[QStringLiteral("frm_FileMent")] = [&](QDialog& d) {
            auto& w = static_cast<frm_FileMent&>(d);
            for (int i = 0; i < SlotCount; ++i) {
                shown << w.Text1[i]->text();
                open << w.Option1[i]->isEnabled();
            }
            w.Text1[0]->setText(QStringLiteral("Egy"));
            w.Option1[0]->click();
            w.cmd_ment->click();
        };
        f.board->mnu_ment_Click();
        QVERIFY(f.platform.messages.isEmpty());
        // Named games, locked as any other; the save into slot 1 keeps
        // their entries byte for byte, and slot 3 still loads.
        QCOMPARE(shown, (QStringList{"", "Kettő", "Régi", "Egy két", ""}));
        QCOMPARE(open, (QList<bool>{true, false, false, false, true}));
        const QByteArray after = bytesOf(SlotDirectory);
        QCOMPARE(after.mid(300, 300), directory.mid(300, 300));
        QCOMPARE(readSaveSlots()->slot[0].SlotName.trimmed(), QString("Egy"));
        f.loadFrom(2);
        QVERIFY(f.platform.messages.isEmpty());
        QCOMPARE(f.state.saveSlot, 3);
    } else if (fault == "unreadable table") {
        // "Új játék" with SaveTab.dat a pipe: the game on the board stays,
        // the player is told which file.
        QVERIFY(QFile::remove(Table));
        QCOMPARE(::mkfifo(QFile::encodeName(Table).constData(), 0644), 0);
        const GameState was = f.state;
        f.platform.answers.enqueue(Answer::Yes);
        f.board->mnu_UjParti_Click();
        QCOMPARE(f.platform.messages.size(), 2);
        QCOMPARE(f.platform.lastMessage().title, QString(" Új játék "));
        QCOMPARE(f.platform.lastMessage().text,
                 QString("A SaveTab.dat telektábla nem olvasható, így a játékban egyetlen "
                         "lépés sem működne.\n\nAz új játék ezért nem indul el. Tedd a helyére "
                         "magát a fájlt, vagy töröld, és indítsd újra a játékot: akkor a saját "
                         "táblájával kezd."));
        QVERIFY(f.board->Command1->isEnabled());
        QCOMPARE(f.state.tablePath, was.tablePath);
        QCOMPARE(f.state.players[1].name, was.players[1].name);
    } else {
        // Another program cuts the table in use short: told before any
        // slot is chosen, and nothing is saved.
        if (fault == "cut short") {
            f.loadFrom(1);
        } else {
            f.platform.answers.enqueue(Answer::Yes);
            f.board->mnu_UjParti_Click();
            f.startGame({"Cili", "Dani"});
        }
        f.platform.messages.clear();
        f.platform.modalsRun.clear();
        const QString inUse = f.state.tablePath;
        QCOMPARE(inUse, fault == "cut short" ? WorkingTable : Table);
        keep();
        writeBytes(inUse, before[inUse].left(20 * TelekRecordLength));
        keep();
        f.board->mnu_ment_Click();
        told(" Mentés ",
             QStringLiteral("A %1 telektábla játék közben megrövidült: egy másik program (vagy a "
                            "játék egy másik példánya) elvette a végét, és mezők adatai "
                            "hiányoznak belőle.\n\nEzt a játékot ezért nem lehet elmenteni; az "
                            "elmentett játszmák változatlanok.")
                 .arg(inUse));
        QVERIFY(!f.platform.modalsRun.contains("frm_FileMent"));
        QVERIFY(unchanged());
        // Nor does a save that gets past the board.
        SaveSlotRecord directory = *readSaveSlots();
        directory.slot[0] = {QStringLiteral("Egy"), savePlayPath(0), Time};
        QCOMPARE(f.assembly->game().save(0, directory).trouble, FileTrouble::CutShort);
        QVERIFY(unchanged());
    }
    QCOMPARE(outside.snapshot(), world);
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"
