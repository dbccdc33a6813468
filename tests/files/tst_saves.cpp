// Saved games through the board's menu and the real dialogs: the bytes of the
// three files, slot locking and deleting, loading back exactly, and saves
// that fail at any file step without losing a saved game.

#include "board_test.h"
#include "engine/board.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "engine/money.h"
#include "engine/save_files.h"
#include "engine/save_store.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/board/play_name.h"
#include "windows/common/board_widgets.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QtEndian>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zv;

namespace {

// Table is the file a newly started game works on, and it stays the table in use until a save or a
// load moves play over to WorkingTable. Time is the clock text the tests expect in a saved slot,
// so the directory bytes can be compared exactly.
const QString Table = QStringLiteral("SaveTab.dat");
const QString Time = QStringLiteral("2026.12.13 - 18:00:05");

// The file is read afresh on each call, so a value kept from before an action and a second call
// after it can be compared to show that nothing on disk moved.
QByteArray bytesOf(const QString& name) {
    return BoardFixture::fileBytes(name);
}

// The old contents are truncated away, so the file ends up holding exactly these bytes. A failed
// QVERIFY or QCOMPARE returns from this helper only; the test that called it is marked failed but
// runs on.
void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The numbers in the saved files are little-endian whatever machine runs the test, and an offset
// need not be aligned: the cash fields, for one, start at the odd offset 323. Nothing checks the
// range, so callers compare the file's size first or use bytes they know to be long enough.
std::int16_t i16At(const QByteArray& b, int offset) {
    return qFromLittleEndian<std::int16_t>(b.constData() + offset);
}
std::int32_t i32At(const QByteArray& b, int offset) {
    return qFromLittleEndian<std::int32_t>(b.constData() + offset);
}
std::int64_t i64At(const QByteArray& b, int offset) {
    return qFromLittleEndian<std::int64_t>(b.constData() + offset);
}
// Changes the two bytes in place and never lengthens the array. data() detaches a shared
// QByteArray, so a copy taken earlier keeps the old bytes.
void putI16(QByteArray& b, int offset, std::int16_t v) {
    qToLittleEndian(v, b.data() + offset);
}
void putI64(QByteArray& b, int offset, std::int64_t v) {
    qToLittleEndian(v, b.data() + offset);
}

// A text as a fixed-length field holds it.
QByteArray field(const QString& text, int length) {
    // The text is converted before it is cut, because the length counts bytes of the file and not
    // characters. "Anna" in a field of 30 is 4 bytes and 26 spaces; a longer text loses its end,
    // so the fill is never negative.
    QByteArray b = toCp1250(text).left(length);
    return b + QByteArray(length - b.size(), ' ');
}

// A slot directory naming the given slots ("" for a free one).
QByteArray directory(const QStringList& names) {
    // Five entries of 150 bytes make the 750 of SFile.dat: name at 0, record path at 50, time at
    // 100 within each entry. value(k) gives an empty text past the end of the list, so {"Egy"}
    // describes one saved game and four free slots of 150 spaces.
    QByteArray b;
    for (int k = 0; k < SlotCount; ++k) {
        const QString name = names.value(k);
        b += field(name, 50) + field(name.isEmpty() ? QString() : savePlayPath(k), 50) +
             field(name.isEmpty() ? QString() : Time, 50);
    }
    return b;
}

} // namespace

// Each test drives the real board through the fixture f. saveInto and loadFrom take a slot's row
// counted from 0, while state().saveSlot and the messages count from 1 and saveSlot 0 means that
// no saved game is loaded. Dialogs are answered by scripts registered under the dialog's name,
// messages and questions by queued answers, and results are read back from the files, the game
// state and the widgets. File names are relative, so the current folder is the game's folder.
class TestSaves : public BoardTest {
    Q_OBJECT
public:
    // Three players leave the fourth place unused, which lets the tests check what is written for
    // a player who is not in the game. The expected bytes and lines count on the names Anna, Béla
    // and Cili and on 15000 in cash each.
    TestSaves() : BoardTest(ThreePlayers) {}

private slots:
    // Qt Test runs private slots as tests, in the order they are declared. A slot ending in _data
    // is not a test: it runs first and fills the rows, and the slot of the same name then runs
    // once for each row. Helpers must stay out of this section or they would be run as tests.
    void firstSaveIntoSlot3();
    void tokenPlacesKeepFourDecimals_data();
    void tokenPlacesKeepFourDecimals();
    void namesCutAndFilled_data();
    void namesCutAndFilled();
    void slotTime();
    void missingOrEmptyDirectory_data();
    void missingOrEmptyDirectory();
    void slotLocking_data();
    void slotLocking();
    void saveNeedsAName();
    void deleteQuestion_data();
    void deleteQuestion();
    void deleteKeepsTheDirectoryWhenItCannotBeWritten();
    void loadDialogChoice_data();
    void loadDialogChoice();
    void loadDialogCancel();
    void roundTrip();
    void savedGameNeverChanges();
    void savedInAnyLanguage();
    void loadByPlayerCount_data();
    void loadByPlayerCount();
    void loadRefused_data();
    void loadRefused();
    void loadMendsHandEditedValues_data();
    void loadMendsHandEditedValues();
    void finishedGameStaysOver();
    void tokenBesideItsFieldComesBack();
    void savedBeforeTheFirstRoll();
    void loadAnyBytes();
    void saveFaults_data();
    void saveFaults();
    void failedRollbackIsTold();
    void oversizedDirectory_data();
    void oversizedDirectory();
    void killedSaves();
    void readOnlyFolder();
    void nothingToSave();
    void notWhileTheTokenWalks_data();
    void notWhileTheTokenWalks();

private:
    ScriptedPlatform& platform() { return f->platform; }

    // The place comes from walking the distance from START, so it is the one the token would have
    // reached in play. Field and place have to agree: a load moves a token that stands beside its
    // field back onto it, and a comparison after the load would then fail.
    void putOn(int player, int fieldNo) {
        const Step place = walkFromStart(player, fieldNo);
        placeToken(player, place.left, place.top);
        state().players[player].field = fieldNo;
    }
    // Sets only the place, not the field, so a test can put the two at odds on purpose.
    // placeTokens() then brings the widgets in line with the state.
    void placeToken(int player, double left, double top) {
        state().players[player].tokenLeft = left;
        state().players[player].tokenTop = top;
        board().placeTokens();
    }
    // Puts the player in jail with values that differ from a fresh game, 2 rounds and 1 visit, so
    // that each can be recognised in the saved bytes. The two numbers also differ from each other,
    // which would show up fields that were swapped.
    void jail(int player) {
        placeToken(player, jailSpotLeft(player), SpotTop);
        state().players[player].field = JailField;
        state().players[player].inJail = true;
        state().players[player].jailRounds = 2;
        state().players[player].jailVisits = 1;
    }
    // Everything of the game a player or a saved file can see, one line
    // each; names and label texts without the filling a save gives them.
    QStringList picture();
};

// The result is a list of plain lines, so two moments of a game compare with a single QCOMPARE,
// and a single expected line can be looked up with contains(). The table's path is part of it: a
// game saved while still on SaveTab.dat has to be pictured after the save, when it already plays
// on WorkingTable.
QStringList TestSaves::picture() {
    const GameState& s = state();
    QStringList lines;
    lines << QStringLiteral("turn %1 of %2, double %3 x%4")
                 .arg(s.currentPlayer)
                 .arg(s.playerCount)
                 .arg(s.doubleRolled)
                 .arg(s.doubleCount);
    lines << QStringLiteral("table %1").arg(s.tablePath);
    for (int p = 1; p <= MaxPlayers; ++p) {
        // The name is trimmed because a loaded name carries the spaces that filled its 30 bytes,
        // while a typed one does not. Without that no picture taken before a save could match one
        // taken after the load.
        lines << QStringLiteral("player %1: %2 cash %3 at %4 jail %5/%6 visits %7 cards %8 "
                                "active %9")
                     .arg(p)
                     .arg(s.players[p].name.trimmed())
                     .arg(s.players[p].cash)
                     .arg(s.players[p].field)
                     .arg(s.players[p].inJail)
                     .arg(s.players[p].jailRounds)
                     .arg(s.players[p].jailVisits)
                     .arg(s.players[p].freeCards)
                     .arg(s.players[p].active);
        // Four decimals are what the file keeps of a place, so the picture compares places to the
        // precision a load can give back. isVisibleTo(&board()) tells whether the token would show
        // with the board on screen, so the answer does not depend on the window being shown.
        lines << QStringLiteral("token %1: %2 (%3, %4) %5")
                     .arg(p)
                     .arg(s.players[p].onBoard)
                     .arg(s.players[p].tokenLeft, 0, 'f', 4)
                     .arg(s.players[p].tokenTop, 0, 'f', 4)
                     .arg(board().Player[p]->isVisibleTo(&board()) ? "shown" : "hidden");
        lines << QStringLiteral("row %1: %2 | %3 %4")
                     .arg(p)
                     .arg(board().lb_vagyon[p][0]->text(), board().lb_vagyon[p][1]->text())
                     .arg(board().lb_vagyon[p][0]->isVisibleTo(&board()) ? "shown" : "hidden");
    }
    lines << QStringLiteral("status %1 | %2 | %3 | %4 | %5")
                 .arg(board().lb_akt_player[0]->text().trimmed(),
                      board().lb_PlayNeve->text().trimmed(), board().lb_Vagyon->text().trimmed(),
                      board().lb_TelekNeve->text().trimmed(), board().lb_akt_player[1]->text());
    QString marks;
    // Fields without an owner label have a null pointer here and are passed over. The number in
    // front of each text keeps the marks apart, as in "3:1 " for field 3 owned by player 1.
    for (int n = 1; n < FieldCount; ++n)
        if (board().lb_Birtokos[n])
            marks += QStringLiteral("%1:%2 ").arg(n).arg(board().lb_Birtokos[n]->text());
    lines << marks;
    // Which buttons are enabled is not read from the record by name anywhere in these tests, but
    // it decides what a player can do after a load, so it belongs to the picture.
    lines << QStringLiteral("roll %1 players-menu %2 mortgage %3 trade %4")
                 .arg(board().Command1->isEnabled())
                 .arg(board().mnu_player_num->menuAction()->isEnabled())
                 .arg(board().cmd_Zalog->isEnabled())
                 .arg(board().cmd_advet->isEnabled());
    return lines;
}

// Checks a first save byte by byte. The players are given values that differ from one another,
// such as a debt, a jail stay and a free card, so that a field written at the wrong offset or for
// the wrong player is noticed.
void TestSaves::firstSaveIntoSlot3() {
    const QByteArray table = bytesOf(Table);
    QCOMPARE(table.size(), 2535);
    // Anna and Béla each take a roll that costs nothing: the turn, and the
    // status area, are Cili's.
    state().players[3].cash = -2500;
    // Two rolls without a double pass the turn from Anna to Béla and on to Cili. Both tokens are
    // then put back on START, which leaves the turn and the status area as the rolls made them but
    // gives known places.
    f->roll(1, 2);
    f->roll(2, 3);
    QCOMPARE(state().currentPlayer, 3);
    putOn(1, 0);
    putOn(2, 0);
    jail(2);
    state().players[1].freeCards = 1;
    state().players[3].jailVisits = 4;

    f->saveInto(2, QStringLiteral("Vasárnapi parti"));

    QVERIFY(platform().messages.isEmpty());
    // The save is confirmed where the player looks: the status line and the log.
    const QString confirmed = QStringLiteral("Elmentve a 3. helyre: „Vasárnapi parti”.");
    QCOMPARE(board().lb_Uzenet->text(), confirmed);
    QCOMPARE(board().story().lines().back().text(), confirmed);
    // The save moves play to the working copy, so SaveTab.dat stays as it was when the game began.
    // saveSlot remains 0, since saving into a slot does not make it the loaded one.
    QCOMPARE(state().tablePath, WorkingTable);
    QCOMPARE(state().saveSlot, 0);
    QCOMPARE(bytesOf(Table), table);
    QCOMPARE(bytesOf("SaveTab2.dat"), table);

    const QByteArray dir = bytesOf("SFile.dat");
    QCOMPARE(dir.size(), 750);
    // Slots 1 and 2 fill bytes 0 to 299 and slot 3 starts at 2 * 150 = 300. The free slots around
    // it are written as spaces, so the file has its full 750 bytes from the first save on.
    QCOMPARE(dir.left(300), QByteArray(300, ' '));
    QCOMPARE(dir.mid(300, 150),
             field("Vasárnapi parti", 50) + field("SavePlay2.dat", 50) + field(Time, 50));
    QCOMPARE(dir.mid(450), QByteArray(300, ' '));

    const QByteArray play = bytesOf("SavePlay2.dat");
    QCOMPARE(play.size(), 347);
    QCOMPARE(i16At(play, 0), std::int16_t(3));
    QCOMPARE(play.mid(2, 8), QByteArray(8, '\0'));
    // Truth values are stored as 16-bit numbers, -1 for true and 0 for false. Player 4 is not in
    // the game and so has 0 here, yet his cash and token place are still written.
    const std::int16_t active[] = {-1, -1, -1, 0};
    // p counts from 0, so player 2 is p == 1: active at 12, field at 20, free cards at 28, in jail
    // at 38, token top at 64, cash at 327 and jail visits at 341. The last of these arrays ends at
    // 339 + 4 * 2 = 347, the length of the record.
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(i16At(play, 10 + 2 * p), active[p]);
        QCOMPARE(i16At(play, 18 + 2 * p), std::int16_t(p == 1 ? 10 : 0));
        QCOMPARE(i16At(play, 26 + 2 * p), std::int16_t(p == 0 ? 1 : 0));
        QCOMPARE(i16At(play, 36 + 2 * p), std::int16_t(p == 1 ? -1 : 0));
        // Places are 64-bit integers holding ten-thousandths: a top of 7650 is stored as 76500000.
        // The jail's spot has the same top as START, so the jailed player needs no exception here.
        QCOMPARE(i64At(play, 56 + 8 * p), std::int64_t(76500000));
        QCOMPARE(i32At(play, 323 + 4 * p), p == 2 ? -2500 : 15000);
        QCOMPARE(i16At(play, 339 + 2 * p), std::int16_t(p == 1 ? 1 : p == 2 ? 4 : 0));
    }
    QCOMPARE(i16At(play, 34), std::int16_t(0));
    QCOMPARE(i16At(play, 44), std::int16_t(0));
    // The jail rounds have five elements where the other arrays have four, because element 0 is
    // stored too. Player 2's rounds are therefore at 46 + 2 * 2 = 50 and not at 48.
    QCOMPARE(i16At(play, 46), std::int16_t(0)); // element 0 of the jail rounds
    QCOMPARE(i16At(play, 48), std::int16_t(0));
    QCOMPARE(i16At(play, 50), std::int16_t(2));
    // The left sides start at 88. Anna, Cili and the unused fourth token stand on START at 7440,
    // 7770 and 7920; only player 2 is elsewhere, and his 203.2 shows that a fraction survives.
    QCOMPARE(i64At(play, 88), std::int64_t(74400000));
    QCOMPARE(i64At(play, 96), std::int64_t(2032000)); // player 2 on the jail spot 203.2
    QCOMPARE(i64At(play, 104), std::int64_t(77700000));
    QCOMPARE(i64At(play, 112), std::int64_t(79200000));
    // From 120 on the record keeps the texts of the status area as shown: field name, cash, player
    // name and number. They belong to Cili, whose turn it is, and not to the player who moved
    // last.
    QCOMPARE(play.mid(120, 30), field("STARTMEZŐ", 30));
    QCOMPARE(play.mid(150, 20), field("- 2 500,-Ft", 20));
    QCOMPARE(play.mid(170, 30), field("Cili", 30));
    QCOMPARE(play.mid(200, 1), QByteArray("3"));
    QCOMPARE(play.mid(201, 120),
             field("Anna", 30) + field("Béla", 30) + field("Cili", 30) + field("", 30));
    QCOMPARE(i16At(play, 321), std::int16_t(3));
    // Staged files, the journal and hidden temporary files must be gone once a save has ended.
    // QDir::Hidden is needed for the ".*" pattern to find anything.
    QCOMPARE(QDir().entryList({"*.new", "*.jrn", ".*"}, QDir::Files | QDir::Hidden), QStringList());

    // Play goes on in a copy: neither the new game's table nor the slot's
    // changes.
    QCOMPARE(bytesOf(WorkingTable), table);
    // The purchase is written through state().tablePath, as play does it. If that still named
    // SaveTab.dat or the slot's own table, one of the next two comparisons would fail.
    own(1, 2, 0, false, state().tablePath);
    QCOMPARE(bytesOf(Table), table);
    QCOMPARE(bytesOf("SaveTab2.dat"), table);
    QCOMPARE(TelekTable::read(WorkingTable, 1)->Owner, std::int16_t(2));
}

void TestSaves::tokenPlacesKeepFourDecimals_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("fieldNo");
    QTest::addColumn<double>("left");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("jail spot of 1") << 1 << 10 << 58.0 << qint64(580000);
    QTest::newRow("jail spot of 2") << 2 << 10 << 203.2 << qint64(2032000);
    QTest::newRow("jail spot of 3") << 3 << 10 << 348.3 << qint64(3483000);
    // Up the left side and round the corner from the jail's spot.
    QTest::newRow("walked on from the jail spot") << 2 << 21 << 203.2 + 900 << qint64(11032000);
}

// Saves a token standing at a fractional place, looks at the stored integer, and then checks that
// a load gives back the same place in the state and on the widget. A place off by a rounding step
// could otherwise be taken for a token beside its field.
void TestSaves::tokenPlacesKeepFourDecimals() {
    QFETCH(int, player);
    QFETCH(int, fieldNo);
    QFETCH(double, left);
    QFETCH(qint64, stored);
    // The jail's spot, and the walk on from it to the field.
    const Step walked = walkTo(player, JailField, jailSpotLeft(player), SpotTop, fieldNo);
    const double top = walked.top;
    QCOMPARE(walked.left, left);
    state().players[player].field = fieldNo;
    state().players[player].inJail = fieldNo == JailField;
    placeToken(player, left, top);
    f->saveInto(0, QStringLiteral("Börtön"));
    // 88 is where the left sides begin and each takes 8 bytes, so player 3 is read at 88 + 16 =
    // 104.
    QCOMPARE(i64At(bytesOf("SavePlay0.dat"), 88 + 8 * (player - 1)), stored);
    // The token is moved away first, so the comparisons below can hold only if the load really
    // puts it back.
    placeToken(player, 4000, 4000);
    f->loadFrom(0);
    QCOMPARE(state().players[player].tokenLeft, left);
    QCOMPARE(state().players[player].tokenTop, top);
    QCOMPARE(board().Player[player]->pos(), QPoint(twipsToPixels(left), twipsToPixels(top)));
}

// The loaded name is exactly 30 characters in each row: "Anna" gains 26 spaces, the second name
// fits without fill, and the 35 characters of the third lose "rmina". Letters such as ő and ű
// count as one byte each, which would not hold in UTF-8.
void TestSaves::namesCutAndFilled_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("short") << "Anna"
                           << "Anna                          ";
    QTest::newRow("exactly 30") << "Árvíztűrő tükörfúrógép Őrsöd 3"
                                << "Árvíztűrő tükörfúrógép Őrsöd 3";
    QTest::newRow("longer") << "Nagy-Kovács Zsófia Erzsébet Hermina"
                            << "Nagy-Kovács Zsófia Erzsébet He";
}

// The spaces stay in the player's name after a load and are removed only for display, which is why
// the state is compared with the filled text and the label with the trimmed one. Code that
// compares names after a load has to allow for the fill.
void TestSaves::namesCutAndFilled() {
    QFETCH(QString, name);
    QFETCH(QString, loaded);
    state().players[1].name = name;
    f->saveInto(1, QStringLiteral("Nevek"));
    QCOMPARE(bytesOf("SavePlay1.dat").mid(201, 30), toCp1250(loaded));
    state().players[1].name = QStringLiteral("Más");
    f->loadFrom(1);
    QCOMPARE(state().players[1].name, loaded);
    QCOMPARE(board().lb_vagyon[1][0]->text(), loaded.trimmed());
}

// The other tests run with a scripted clock, so this is where the real one is checked. Its text of
// 21 characters has the same shape as Time and fits well into the directory's 50 bytes.
void TestSaves::slotTime() {
    QtPlatform real;
    const QRegularExpression shape(
        QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} - \\d{2}:\\d{2}:\\d{2}$"));
    QVERIFY2(shape.match(real.clockText()).hasMatch(), qPrintable(real.clockText()));
}

// The torn row keeps 170 bytes: the whole first entry of 150 and 20 spaces of the second. It shows
// that complete entries are still used when the file ends too soon and that the rest count as
// free.
void TestSaves::missingOrEmptyDirectory_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("torn after the first slot") << true << directory({"Egy"}).left(170);
}

// A directory that is absent, empty or cut short is no error: the dialog opens without a message,
// and slots that cannot be read are offered as free.
void TestSaves::missingOrEmptyDirectory() {
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    if (present) writeBytes("SFile.dat", bytes);
    QStringList names;
    QList<bool> enabled;
    platform().scripts["frm_FileMent"] = [&](QDialog& d) {
        auto& w = static_cast<frm_FileMent&>(d);
        for (int i = 0; i < SlotCount; ++i) {
            names << w.Text1[i]->text();
            enabled << (w.Option1[i]->isEnabled() && w.Text1[i]->isEnabled());
        }
    };
    board().mnu_ment_Click();
    // Of the three rows only the torn one has more than 50 bytes, so this picks out the case where
    // slot 1 has a name. That slot is then locked, because no saved game is loaded.
    const bool firstNamed = bytes.size() > 50;
    QCOMPARE(names, QStringList({firstNamed ? "Egy" : "", "", "", "", ""}));
    QCOMPARE(enabled, QList<bool>({!firstNamed, true, true, true, true}));
    QVERIFY(platform().messages.isEmpty());
    // Reading made nothing.
    QCOMPARE(QFile::exists("SFile.dat"), present);
}

// saveSlot counts from 1 while the letters and the selected row count from 0: loading slot 3 opens
// and selects row 2. If the loaded slot has since become free, as in the last row, it is open like
// any free slot but is not selected, so saving waits for a choice.
void TestSaves::slotLocking_data() {
    QTest::addColumn<int>("saveSlot");
    QTest::addColumn<QString>("locked"); // one character a row: L locked, - open
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("saveEnabled");
    // Slots 1, 3 and 4 hold games.
    QTest::newRow("no game loaded") << 0 << "L-LL-" << -1 << false;
    QTest::newRow("slot 3 loaded") << 3 << "L--L-" << 2 << true;
    QTest::newRow("free slot 2 loaded") << 2 << "L-LL-" << -1 << false;
}

// A slot that holds a game is locked against overwriting unless it is the one the running game was
// loaded from. The directory is written directly, without records or tables, since the dialog goes
// by the directory alone.
void TestSaves::slotLocking() {
    QFETCH(int, saveSlot);
    QFETCH(QString, locked);
    QFETCH(int, selected);
    QFETCH(bool, saveEnabled);
    writeBytes("SFile.dat", directory({"Egy", "", "Három", "Négy"}));
    state().saveSlot = static_cast<std::int16_t>(saveSlot);
    QString seen;
    // -2 is neither a row nor the -1 for no selection, so the comparison fails if the script never
    // ran. A failed check inside the script only leaves the script, which is why the values are
    // collected here and compared after the dialog has closed.
    int chosen = -2;
    bool save = false, del = false;
    platform().scripts["frm_FileMent"] = [&](QDialog& d) {
        auto& w = static_cast<frm_FileMent&>(d);
        for (int i = 0; i < SlotCount; ++i) {
            QCOMPARE(w.Option1[i]->isEnabled(), w.Text1[i]->isEnabled());
            seen += w.Option1[i]->isEnabled() ? '-' : 'L';
        }
        chosen = w.selectedRow();
        save = w.cmd_ment->isEnabled();
        del = w.cmd_Delete->isEnabled();
        QCOMPARE(w.windowTitle(), QString("Játék mentése"));
        QCOMPARE(w.Text1[2]->text(), QString("Három"));
        // A locked slot cannot be chosen.
        w.Option1[0]->click();
        QVERIFY(!w.Option1[0]->isChecked());
    };
    board().mnu_ment_Click();
    QCOMPARE(seen, locked);
    QCOMPARE(chosen, selected);
    QCOMPARE(save, saveEnabled);
    QVERIFY(del);
    QVERIFY(platform().messages.isEmpty());
    // The directory names this record but it was never written. It must still be absent, since the
    // dialog was opened and closed without a save.
    QVERIFY(!QFile::exists("SavePlay2.dat"));
}

// A save needs a name that is more than spaces. The dialog enforces this through the save button's
// enabled state, both for a free slot and for a loaded game whose name has been emptied.
void TestSaves::saveNeedsAName() {
    platform().scripts["frm_FileMent"] = [&](QDialog& d) {
        auto& w = static_cast<frm_FileMent&>(d);
        w.Option1[1]->click();
        QCOMPARE(platform().messages.size(), 1);
        QCOMPARE(platform().lastMessage().title, QString("Hiba"));
        QCOMPARE(platform().lastMessage().text, QString("Nincs beírva mentés neve..."));
        QCOMPARE(platform().lastMessage().icon, Icon::None);
        QCOMPARE(w.focusWidget(), w.Text1[1]);
        QVERIFY(!w.cmd_ment->isEnabled());
        // click() on a disabled button does nothing, so the dialog has to be still open on the
        // next line.
        w.cmd_ment->click(); // disabled: nothing
        QVERIFY(w.isVisible());
        // The name typed next is the one saved; a name of spaces is none.
        QTest::keyClicks(w.Text1[1], QStringLiteral("   "));
        QVERIFY(!w.cmd_ment->isEnabled());
        // The three spaces are removed before the real name goes in, since otherwise they would be
        // saved in front of it and the directory bytes below would differ.
        w.Text1[1]->clear();
        w.Text1[1]->insert(QStringLiteral("Délutáni kör"));
        QVERIFY(w.cmd_ment->isEnabled());
        w.cmd_ment->click();
    };
    board().mnu_ment_Click();
    QCOMPARE(bytesOf("SFile.dat").mid(150, 50), field("Délutáni kör", 50));
    QCOMPARE(state().tablePath, WorkingTable);

    // A loaded game's name emptied in the box is not saved nameless.
    state().saveSlot = 2;
    platform().scripts["frm_FileMent"] = [&](QDialog& d) {
        auto& w = static_cast<frm_FileMent&>(d);
        QCOMPARE(w.selectedRow(), 1);
        QVERIFY(w.cmd_ment->isEnabled());
        w.Text1[1]->clear();
        QVERIFY(!w.cmd_ment->isEnabled());
        w.cmd_ment->click();
    };
    const QByteArray before = bytesOf("SFile.dat");
    board().mnu_ment_Click();
    QCOMPARE(bytesOf("SFile.dat"), before);
}

// The answer is the number a player types, from 1, and deleted is the row, from 0, so "3" goes
// with 2. Spaces before the number and words after it are accepted, but a fraction is refused with
// a point or a comma. An empty answer is what a cancelled question gives, so it brings no message.
void TestSaves::deleteQuestion_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<Answer>("confirmation");
    QTest::addColumn<int>("deleted"); // slot row, -1 for none
    QTest::newRow("3, yes") << "3" << false << Answer::Yes << 2;
    QTest::newRow("3, no") << "3" << false << Answer::No << -1;
    QTest::newRow("leading number") << " 3. játszma" << false << Answer::Yes << 2;
    QTest::newRow("a free slot") << "5" << false << Answer::Yes << 4;
    QTest::newRow("6") << "6" << true << Answer::Yes << -1;
    QTest::newRow("0") << "0" << true << Answer::Yes << -1;
    QTest::newRow("-3") << "-3" << true << Answer::Yes << -1;
    QTest::newRow("no number") << "harmadik" << true << Answer::Yes << -1;
    QTest::newRow("spaces") << "   " << true << Answer::Yes << -1;
    QTest::newRow("not whole") << "2.5" << true << Answer::Yes << -1;
    QTest::newRow("not whole, comma") << "3,5" << true << Answer::Yes << -1;
    QTest::newRow("huge") << "99999999999999999999999" << true << Answer::Yes << -1;
    QTest::newRow("cancelled") << "" << false << Answer::Yes << -1;
}

// Goes through the delete button's three ends: cancelled, refused, and asked with yes or no. In
// each case the dialog stays open and its rows have to match what is on disk.
void TestSaves::deleteQuestion() {
    QFETCH(QString, answer);
    QFETCH(bool, refused);
    QFETCH(Answer, confirmation);
    QFETCH(int, deleted);
    f->saveInto(0, QStringLiteral("Egy"));
    f->saveInto(2, QStringLiteral("Három"));
    const QByteArray dir = bytesOf("SFile.dat");
    platform().messages.clear();
    platform().inputAnswers.enqueue(answer);
    // A confirmation is queued only where the question will be asked. A spare answer left in the
    // queue could be taken by a later question in the same test.
    if (!answer.isEmpty() && !refused) platform().answers.enqueue(confirmation);
    QStringList namesAfter;
    QList<bool> openAfter;
    bool saveAfter = true;
    platform().scripts["frm_FileMent"] = [&](QDialog& d) {
        auto& w = static_cast<frm_FileMent&>(d);
        w.cmd_Delete->click();
        QVERIFY(w.isVisible());
        for (int i = 0; i < SlotCount; ++i) {
            namesAfter << w.Text1[i]->text();
            openAfter << w.Option1[i]->isEnabled();
        }
        saveAfter = w.cmd_ment->isEnabled();
    };
    board().mnu_ment_Click();

    QCOMPARE(platform().inputs.size(), 1);
    QCOMPARE(platform().inputs[0].title, QString("Játszma Törlése"));
    QCOMPARE(platform().inputs[0].prompt,
             QString("Add meg, hogy melyik játszmát töröljem 1-5 ig."));
    QCOMPARE(platform().inputs[0].defaultText, QString());
    if (answer.isEmpty()) {
        QVERIFY(platform().messages.isEmpty());
    } else if (refused) {
        QCOMPARE(platform().messages.size(), 1);
        QCOMPARE(platform().lastMessage().title, QString(" Hiba !"));
        QCOMPARE(platform().lastMessage().text, QString("A játszma száma 1 - 5 ig adható meg ."));
        QCOMPARE(platform().lastMessage().icon, Icon::Stop);
    } else {
        QCOMPARE(platform().messages.size(), 1);
        QCOMPARE(platform().lastMessage().title, QString(" Törlés "));
        // The question repeats the answer as it was typed, not the number read from it, so " 3.
        // játszma" appears with its leading space and its words. The wording is compared letter
        // for letter.
        QCOMPARE(platform().lastMessage().text,
                 "Biztos hogy Törölhető\n" + answer + ". jéték mentése?\n");
        QCOMPARE(platform().lastMessage().buttons, Buttons::YesNo);
        QCOMPARE(platform().lastMessage().icon, Icon::Question);
    }
    // The slot tables stay whatever happens.
    QVERIFY(QFile::exists("SaveTab0.dat"));
    QVERIFY(QFile::exists("SaveTab2.dat"));
    if (deleted < 0) {
        QCOMPARE(bytesOf("SFile.dat"), dir);
        QVERIFY(QFile::exists("SavePlay0.dat"));
        QVERIFY(QFile::exists("SavePlay2.dat"));
        QCOMPARE(namesAfter, QStringList({"Egy", "", "Három", "", ""}));
        QCOMPARE(openAfter, QList<bool>({false, true, false, true, true}));
        return;
    }
    QVERIFY(!QFile::exists(savePlayPath(deleted)));
    // Deleting row 2 turns bytes 300 to 449 into spaces and leaves the others alone. For the free
    // slot 5 the range was spaces already, so the expected directory is the old one.
    QByteArray expected = dir;
    expected.replace(150 * deleted, 150, QByteArray(150, ' '));
    QCOMPARE(bytesOf("SFile.dat"), expected);
    QCOMPARE(namesAfter[deleted], QString());
    QVERIFY(openAfter[deleted]);
    QVERIFY(!saveAfter);
    // The freed slot takes a new game.
    f->saveInto(deleted, QStringLiteral("Új"));
    QCOMPARE(bytesOf("SFile.dat").mid(150 * deleted, 50), field("Új", 50));
    QCOMPARE(bytesOf(savePlayPath(deleted)).size(), 347);
}

// If the directory cannot be replaced, the delete must have no effect. Were the record gone while
// the directory still named it, the slot would look saved and could not be loaded.
void TestSaves::deleteKeepsTheDirectoryWhenItCannotBeWritten() {
    f->saveInto(2, QStringLiteral("Három"));
    const QByteArray dir = bytesOf("SFile.dat");
    platform().messages.clear();
    // A hook that returns true makes that one file step fail. For a rename the path given is the
    // target, so this strikes when the new directory is put in place and lets earlier steps pass.
    fileio::setFaultHook([](fileio::Op op, const QString& path) {
        return op == fileio::Op::Rename && path == "SFile.dat";
    });
    platform().inputAnswers.enqueue("3");
    platform().answers.enqueue(Answer::Yes);
    QString nameAfter;
    platform().scripts["frm_FileMent"] = [&](QDialog& d) {
        auto& w = static_cast<frm_FileMent&>(d);
        w.cmd_Delete->click();
        nameAfter = w.Text1[2]->text();
        QVERIFY(!w.Option1[2]->isEnabled());
    };
    board().mnu_ment_Click();
    QCOMPARE(nameAfter, QString("Három"));
    QCOMPARE(platform().lastMessage().title, QString(" Fájlhiba "));
    QVERIFY(platform().lastMessage().text.contains("SFile.dat"));
    QCOMPARE(bytesOf("SFile.dat"), dir);
    QVERIFY(QFile::exists("SavePlay2.dat"));
}

// Button, name and time of a row all count as choosing it, so each is tried on a saved slot, row
// 1, and on a free one, row 3.
void TestSaves::loadDialogChoice_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("control"); // option, name or time
    QTest::addColumn<bool>("loadable");
    QTest::newRow("button of a saved game") << 1 << "option" << true;
    QTest::newRow("name of a saved game") << 1 << "name" << true;
    QTest::newRow("time of a saved game") << 1 << "time" << true;
    QTest::newRow("button of a free slot") << 3 << "option" << false;
    QTest::newRow("name of a free slot") << 3 << "name" << false;
    QTest::newRow("time of a free slot") << 3 << "time" << false;
}

void TestSaves::loadDialogChoice() {
    QFETCH(int, row);
    QFETCH(QString, control);
    QFETCH(bool, loadable);
    f->saveInto(1, QStringLiteral("Kettő"));
    platform().messages.clear();
    platform().scripts["frm_FileBetolt"] = [&](QDialog& d) {
        auto& w = static_cast<frm_FileBetolt&>(d);
        QCOMPARE(w.windowTitle(), QString("Elmentett játék betöltése"));
        // The colours are written as 0xRRGGBB: a blue window, yellow names and a dark blue behind
        // the time.
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0x0000C0));
        QCOMPARE(w.Text1[1]->text(), QString("Kettő"));
        QCOMPARE(w.Text2[1]->text(), Time);
        QCOMPARE(w.Text1[1]->palette().color(QPalette::WindowText), QColor(0xFFFF00));
        QCOMPARE(w.Text2[1]->palette().color(QPalette::Window), QColor(0x000080));
        QCOMPARE(w.Label1[1]->text(), QString("Mentve:"));
        QVERIFY(!w.cmd_Betolt->isEnabled());
        // An earlier choice of a saved game is undone by a free slot.
        if (!loadable) w.Option1[1]->click();
        QWidget* target = control == "option" ? static_cast<QWidget*>(w.Option1[row])
                          : control == "name" ? w.Text1[row]
                                              : w.Text2[row];
        // A simulated press and release is used because names and times are labels, which have no
        // click() of their own.
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(w.cmd_Betolt->isEnabled(), loadable);
        if (loadable) {
            QCOMPARE(w.selectedRow(), row);
            QCOMPARE(w.focusWidget(), w.cmd_Betolt);
        } else {
            QCOMPARE(platform().messages.size(), 1);
            QCOMPARE(platform().lastMessage().title, QString("Hiba"));
            QCOMPARE(platform().lastMessage().text, QString("Nincs beírva mentés neve"));
            QCOMPARE(platform().lastMessage().icon, Icon::None);
        }
    };
    board().mnu_betolt_Click();
}

// The two ways out differ. Closing the window keeps saveSlot, while "Mégsem" sets it to 0, after
// which the slot is locked in the save dialog like any other used one. Neither touches the game on
// the board.
void TestSaves::loadDialogCancel() {
    f->saveInto(1, QStringLiteral("Kettő"));
    f->loadFrom(1);
    QCOMPARE(state().saveSlot, 2);
    const QStringList before = picture();
    // The close box leaves the loaded slot as it was.
    platform().scripts["frm_FileBetolt"] = [](QDialog& d) {
        static_cast<frm_FileBetolt&>(d).Option1[1]->click();
    };
    board().mnu_betolt_Click();
    QCOMPARE(state().saveSlot, 2);
    // "Mégsem" forgets it.
    platform().scripts["frm_FileBetolt"] = [](QDialog& d) {
        auto& w = static_cast<frm_FileBetolt&>(d);
        w.Option1[1]->click();
        w.cmd_vissza->click();
        QVERIFY(!w.isVisible());
    };
    board().mnu_betolt_Click();
    QCOMPARE(state().saveSlot, 0);
    QCOMPARE(picture(), before);
    QCOMPARE(state().tablePath, WorkingTable);
}

// Takes a picture of a game with much going on, changes many parts of it, loads, and expects the
// same picture. It ends with another roll, because a state that merely looks right may still not
// play on.
void TestSaves::roundTrip() {
    // A few turns: a Surprise card, a railway's card, a double and the roll
    // after it.
    f->roll(3, 4, 1); // "MEGLEPETÉS", a card that only pays
    f->roll(4, 6);
    f->roll(2, 3);
    f->roll(2, 2);
    QCOMPARE(state().currentPlayer, 1);
    QVERIFY(state().doubleRolled);
    jail(3);
    // The game still plays on SaveTab.dat here, so the owners are written there and the save
    // copies them. After the save the table in use is WorkingTable, which is why a later change
    // goes through state().tablePath.
    own(1, 2, 0, false, Table);
    own(39, 3, 5, false, Table);
    own(12, 1, 0, false, Table);
    // own() changes the table file only; the marks on the board are redrawn from it by this call.
    // Without it the picture would show the old owners.
    board().game().showOwnerMarks();
    state().players[2].freeCards = 2;
    f->saveInto(3, QStringLiteral("Négy"));
    QVERIFY(platform().messages.isEmpty());
    // Taken after the save, since the save itself switches the table path to WorkingTable, and a
    // load ends on that path too.
    const QStringList saved = picture();
    const bool soundOn = board().game().soundOn();

    // Play on, and change what a load must put back.
    f->roll(1, 2);
    f->roll(3, 3);
    state().players[2].cash = 77;
    state().players[3].active = false;
    state().players[3].onBoard = false;
    state().players[1].name = "Valaki más";
    own(12, 0, 0, false, state().tablePath);
    board().placeTokens();
    board().game().showOwnerMarks();
    // Makes sure the changes can be seen in the picture at all. Otherwise a load that did nothing
    // would pass the comparison below.
    QVERIFY(picture() != saved);

    f->loadFrom(3);
    QVERIFY(platform().messages.isEmpty());
    QCOMPARE(picture(), saved);
    QCOMPARE(state().saveSlot, 4);
    QCOMPARE(state().tablePath, WorkingTable);
    QCOMPARE(board().game().soundOn(), soundOn);
    // The field name comes back in its status colour.
    QCOMPARE(board().lb_TelekNeve->text().trimmed(), QString("MEGLEPETÉS"));
    QCOMPARE(board().lb_TelekNeve->palette().color(QPalette::WindowText), QColor(0x0000FF));
    // The loaded game plays on: the same player rolls again after his double.
    f->roll(1, 1);
    QCOMPARE(state().currentPlayer, 1);
    // The double saved before counted 1 and this one makes it 2, so the count came back with the
    // load and did not start again from 0.
    QCOMPARE(state().doubleCount, 2);
}

// The status area's field name is kept in the game's own words: a game
// saved in English is the bytes it is in Hungarian, and each language
// shows the name loaded in its own, in its colour.
void TestSaves::savedInAnyLanguage() {
    f->roll(3, 4, 1); // the turn passes to Béla, on START
    QCOMPARE(board().lb_TelekNeve->text().trimmed(), QString("STARTMEZŐ"));
    f->saveInto(0, QStringLiteral("Egy"));
    const QByteArray hungarian = bytesOf("SavePlay0.dat");
    const QStringList built{QStringLiteral(ZV_PROGRAM_DIR "/translations")};
    // The guard switches back to Hungarian even when a failed check returns early. The language
    // belongs to the whole program, so later tests would otherwise compare Hungarian texts with
    // English ones.
    const auto hungarianAgain = qScopeGuard([&] { useLanguage(QStringLiteral("hu"), built); });
    QVERIFY(useLanguage(QStringLiteral("en"), built));
    f->loadFrom(0);
    QCOMPARE(board().lb_TelekNeve->text().trimmed(), QString("START"));
    QCOMPARE(board().lb_TelekNeve->palette().color(QPalette::WindowText), QColor(0x00C000));
    // The game just loaded in English is saved under the same name into another slot. The record
    // does not hold the slot's name or path, so both records can be compared as a whole.
    f->saveInto(1, QStringLiteral("Egy"));
    QVERIFY(bytesOf("SavePlay1.dat") == hungarian);
    QVERIFY(useLanguage(QStringLiteral("hu"), built));
    f->loadFrom(1);
    QCOMPARE(board().lb_TelekNeve->text().trimmed(), QString("STARTMEZŐ"));
    QVERIFY(platform().messages.isEmpty());
}

// A slot must stay as saved through purchases, further loads and saves into other slots. This
// depends on a load copying the slot's table into the working one, so that play never writes into
// SaveTab0.dat.
void TestSaves::savedGameNeverChanges() {
    // Bought through the street's own card, as a player buys.
    platform().scripts["frm_Telek"] = [](QDialog& d) {
        // The card's dialog is answered by pressing the buy button if the card offers it. Where it
        // is missing or disabled the script does nothing and nothing is bought.
        if (auto* buy = d.findChild<QPushButton*>("cmd_Megvesz"); buy && buy->isEnabled())
            buy->click();
    };
    f->saveInto(0, QStringLiteral("Egy"));
    const QStringList saved = picture();
    // The slot's two files and its entry in the directory.
    const auto slot = [] {
        // Only the first 150 bytes of the directory belong to this slot. Comparing all of it would
        // fail as soon as the second slot is saved.
        return QList<QByteArray>{bytesOf("SaveTab0.dat"), bytesOf("SavePlay0.dat"),
                                 bytesOf("SFile.dat").left(150)};
    };
    const QList<QByteArray> bytes = slot();
    const auto slotUnchanged = [&] { QVERIFY(slot() == bytes); };

    // Anna buys "Török udvar" after the save: the slot does not learn of it.
    f->roll(1, 2);
    QCOMPARE(TelekTable::read(state().tablePath, 3)->Owner, std::int16_t(1));
    QCOMPARE(board().lb_Birtokos[3]->text(), QString("1"));
    slotUnchanged();
    f->loadFrom(0);
    QCOMPARE(picture(), saved);
    QCOMPARE(TelekTable::read(state().tablePath, 3)->Owner, std::int16_t(0));
    QCOMPARE(board().lb_Birtokos[3]->text(), QString());

    // Loaded again and again, with play and a save into another slot in
    // between, it comes back the same.
    for (int round = 0; round < 2; ++round) {
        f->roll(1, 2);
        f->roll(3, 4, 1); // field 7: a Surprise card that only pays
        // In the second round no new name is given, so the slot keeps the one it has. That works
        // only while slot 2 counts as the loaded one, as otherwise its row would be locked.
        f->saveInto(1, round == 0 ? QStringLiteral("Kettő") : QString());
        slotUnchanged();
        f->loadFrom(0);
        QCOMPARE(picture(), saved);
        slotUnchanged();
        // The load above set saveSlot to 1, so it is set by hand to the second slot before the
        // next round saves there.
        state().saveSlot = 2; // the second slot stays open for the next round
    }
    platform().scripts.remove("frm_Telek");
}

void TestSaves::loadByPlayerCount_data() {
    QTest::addColumn<QStringList>("names");
    QTest::newRow("2") << QStringList{"Anna", "Béla"};
    QTest::newRow("3") << QStringList{"Anna", "Béla", "Cili"};
    QTest::newRow("4") << QStringList{"Anna", "Béla", "Cili", "Dani"};
}

// Loads a game over one with a different number of players, so that rows and tokens have to appear
// in some cases and vanish in others. A saved game of 4 is loaded over 2 players, and one of 2 or
// 3 over 4.
void TestSaves::loadByPlayerCount() {
    QFETCH(QStringList, names);
    const int n = static_cast<int>(names.size());
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    f->startGame(names);
    // The last player owns field 3, so its mark must read n after the load. Field 39 is owned only
    // in the second game, and its mark has to disappear.
    own(3, n, 0, false, Table);
    board().game().showOwnerMarks();
    f->saveInto(0, QStringLiteral("Játszma"));
    // Another game, with another number of players and another owner.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    f->startGame(n == 4 ? QStringList{"W", "X"} : QStringList{"W", "X", "Y", "Z"});
    own(39, 2, 0, false, Table);
    board().game().showOwnerMarks();
    f->loadFrom(0);
    QCOMPARE(state().playerCount, n);
    for (int p = 1; p <= MaxPlayers; ++p) {
        QCOMPARE(board().lb_vagyon[p][0]->isVisibleTo(&board()), p <= n);
        QCOMPARE(board().lb_vagyon[p][1]->isVisibleTo(&board()), p <= n);
        QCOMPARE(board().Player[p]->isVisibleTo(&board()), p <= n);
        QCOMPARE(isTrue(state().players[p].onBoard), p <= n);
        if (p <= n) QCOMPARE(board().lb_vagyon[p][0]->text(), names[p - 1]);
    }
    QCOMPARE(board().lb_Birtokos[3]->text(), QString::number(n));
    QCOMPARE(board().lb_Birtokos[39]->text(), QString());
    QVERIFY(board().Command1->isEnabled());
    QVERIFY(!board().mnu_player_num->menuAction()->isEnabled());
    QVERIFY(board().cmd_Zalog->isEnabled());
    QVERIFY(board().cmd_advet->isEnabled());
}

// Each row damages one thing and names the reason the player is told. A missing file, one that is
// too short and one that cannot be read are told apart, and so are the values without which no
// game could be set up.
void TestSaves::loadRefused_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("record missing") << "no record"
                                    << "A SavePlay1.dat fájl hiányzik.";
    QTest::newRow("record short") << "short"
                                  << "A SavePlay1.dat fájl sérült: rövidebb egy mentésnél.";
    QTest::newRow("record a folder") << "folder"
                                     << "A SavePlay1.dat fájl nem olvasható.";
    QTest::newRow("table missing") << "no table"
                                   << "A SaveTab1.dat fájl hiányzik.";
    QTest::newRow("no game in it") << "count 0"
                                   << "A SavePlay1.dat fájl sérült: nincs benne elkezdett játék.";
    QTest::newRow("seven players") << "count 7"
                                   << "A SavePlay1.dat fájl sérült: a játékosok száma hibás.";
    QTest::newRow("player 4 of 3 to roll")
        << "current 4"
        << "A SavePlay1.dat fájl sérült: a soron következő játékos száma hibás.";
    QTest::newRow("field 40") << "position 40"
                              << "A SavePlay1.dat fájl sérült: egy bábu helye hibás.";
    QTest::newRow("field -1") << "position -1"
                              << "A SavePlay1.dat fájl sérült: egy bábu helye hibás.";
    QTest::newRow("nobody in the game")
        << "nobody"
        << "A SavePlay1.dat fájl sérült: egyetlen játékos sincs benne játékban.";
}

// A refused load must leave the running game wholly alone, including the slot it was loaded from
// and the table it plays on. The checks on the files therefore have to be finished before anything
// on the board is changed.
void TestSaves::loadRefused() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    f->saveInto(1, QStringLiteral("Kettő"));
    QByteArray play = bytesOf("SavePlay1.dat");
    if (damage == "no record") QVERIFY(QFile::remove("SavePlay1.dat"));
    // One byte less than the 347 of a full record, the closest a file can come to being complete.
    if (damage == "short") writeBytes("SavePlay1.dat", play.left(346));
    if (damage == "folder") {
        QVERIFY(QFile::remove("SavePlay1.dat"));
        QVERIFY(QDir().mkdir("SavePlay1.dat"));
    }
    if (damage == "no table") QVERIFY(QFile::remove("SaveTab1.dat"));
    // The number is cut out of the damage text: "count 7" gives 7 for the player count at 321, and
    // "position -1" gives -1 for player 2's field at 18 + 2 = 20.
    if (damage.startsWith("count ")) putI16(play, 321, std::int16_t(damage.mid(6).toInt()));
    if (damage == "current 4") putI16(play, 0, 4);
    if (damage.startsWith("position ")) putI16(play, 18 + 2, std::int16_t(damage.mid(9).toInt()));
    if (damage == "nobody")
        for (int p = 0; p < 4; ++p)
            putI16(play, 10 + 2 * p, 0);
    // The changed bytes are written back only for damage made in memory. In the other cases this
    // would put back the record that has just been removed or cut short.
    if (damage.startsWith("count") || damage.startsWith("current") ||
        damage.startsWith("position") || damage == "nobody")
        writeBytes("SavePlay1.dat", play);

    // The game on the board goes on untouched.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    // The game on the board has four players with other names, so anything taken over from the
    // slot's game of three would show in the picture.
    f->startGame({"W", "X", "Y", "Z"});
    f->roll(2, 3);
    own(5, 1, 0, false, Table);
    board().game().showOwnerMarks();
    // Slot 3 was never saved here. The number is only a mark that a refused load must leave as it
    // is.
    state().saveSlot = 3;
    const QStringList before = picture();
    platform().messages.clear();
    f->loadFrom(1);
    QCOMPARE(platform().messages.size(), 1);
    QCOMPARE(platform().lastMessage().title, QString(" Betöltés "));
    QCOMPARE(platform().lastMessage().text, "A 2. játszmát nem sikerült betölteni:\n" + reason +
                                                "\n\nA tábla úgy marad, ahogy volt.");
    QCOMPARE(picture(), before);
    QCOMPARE(state().saveSlot, 3);
    QCOMPARE(state().tablePath, QString("SaveTab.dat"));
}

// These values are odd but leave a playable game, so they are corrected without a message. Counts
// are brought back into their range: 9 jail rounds become 3, 7 doubles become 3, and -3 cards or
// -1 visits become 0. A 1 where the game writes -1 still counts as true.
void TestSaves::loadMendsHandEditedValues_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected"); // a line of picture()
    QTest::newRow("jail rounds 9") << 46 + 2 * 2 << 9
                                   << "player 2: Béla cash 15000 at 0 jail 0/3 visits 0 cards 0 "
                                      "active 1";
    QTest::newRow("in jail 5") << 36 + 2 << 5
                               << "player 2: Béla cash 15000 at 0 jail 1/0 visits 0 cards 0 "
                                  "active 1";
    QTest::newRow("cards -3") << 26 + 2 << -3
                              << "player 2: Béla cash 15000 at 0 jail 0/0 visits 0 cards 0 "
                                 "active 1";
    QTest::newRow("visits -1") << 339 + 2 << -1
                               << "player 2: Béla cash 15000 at 0 jail 0/0 visits 0 cards 0 "
                                  "active 1";
    QTest::newRow("active 1") << 10 + 2 << 1
                              << "player 2: Béla cash 15000 at 0 jail 0/0 visits 0 cards 0 "
                                 "active 1";
    // 10 + 6 is player 4's active flag. With a player count of 3 the flag is not followed, and his
    // token stays hidden at its START place.
    QTest::newRow("player 4 of 3 active")
        << 10 + 6 << -1 << "token 4: 0 (7920.0000, 7650.0000) hidden";
    QTest::newRow("double count 7") << 44 << 7 << "turn 1 of 3, double 0 x3";
    QTest::newRow("double rolled 1") << 34 << 1 << "turn 1 of 3, double 1 x0";
    // The player to roll is out while others still play, so the turn goes to the next one who is
    // in. In a game that is already over it is left where it was, which finishedGameStaysOver
    // checks.
    QTest::newRow("player 1 to roll, out of the game") << 10 << 0 << "turn 2 of 3, double 0 x0";
}

// One number of a good record is changed and a single line of the picture is looked up. On a
// failure the whole picture is printed, which shows what the value was turned into.
void TestSaves::loadMendsHandEditedValues() {
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(QString, expected);
    f->saveInto(1, QStringLiteral("Kettő"));
    QByteArray play = bytesOf("SavePlay1.dat");
    putI16(play, offset, static_cast<std::int16_t>(value));
    writeBytes("SavePlay1.dat", play);
    f->loadFrom(1);
    QVERIFY(platform().messages.isEmpty());
    QVERIFY2(picture().contains(expected), qPrintable(picture().join('\n')));
}

// With one active player left there is nobody to play against, so the roll button has to be
// disabled after the load, and the turn stays with the bankrupt player 2.
void TestSaves::finishedGameStaysOver() {
    // Player 2 went bankrupt in a two-player game: Anna won.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    f->startGame({"Anna", "Béla"});
    state().players[2].active = false;
    state().players[2].onBoard = false;
    board().placeTokens();
    state().currentPlayer = 2;
    board().Command1->setEnabled(false);
    f->saveInto(0, QStringLiteral("Vége"));
    // A token far off the board comes back onto its field.
    QByteArray play = bytesOf("SavePlay0.dat");
    // Bytes 88 to 95 are player 1's left side. 2^60 ten-thousandths is a place of about 1.15 *
    // 10^14, far beyond what a widget's coordinates can hold, so it has to be replaced before the
    // token is placed.
    putI64(play, 88, std::int64_t(1) << 60);
    putI16(play, 18, 12);
    writeBytes("SavePlay0.dat", play);
    // The button is enabled again by hand, so finding it disabled afterwards is the work of the
    // load.
    board().Command1->setEnabled(true);
    platform().messages.clear();
    f->loadFrom(0);
    QVERIFY(platform().messages.isEmpty());
    QVERIFY(!board().Command1->isEnabled());
    QCOMPARE(state().currentPlayer, 2);
    const Step place = walkFromStart(1, 12);
    QCOMPARE(state().players[1].tokenLeft, place.left);
    QCOMPARE(state().players[1].tokenTop, place.top);
    QVERIFY(board().Player[1]->geometry().intersects(board().centralWidget()->rect()));
}

void TestSaves::tokenBesideItsFieldComesBack() {
    // Cili's token on field 9, edited to stand a field further left, inside
    // the board: walking on from there would take it past the corner and
    // off the board. It comes back to field 9's place.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    f->startGame({"Anna", "Béla", "Cili"});
    const Step place = walkFromStart(3, 9);
    const double left = place.left, top = place.top;
    state().players[3].field = 9;
    // Only the place is shifted and the field stays 9, which gives a record whose two values
    // disagree although each of them is possible by itself.
    placeToken(3, left - 721, top);
    f->saveInto(0, QStringLiteral("Mellé"));
    platform().messages.clear();
    f->loadFrom(0);
    QVERIFY(platform().messages.isEmpty());
    QCOMPARE(state().players[3].tokenLeft, left);
    QCOMPARE(state().players[3].tokenTop, top);
    // Three steps on: round the corner and up the left side, on the board.
    state().currentPlayer = 3;
    // The roll is taken apart into its stages here: queue the dice, press the button, let the dice
    // finish, then walk. 9 + 3 = 12 leads round the corner, the stretch where a wrong starting
    // place would show.
    f->queueRoll(1, 2);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QCOMPARE(state().players[3].field, 12);
    QVERIFY(board().centralWidget()->rect().contains(board().Player[3]->geometry()));
}

// The name has to come back although the number beside it is still empty, so one cannot be worked
// out from the other on loading.
void TestSaves::savedBeforeTheFirstRoll() {
    // Saved straight after the names: the status area comes back as it was,
    // the first player's name included, though no number is shown yet.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    f->startGame({"Zoë", "Béla"});
    const QString name = board().lb_PlayNeve->text(), number = board().lb_akt_player[0]->text();
    QCOMPARE(name.trimmed(), QString("Zoë"));
    f->saveInto(0, QStringLiteral("Elején"));
    // A roll is played in between so that the status area changes and the load has something to
    // restore. The texts are compared trimmed because the saved ones come back with their fill.
    f->queueRoll(1, 2);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    f->loadFrom(0);
    QCOMPARE(board().lb_PlayNeve->text().trimmed(), name.trimmed());
    QCOMPARE(board().lb_akt_player[0]->text().trimmed(), number.trimmed());
}

void TestSaves::loadAnyBytes() {
    // Whatever a SavePlay file holds, a load either refuses it or puts a
    // game on the board that the board can play.
    f->saveInto(1, QStringLiteral("Kettő"));
    const QByteArray good = bytesOf("SavePlay1.dat");
    // The seed is fixed, so a failing round comes again on the next run with the same library.
    // offset covers 0 to 346, every byte of the record.
    std::mt19937 generator(1213);
    std::uniform_int_distribution<int> byte(0, 255), offset(0, 346);
    int loaded = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray play = good;
        // Half the rounds change a few bytes of a good record, half are noise.
        const int changes = round % 2 ? 4 : 347;
        for (int i = 0; i < changes; ++i)
            play[round % 2 ? offset(generator) : i] = static_cast<char>(byte(generator));
        writeBytes("SavePlay1.dat", play);
        platform().messages.clear();
        f->loadFrom(1);
        if (!platform().messages.isEmpty()) {
            QCOMPARE(platform().lastMessage().title, QString(" Betöltés "));
            continue;
        }
        ++loaded;
        const GameState& s = state();
        QVERIFY(s.playerCount >= 2 && s.playerCount <= 4);
        QVERIFY(s.currentPlayer >= 1 && s.currentPlayer <= s.playerCount);
        // All four players are checked, not just those in the game. The token of an unused place
        // must also lie on the board, and its field must be a valid index, since other code may
        // use it to look into arrays.
        for (int p = 1; p <= MaxPlayers; ++p) {
            QVERIFY(s.players[p].field >= 0 && s.players[p].field < FieldCount);
            QVERIFY(s.players[p].jailRounds >= 0 && s.players[p].jailRounds <= JailRounds);
            QVERIFY(board().centralWidget()->rect().contains(board().Player[p]->geometry()));
            QVERIFY(p <= s.playerCount || !s.players[p].onBoard);
        }
        // A player in debt settles it first; the windows for that are not
        // what this test is about.
        if (board().Command1->isEnabled() && s.players[s.currentPlayer].cash >= 0) {
            f->roll(1, 2);
            // The step timer must have stopped, or the token would still be walking when the next
            // round loads, and a load during a walk is refused.
            QVERIFY(!board().lepes_timer.isActive());
        }
    }
    // Without this bound the test would pass if every record were refused. The 150 lightly changed
    // rounds are the ones that can be expected to load.
    QVERIFY(loaded > 50);
}

void TestSaves::saveFaults_data() {
    // The step is kept as a number so that the row can be compared with int(o) in the hook. There
    // are 12 rows for the staged files, 5 for the journal, 3 for the renames and 4 for the reads,
    // 24 in all.
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("path");
    using fileio::Op;
    // The staged files, each step of writing them, and the journal that
    // commits them.
    for (const char* staged : {"SaveTab0.new", "SavePlay0.new", "SFile.new"})
        for (Op op : {Op::Open, Op::Write, Op::Sync, Op::Close})
            QTest::newRow(QByteArray(staged).append(", step ").append(QByteArray::number(int(op))))
                << int(op) << QString(staged);
    // The journal has a rename of its own, because it too is written under another name and then
    // moved to Save0.jrn. Only a complete journal can therefore ever be found under that name.
    for (Op op : {Op::Open, Op::Write, Op::Sync, Op::Close, Op::Rename})
        QTest::addRow("the journal, step %d", int(op)) << int(op) << QString("Save0.jrn");
    // Putting each in its place.
    for (const char* target : {"SaveTab0.dat", "SavePlay0.dat", "SFile.dat"})
        QTest::addRow("rename onto %s", target) << int(Op::Rename) << QString(target);
    // Reading the table in use and what the slot held.
    for (const char* read : {"JatekTab.dat", "SaveTab0.dat", "SavePlay0.dat", "SFile.dat"})
        QTest::addRow("reading %s", read) << int(Op::Read) << QString(read);
}

// Whichever step fails, the player is told once, all files keep their bytes, and the running game
// goes on. Afterwards each slot is loaded, and the same save is repeated without the fault to show
// that nothing was left in its way.
void TestSaves::saveFaults() {
    QFETCH(int, op);
    QFETCH(QString, path);
    // Three saved games: slot 1, loaded and played on into slot 2, and slot 3.
    f->saveInto(2, QStringLiteral("Három"));
    f->roll(1, 3);
    f->saveInto(0, QStringLiteral("Egy"));
    f->loadFrom(0);
    f->roll(2, 3);
    f->saveInto(1, QStringLiteral("Kettő"));
    f->roll(4, 6);
    // This purchase makes the table in use differ from the three saved ones. A table that was
    // replaced and not put back would otherwise have the same bytes and go unnoticed.
    own(6, 3, 0, false, state().tablePath); // bought after the save, in the table in use
    QCOMPARE(state().tablePath, WorkingTable);
    QCOMPARE(state().saveSlot, 1);
    QStringList files;
    QList<QByteArray> contents;
    // The order matters later: the table of slot k is at 2 * k and its record at 2 * k + 1, and
    // contents follows files index for index.
    for (int k = 0; k < 3; ++k)
        files << saveTabPath(k) << savePlayPath(k);
    files << "SFile.dat"
          << "SaveTab.dat" << WorkingTable;
    for (const QString& file : files)
        contents << bytesOf(file);
    const QStringList running = picture();
    const GameState stateBefore = state();
    platform().messages.clear();

    // Slot 1 again, with its table to be replaced by the one in use: every
    // one of the three files is written.
    fileio::setFaultHook(
        [op, path](fileio::Op o, const QString& p) { return int(o) == op && p == path; });
    // No name is given, so the slot keeps "Egy". Slot 1 can be overwritten because the running
    // game was loaded from it.
    f->saveInto(0);
    // The hook is taken off before the checks, as the loads further down read the same files and
    // would fail on it.
    fileio::setFaultHook({});

    QCOMPARE(platform().messages.size(), 1);
    const ScriptedPlatform::Message told = platform().lastMessage();
    QCOMPARE(told.title, QString(" Mentés "));
    QCOMPARE(told.icon, Icon::Exclamation);
    // When SFile.dat itself cannot be read, only the title, the icon and the unchanged files are
    // checked, not the wording. In the other cases the message has to name the file in question.
    if (path != "SFile.dat" || op != int(fileio::Op::Read)) {
        // The player is told the name of the real file and not of its staged copy: "SaveTab0.new"
        // is cut at the point and becomes "SaveTab0.dat". The journal has no such counterpart and
        // is named as it is.
        const QString named = path.endsWith(".new") ? path.section('.', 0, 0) + ".dat" : path;
        QVERIFY2(told.text.startsWith("A játékot nem sikerült elmenteni az 1. játszmába:\n"),
                 qPrintable(told.text));
        QVERIFY2(told.text.contains(named), qPrintable(told.text));
        QVERIFY(told.text.endsWith(
            "Az elmentett játszmák változatlanok, a játék ugyanott megy tovább."));
    }
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(bytesOf(files[i]) == contents[i], qPrintable(files[i]));
    // Nothing staged, no journal, no temporary file is left behind.
    QCOMPARE(QDir().entryList({"*.new", "*.jrn", ".*"}, QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(picture(), running);
    QCOMPARE(state().tablePath, stateBefore.tablePath);
    QCOMPARE(state().saveSlot, stateBefore.saveSlot);

    // The running game goes on, and every saved game loads as it was saved.
    f->roll(1, 2, 1); // field 7: a Surprise card that only pays
    const QStringList expectedNames = {"Egy", "Kettő", "Három"};
    for (int k = 0; k < 3; ++k) {
        platform().messages.clear();
        // This is the record as it was before the failed save, so the turn and the cash loaded now
        // are compared with the old bytes and not with a file the save might have changed.
        QByteArray play = contents[2 * k + 1];
        f->loadFrom(k);
        QVERIFY(platform().messages.isEmpty());
        QCOMPARE(state().saveSlot, k + 1);
        QCOMPARE(state().currentPlayer, i16At(play, 0));
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(state().players[p].cash, i32At(play, 323 + 4 * (p - 1)));
    }
    QCOMPARE(bytesOf("SFile.dat").mid(0, 50), field(expectedNames[0], 50));
    QCOMPARE(bytesOf("SFile.dat").mid(150, 50), field(expectedNames[1], 50));
    QCOMPARE(bytesOf("SFile.dat").mid(300, 50), field(expectedNames[2], 50));

    // Without the fault the same save goes through.
    f->loadFrom(0);
    f->roll(3, 4, 1);
    f->saveInto(0);
    QCOMPARE(platform().messages.size(), 0);
    QCOMPARE(state().tablePath, WorkingTable);
    // The slot's table now equals the one in use, so the repeated save took over what was played
    // since the load.
    QCOMPARE(bytesOf("SaveTab0.dat"), bytesOf(WorkingTable));
    QCOMPARE(i16At(bytesOf("SavePlay0.dat"), 0), state().currentPlayer);
    QCOMPARE(i32At(bytesOf("SavePlay0.dat"), 323), state().players[1].cash);
}

// If a save fails and the old files cannot all be put back, the message must not promise that the
// saved games are unchanged. It has to say that this slot may be incomplete.
void TestSaves::failedRollbackIsTold() {
    f->saveInto(0, QStringLiteral("Egy"));
    f->loadFrom(0);
    f->saveInto(1, QStringLiteral("Kettő"));
    f->roll(1, 3);
    platform().messages.clear();
    // The directory cannot be put in place, and the slot's table, already
    // replaced, cannot be put back either.
    int tableRenames = 0;
    fileio::setFaultHook([&](fileio::Op op, const QString& path) {
        if (op != fileio::Op::Rename) return false;
        // The first rename onto the table puts the new one in place and succeeds; the second is
        // the attempt to bring the old one back and fails. Between them the rename onto SFile.dat
        // fails, which is what sets off the way back.
        if (path == "SaveTab0.dat") return ++tableRenames > 1;
        return path == "SFile.dat";
    });
    f->saveInto(0);
    fileio::setFaultHook({});
    QCOMPARE(platform().messages.size(), 1);
    QVERIFY2(platform().lastMessage().text.endsWith(
                 "Az 1. játszma mentése emiatt hiányos lehet; a játék ugyanott megy tovább."),
             qPrintable(platform().lastMessage().text));
    QCOMPARE(state().tablePath, WorkingTable);
}

void TestSaves::oversizedDirectory_data() {
    QTest::addColumn<bool>("zeros");
    QTest::newRow("a directory with two megabytes behind it") << false;
    QTest::newRow("a gigabyte of zeros") << true;
}

// The two rows differ in what a reader would meet: real entries followed by 2 MiB of other bytes,
// or a full GiB of zeros, which reading the whole file would bring into memory.
void TestSaves::oversizedDirectory() {
    // Only the directory's 750 bytes are the directory: what follows them
    // does not stop a save, entries that are not text are free slots, and a
    // save leaves the directory its 750 bytes.
    QFETCH(bool, zeros);
    QFile file("SFile.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (zeros) {
        QVERIFY(file.resize(qint64(1) << 30)); // sparse: no gigabyte is written
    } else {
        QCOMPARE(file.write(directory({"", "Kettő"})), 750);
        QVERIFY(file.write(QByteArray(2 << 20, '\x07')) > 0);
    }
    file.close();
    QStringList shown;
    platform().scripts["frm_FileBetolt"] = [&](QDialog& d) {
        for (QLabel* name : static_cast<frm_FileBetolt&>(d).Text1)
            shown << name->text();
    };
    board().mnu_betolt_Click();
    QCOMPARE(shown, (QStringList{"", zeros ? "" : "Kettő", "", "", ""}));
    f->saveInto(0, QStringLiteral("Egy"));
    QVERIFY(platform().messages.isEmpty());
    // The game in slot 2 is kept, the zero bytes of the other row have turned into ordinary free
    // slots of spaces, and the file is back to the length of a directory.
    QCOMPARE(bytesOf("SFile.dat"), directory({"Egy", zeros ? "" : "Kettő"}));
}

void TestSaves::killedSaves() {
    // A real save, in a process of its own, killed at any moment, again and
    // again: after the next start's clean-up the slot is wholly one save or
    // wholly the next, never a mix, and nothing it left stays behind. Each
    // save g writes g into the table's first price, the first player's cash
    // and the slot's name.
    const QByteArray delivered = bytesOf(Table);
    // Writes the number g into all three files of the slot, so a look at them tells which save
    // each came from. The working table is replaced first, because storeSavedGame copies the
    // slot's table from it.
    const auto save = [&](int g) {
        QByteArray table = delivered;
        qToLittleEndian(std::int32_t(1000 + g), table.data() + 25);
        const SaveGameRecord record = numberedGame(g);
        SaveSlotRecord directory;
        directory.slot[0] = {QStringLiteral("Mentés %1").arg(g), savePlayPath(0), Time};
        fileio::replace(WorkingTable, table);
        storeSavedGame(0, WorkingTable, encodeSaveGame(record), encodeSaveSlots(directory));
    };
    // What the slot holds: one number, or -1 for a mix.
    const auto slotHolds = [&]() -> int {
        const std::optional<SaveSlotRecord> directory = readSaveSlots();
        if (!directory) return -1;
        if (directory->slot[0].isFree()) return QFile::exists("SavePlay0.dat") ? -1 : 0;
        // "Mentés 12" is split at the space and gives 12. The cash must then be 12 and the first
        // price 1012.
        const int named = directory->slot[0].SlotName.trimmed().section(' ', 1).toInt();
        const QByteArray play = bytesOf("SavePlay0.dat");
        const QByteArray table = bytesOf("SaveTab0.dat");
        if (play.size() != SaveGameRecordLength || table.size() != delivered.size()) return -1;
        const bool same = i32At(play, 323) == named && i32At(table, 25) == 1000 + named;
        return same ? named : -1;
    };
    // ZV_KILLS sets the number of rounds, for a longer run than the usual 40.
    const int kills =
        qEnvironmentVariableIsSet("ZV_KILLS") ? qEnvironmentVariableIntValue("ZV_KILLS") : 40;
    std::mt19937 random(20261214);
    int before = 0, finished = 0, interrupted = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child saves without end and never returns to the test; only the kill stops it.
            // It starts one above what the slot holds, so a finished save always raises the
            // number.
            for (int g = before + 1;; ++g)
                save(g);
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 40000)(random));
        ::kill(child, SIGKILL);
        // The child has to be collected before the files are looked at. Until waitpid returns it
        // may not be gone yet, and it would also stay behind as a zombie.
        int status = 0;
        ::waitpid(child, &status, 0);
        // Counted before the clean-up, since that removes the very files that show a save was cut
        // off.
        interrupted +=
            !QDir().entryList({"*.new", "*.jrn", ".*"}, QDir::Files | QDir::Hidden).isEmpty();
        // This stands for the next start of the program: it carries an interrupted save through or
        // takes it back, and an empty result means there is no trouble to report.
        QVERIFY(finishInterruptedSaves().isEmpty());
        const int now = slotHolds();
        // before is never below 0, so the -1 of a mix fails here. A smaller number fails as well,
        // because a save that was finished once must not be lost to a later interrupted one.
        QVERIFY2(now >= before, qPrintable(QStringLiteral("kill %1: the slot is a mix").arg(kill)));
        finished += now > before;
        before = now;
        QCOMPARE(QDir().entryList({"*.new", "*.jrn", ".*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        // And it loads.
        if (now > 0) QVERIFY(readSavedGame(0).ok());
    }
    // The counts are printed and not checked, since how many kills fall inside a save depends on
    // the speed of the machine.
    qInfo("%d kills, %d in the middle of a save; the slot moved on %d times", kills, interrupted,
          finished);
}

// Here the file system itself stops the save, not the hook. Without write permission on the folder
// no file can be created or renamed in it, so the save has to end with a message and the old
// files.
void TestSaves::readOnlyFolder() {
    f->saveInto(0, QStringLiteral("Egy"));
    const QByteArray dir = bytesOf("SFile.dat");
    const QByteArray play = bytesOf("SavePlay0.dat");
    platform().messages.clear();
    QVERIFY(::chmod(".", 0555) == 0);
    // Some users, root above all, are not held back by permission bits, and the test would then
    // prove nothing. Trying to create a file finds this out; if it worked, the probe is removed
    // and the test skipped.
    const bool stopsWrites = !QFile("probe").open(QIODevice::WriteOnly);
    QFile::remove("probe");
    if (!stopsWrites) {
        ::chmod(".", 0755);
        QSKIP("permissions do not stop this user; the fault hook covers these steps");
    }
    // Marks slot 1 as the loaded one, because its row would otherwise be locked and the save would
    // never reach the files.
    state().saveSlot = 1;
    // The permissions are given back right after the save and before any check, so that a failing
    // check cannot leave the folder closed to the tests that follow.
    f->saveInto(0);
    ::chmod(".", 0755);
    QCOMPARE(platform().messages.size(), 1);
    QCOMPARE(platform().lastMessage().title, QString(" Mentés "));
    QCOMPARE(bytesOf("SFile.dat"), dir);
    QCOMPARE(bytesOf("SavePlay0.dat"), play);
    QCOMPARE(state().tablePath, WorkingTable);
}

// Saving is refused before the dialog opens, both with an empty board and while names are still
// being entered. Loading is allowed there, and it ends the setting up.
void TestSaves::nothingToSave() {
    f->saveInto(0, QStringLiteral("Egy"));
    const QByteArray dir = bytesOf("SFile.dat");
    // No game after "Új játék", and none while the players are being chosen.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    platform().messages.clear();
    // The list of dialogs run is emptied after the new game has been asked for, so that finding it
    // empty below speaks only of the two save attempts.
    platform().modalsRun.clear();
    board().mnu_ment_Click();
    f->choosePlayers({"Dóra", "Ede"});
    board().mnu_ment_Click();
    QCOMPARE(platform().messages.size(), 2);
    for (const auto& m : platform().messages) {
        QCOMPARE(m.title, QString(" Mentés "));
        QCOMPARE(m.text, QString("Nincs mit elmenteni:\nmég nem indult el játék."));
    }
    QVERIFY(platform().modalsRun.isEmpty());
    QCOMPARE(bytesOf("SFile.dat"), dir);

    // A loaded game takes the place of the one being set up.
    QVERIFY(board().playName()->isVisible());
    platform().messages.clear();
    f->loadFrom(0);
    QVERIFY(platform().messages.isEmpty());
    QVERIFY(!board().playName()->isVisible());
    QCOMPARE(state().playerCount, 3);
    QCOMPARE(board().lb_vagyon[3][0]->text(), QString("Cili"));
    QVERIFY(board().Command1->isEnabled());
    QVERIFY(!board().mnu_player_num->menuAction()->isEnabled());
}

void TestSaves::notWhileTheTokenWalks_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("stepping"); // else the dice roll
    QTest::newRow("save while the dice roll") << true << false;
    QTest::newRow("save while the token walks") << true << true;
    QTest::newRow("load while the dice roll") << false << false;
    QTest::newRow("load while the token walks") << false << true;
}

// While the dice or the token are moving, the state is between two positions, so saving and
// loading are both refused. The move in progress must not be disturbed by the attempt.
void TestSaves::notWhileTheTokenWalks() {
    QFETCH(bool, save);
    QFETCH(bool, stepping);
    f->saveInto(0, QStringLiteral("Egy"));
    platform().messages.clear();
    platform().modalsRun.clear();
    const QByteArray play = bytesOf("SavePlay0.dat");
    f->queueRoll(2, 3);
    board().Command1_Click();
    if (stepping) {
        f->runDice();
        // One tick of the timer's slot moves the token a single step of five, so it is caught on
        // its way. In the other case one tick of Timer1 leaves the dice still rolling.
        board().lepes_timer_Timer();
        QVERIFY(board().lepes_timer.isActive());
    } else {
        board().Timer1_Timer();
        QVERIFY(board().Timer1.isActive());
    }
    const QStringList walking = picture();
    save ? board().mnu_ment_Click() : board().mnu_betolt_Click();
    QCOMPARE(platform().messages.size(), 1);
    QCOMPARE(platform().lastMessage().title, save ? QString(" Mentés ") : QString(" Betöltés "));
    QCOMPARE(platform().lastMessage().text,
             QString("A bábu még úton van.\nVárd meg, amíg a lépés véget ér."));
    QVERIFY(platform().modalsRun.isEmpty());
    QCOMPARE(picture(), walking);
    QCOMPARE(bytesOf("SavePlay0.dat"), play);
    // The move ends as it would have.
    f->runDice();
    f->runSteps();
    // 2 + 3 = 5 from START: the token arrives where it would have without the refused save or
    // load.
    QCOMPARE(state().players[1].field, 5);
}

// Creates the application object and runs the tests. The class with Q_OBJECT is defined in this
// source and not in a header, so moc's output has to be included below, after the class.
QTEST_MAIN(TestSaves)
#include "tst_saves.moc"
