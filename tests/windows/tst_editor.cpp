// The property table editor behind the hidden "Adatbázis" menu: its list,
// writing a record's fixed data, the refusals of what a record cannot hold,
// the reset of the game fields, and the way a maintainer reaches it.

#include "board_test.h"
#include "engine/file_io.h"
#include "engine/telek_table.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/editor/frm_adatbazis.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using namespace zv;

namespace {

// Drives the editor window against the SaveTab.dat of the working directory and judges it by the
// bytes left there, the messages the scripted platform recorded and the texts of the widgets. The
// usual path is: own and change prepare records, editor() opens a window on the board, select()
// clicks a list entry and so fills the boxes, then Command3 writes the boxes or Command1 resets
// the game fields. Record numbers start at 1 but list rows at 0, so record 9 is row 8. The byte
// comparisons matter most, because they also show that no other record was touched.
const QString Table = QStringLiteral("SaveTab.dat");

// The bytes of record n of the table.
QByteArray recordBytes(const QByteArray& table, int n) {
    // Record 1 starts at byte 0, so record 9 starts at 8 * TelekRecordLength. Past the end of the
    // data mid() gives fewer bytes or none, not an error.
    return table.mid((n - 1) * TelekRecordLength, TelekRecordLength);
}

// Overwrites from the start of record n only as many bytes as it is given, so a 25-byte name
// leaves the value and all behind it alone. A failed check here returns from this helper only; the
// calling test runs on.
void setRecordBytes(int n, const QByteArray& bytes) {
    QFile file(Table);
    // ReadWrite keeps what the file holds; opening it with WriteOnly alone would empty the table
    // first.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek((n - 1) * TelekRecordLength));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The entry of record n: its number, two spaces, the whole stored name, the
// value and the house price.
QString entry(int n, const QString& name25, int value, int housePrice) {
    // The caller must pass the name already padded to 25 characters, since nothing is padded here.
    // The arg() calls fill the lowest place number still left, so a test name must not contain
    // text such as "%3".
    return QStringLiteral("%1  %2 érték: %3 házár: %4")
        .arg(n)
        .arg(name25)
        .arg(value)
        .arg(housePrice);
}

// Each box of the editor: 0 the name, 1 the value, 2 the house price, 3..8
// the rents.
QLineEdit* box(frm_adatbazis& e, int i) {
    // The index is not checked and must be 0 to 8. For example 5 gives Text4[2], the rent with two
    // houses.
    if (i == 0) return e.Text1;
    if (i == 1) return e.Text2;
    if (i == 2) return e.Text3;
    return e.Text4[i - 3];
}

// Indexed like box(). These are the names a refusal message quotes, so they lack the colons of the
// window's captions.
const char* const BoxNames[] = {"Neve",
                                "Értéke",
                                "Ház ára",
                                "Üres telek",
                                "Felépítve 1 ház",
                                "Felépítve 2 ház",
                                "Felépítve 3 ház",
                                "Felépítve 4 ház",
                                "Felépítve Hotel"};

// Fails every step of writing `file`; reading goes on.
struct WritesFail {
    // The hook picks out one kind of step on one path, so other steps and other files work as
    // usual; Op::Read can be chosen too. The path is compared as text and must be spelled just as
    // the table's writer spells it.
    WritesFail(const QString& file, fileio::Op only) {
        fileio::setFaultHook([file, only](fileio::Op op, const QString& path) {
            return path == file && op == only;
        });
    }
    // The hook is shared by the whole program, so it is taken off at the end of the scope. This
    // also happens when a failed check returns early, and later tests then start without it.
    ~WritesFail() { fileio::setFaultHook({}); }
};

} // namespace

// Qt Test runs the private slots as tests; one ending in _data is not a test but supplies the rows
// for its namesake. The helpers under the plain "private:" are not slots and so are not run by
// themselves.
class TestEditor : public BoardTest {
    Q_OBJECT
private slots:
    void window();
    void listEntries();
    void selecting_data();
    void selecting();
    void writeBackUnchanged_data();
    void writeBackUnchanged();
    void boxesAfterModosit();
    void storedName_data();
    void storedName();
    void refusals_data();
    void refusals();
    void acceptedNumbers_data();
    void acceptedNumbers();
    void nothingSelected();
    void gameFieldsAsTheyAreNow();
    void nullazKeepsFixedBytes();
    void hiddenMenuAndShortcut();
    void notDuringAMove();
    void nullazAndOwnerMarks_data();
    void nullazAndOwnerMarks();
    void failedWrite_data();
    void failedWrite();

private:
    // Opens the window with show(), not as a modal dialog, so the test keeps control and can click
    // and type in it. `selected` is the record remembered from an earlier opening, 0 for none. The
    // caller owns the window, which closes with the pointer's scope.
    std::unique_ptr<frm_adatbazis> editor(int selected = 0) {
        auto e = std::make_unique<frm_adatbazis>(*f->board, selected);
        e->show();
        return e;
    }
    // A click on the entry of record n.
    static void select(frm_adatbazis& e, int n) {
        QListWidgetItem* item = e.List1->item(n - 1);
        // The scrolling must come first: visualItemRect() gives a place relative to the viewport,
        // and for a row out of view, such as record 39, the click would land outside it.
        e.List1->scrollToItem(item);
        QTest::mouseClick(e.List1->viewport(), Qt::LeftButton, {},
                          e.List1->visualItemRect(item).center());
    }
};

void TestEditor::window() {
    auto e = editor();
    QCOMPARE(e->objectName(), QString("frm_adatbazis"));
    QCOMPARE(e->windowTitle(), QString("Telek Adatbázis"));
    QCOMPARE(e->Command3->text(), QString("Módosít"));
    QCOMPARE(e->Command1->text(), QString("&Nulláz"));
    const QStringList captions = {"Neve:",
                                  "Értéke:",
                                  "Ház ára:",
                                  "Üres telek",
                                  "Felépítve 1 ház:",
                                  "Felépítve 2 ház:",
                                  "Felépítve 3 ház:",
                                  "Felépítve 4 ház:",
                                  "Felépítve Hotel:"};
    e->show();
    for (int i = 0; i < 9; ++i) {
        QLabel* label = e->caption(box(*e, i));
        QVERIFY(label);
        QCOMPARE(label->text(), captions[i]);
        // Each caption stands on the line of its box, left of it.
        QVERIFY(label->geometry().right() < box(*e, i)->geometry().left());
        // One pixel is allowed because the centre of a rectangle is rounded to whole pixels, so an
        // even and an odd height can differ by one.
        QVERIFY(qAbs(label->geometry().center().y() - box(*e, i)->geometry().center().y()) <= 1);
    }
    // Before any selection: the rent boxes show their first text, the others
    // are empty, and Enter in a box means "Módosít".
    for (QLineEdit* rent : e->Text4)
        QCOMPARE(rent->text(), QString("Text4"));
    QVERIFY(e->Text1->text().isEmpty() && e->Text2->text().isEmpty() && e->Text3->text().isEmpty());
    QVERIFY(e->Command3->isDefault());
    // Push buttons in a dialog are auto-default unless told otherwise, and such a button takes
    // Enter over when it has the focus. "Nulláz" wipes game data, so it must not be reachable that
    // way.
    QVERIFY(!e->Command1->isDefault() && !e->Command1->autoDefault());
    // Record numbers start at 1, which leaves 0 free to mean that nothing is selected.
    QCOMPARE(e->SelectedRecord, 0);
}

void TestEditor::listEntries() {
    // A name of exactly 25 characters fills its field; the others are shown
    // with the spaces the field keeps behind them.
    TelekRecord r = record(14);
    r.Name = QStringLiteral("Janus Pannonius sétány 12");
    // Guards the test's own data: one character less and the entry would end in a space, and the
    // full field would not be tested.
    QCOMPARE(r.Name.size(), 25);
    // Must be written before the editor is opened, as the list is filled from the file then.
    QVERIFY(TelekTable::write(Table, 14, r));

    auto e = editor();
    QCOMPARE(e->List1->count(), 39);
    const QString seventh = e->List1->item(6)->text();
    QVERIFY(seventh.startsWith("7  M"));
    QCOMPARE(seventh, entry(7, "MEGLEPETÉS               ", 0, 0));
    QCOMPARE(e->List1->item(0)->text(), entry(1, "Piac tér                 ", 600, 500));
    QCOMPARE(e->List1->item(13)->text(), entry(14, "Janus Pannonius sétány 12", 1600, 1000));
    QCOMPARE(e->List1->item(38)->text(), entry(39, "Dunakorzó                ", 4000, 2000));
    // The list is read from the table of new games, whatever the game plays on.
    QVERIFY(QFile::copy(Table, "SaveTab2.dat"));
    TelekRecord other = *TelekTable::read("SaveTab2.dat", 1);
    // Record 1 now differs between the two tables, so the "Piac tér" expected below can only have
    // come from SaveTab.dat.
    other.Name = QStringLiteral("Másik tér");
    QVERIFY(TelekTable::write("SaveTab2.dat", 1, other));
    state().tablePath = QStringLiteral("SaveTab2.dat");
    auto again = editor();
    QCOMPARE(again->List1->item(0)->text(), entry(1, "Piac tér                 ", 600, 500));
}

void TestEditor::selecting_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("record 7") << 7;
    // Catches a record number taken from the entry's first character alone, which would select
    // record 1.
    QTest::newRow("record 12, two digits") << 12;
    QTest::newRow("record 39") << 39;
}

void TestEditor::selecting() {
    QFETCH(int, n);
    auto e = editor();
    select(*e, n);
    QCOMPARE(e->SelectedRecord, n);
    // The expected values are read from the table itself, so the test holds for whatever record n
    // contains.
    const TelekRecord r = record(n);
    QCOMPARE(e->Text1->text(), r.Name); // all 25 characters, spaces included
    QCOMPARE(e->Text1->text().size(), 25);
    // The cursor belongs behind the last letter, not behind the padding. The trimmed length gives
    // that place because these names have no spaces in front.
    QCOMPARE(e->Text1->cursorPosition(), int(r.Name.trimmed().size())); // ready to type on
    QCOMPARE(e->Text2->text(), QString::number(r.Value));
    QCOMPARE(e->Text3->text(), QString::number(r.HousePrice));
    for (int k = 0; k < 6; ++k)
        QCOMPARE(e->Text4[k]->text(), QString::number(r.Rent[k]));
    // The arrow keys select too.
    QTest::keyClick(e->List1, n == 39 ? Qt::Key_Up : Qt::Key_Down);
    // Record 39 is the last row, so Down has nowhere to go from it; the test steps up to 38
    // instead.
    const int next = n == 39 ? 38 : n + 1;
    QCOMPARE(e->SelectedRecord, next);
    QCOMPARE(e->Text2->text(), QString::number(record(next).Value));
    select(*e, n);
    QCOMPARE(e->SelectedRecord, n);
}

void TestEditor::writeBackUnchanged_data() {
    QTest::addColumn<int>("n");
    // An empty value means that the record keeps the name it has.
    QTest::addColumn<QByteArray>("name"); // stored name bytes, or none
    QTest::addColumn<bool>("playedOn");   // game fields set
    QTest::newRow("street") << 1 << QByteArray() << false;
    QTest::newRow("owned, mortgaged, built, spare set") << 9 << QByteArray() << true;
    QTest::newRow("railway") << 25 << QByteArray() << true;
    // Bytes code page 1250 has no character for are kept as they are.
    QTest::newRow("name with bytes outside code page 1250")
        << 16 << QByteArray("Pet\x98\x81 t\xE9r\x00  x       \x90     ", 25) << false;
}

void TestEditor::writeBackUnchanged() {
    QFETCH(int, n);
    QFETCH(QByteArray, name);
    QFETCH(bool, playedOn);
    if (playedOn) {
        // Gives the record to player 3, mortgaged and with four houses, except for the railway,
        // which gets none. An unchanged write-back must carry all of this over.
        own(n, 3, n == 25 ? 0 : 4, true);
        change(n, [](TelekRecord& r) { r.Spare = 77; });
    }
    // Written as raw bytes, past TelekRecord, because the name holds a zero byte and bytes without
    // a character. The length 25 given in the row keeps that zero from ending the name early.
    if (!name.isEmpty()) setRecordBytes(n, name);
    const QByteArray before = BoardFixture::fileBytes();

    auto e = editor();
    select(*e, n);
    e->Command3->click();
    QCOMPARE(BoardFixture::fileBytes(), before);
    QVERIFY(f->platform.messages.isEmpty());
    QCOMPARE(e->SelectedRecord, n);
    // Without this check the test would also pass if the press had been ignored, since the file is
    // expected to stay equal either way.
    QVERIFY(e->Text1->text().isEmpty()); // the list was filled again
}

void TestEditor::boxesAfterModosit() {
    own(9, 2, 1);
    auto e = editor();
    select(*e, 9);
    e->Text1->setText(QStringLiteral("Kisfaludy sétány"));
    e->Text2->setText(QStringLiteral("1250"));
    e->Text3->setText(QStringLiteral("600"));
    const QStringList rents = {"65", "310", "930", "2500", "3400", "4300"};
    for (int k = 0; k < 6; ++k)
        e->Text4[k]->setText(rents[k]);
    const QByteArray before = BoardFixture::fileBytes();
    QTest::mouseClick(e->Command3, Qt::LeftButton);

    // The name, value and house price boxes are emptied; the rents stay.
    QVERIFY(e->Text1->text().isEmpty());
    QVERIFY(e->Text2->text().isEmpty());
    QVERIFY(e->Text3->text().isEmpty());
    for (int k = 0; k < 6; ++k)
        QCOMPARE(e->Text4[k]->text(), rents[k]);
    QCOMPARE(e->SelectedRecord, 9);
    QCOMPARE(e->List1->item(8)->text(), entry(9, "Kisfaludy sétány         ", 1250, 600));
    // The highlight is gone from the refilled list while SelectedRecord stays 9, so the two may
    // differ and the list's selection cannot stand in for the record number.
    QVERIFY(e->List1->selectedItems().isEmpty());

    // Only record 9 changed, and in it only the fixed data.
    const QByteArray after = BoardFixture::fileBytes();
    // The record is overwritten in place; nothing is added or cut off.
    QCOMPARE(after.size(), before.size());
    for (int n = 1; n <= 39; ++n)
        if (n != 9) QCOMPARE(recordBytes(after, n), recordBytes(before, n));
    const TelekRecord r = record(9);
    QCOMPARE(r.Name, QString("Kisfaludy sétány         "));
    QCOMPARE(r.Value, 1250);
    QCOMPARE(r.HousePrice, 600);
    QCOMPARE(r.Rent, (std::array<std::int32_t, 6>{65, 310, 930, 2500, 3400, 4300}));
    QCOMPARE(r.Owner, 2);
    QCOMPARE(r.Houses, 1);
}

void TestEditor::storedName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The 25th character here is the space after "Ceglédi", so the stored name ends in a space of
    // its own, not in padding.
    QTest::newRow("longer than 25: cut") << "Nagykőrösi út és Ceglédi út sarka"
                                         << "Nagykőrösi út és Ceglédi ";
    QTest::newRow("exactly 25") << "Nagykőrösi út és a sarkon"
                                << "Nagykőrösi út és a sarkon";
    QTest::newRow("spaces before kept") << "  Tér"
                                        << "  Tér                    ";
    // A letter without a place in the code page becomes one question mark, and the name keeps its
    // length.
    QTest::newRow("a letter code page 1250 lacks") << "Kő☃ utca"
                                                   << "Kő? utca                 ";
    // The die is two units in a QString but must give a single question mark; replacing unit by
    // unit would store two and shift the rest.
    QTest::newRow("beyond the basic plane") << "Dobó 🎲 tér"
                                            << "Dobó ? tér               ";
    // Each snowman takes one of the 25 places: three marks, a space and "Nagyon hosszú utcanév"
    // make exactly 25. A cut measured in UTF-8 bytes would come too early.
    QTest::newRow("long, the cut after a lacking letter") << "☃☃☃ Nagyon hosszú utcanév a végén"
                                                          << "??? Nagyon hosszú utcanév";
}

void TestEditor::storedName() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    auto e = editor();
    select(*e, 6);
    e->Text1->setText(typed);
    e->Command3->click();
    QVERIFY(f->platform.messages.isEmpty());
    // leftJustified() only pads and does not shorten, so a stored name of more than 25 characters
    // would fail here.
    QCOMPARE(record(6).Name, stored.leftJustified(25, u' '));
    QCOMPARE(BoardFixture::fileBytes().size(), 39 * TelekRecordLength);
    // The 1000 and 500 are the record's own amounts: those boxes were filled by the selection and
    // are written back as they were.
    QCOMPARE(e->List1->item(5)->text(), entry(6, stored.leftJustified(25, u' '), 1000, 500));
}

void TestEditor::refusals_data() {
    QTest::addColumn<int>("boxIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    const QString empty = "rovat üres.\n\nIde egy egész számot kell írni, forintban.";
    const QString notWhole = "rovatban nem egész szám áll.\n\nIde egy egész számot kell írni, "
                             "forintban, tizedesek és betűk nélkül.";
    const QString tooLarge = "rovatban álló szám nem fér el a táblában.\n\nA tábla "
                             "-2 147 483 648 és 2 147 483 647 közötti egész számot tud tárolni.";
    // Starts at 1 because box 0 is the name, which accepts letters and fractions and has rows of
    // its own below.
    for (int i = 1; i <= 8; ++i) {
        const char* name = BoxNames[i];
        QTest::addRow("%s, empty", name) << i << "" << empty;
        QTest::addRow("%s, only spaces", name) << i << "   " << empty;
        QTest::addRow("%s, letters", name) << i << "ezer" << notWhole;
        QTest::addRow("%s, a fraction", name) << i << "12,5" << notWhole;
        QTest::addRow("%s, a fraction with a point", name) << i << "12.5" << notWhole;
        // One more than the largest 32-bit integer; the row below is one less than the smallest.
        QTest::addRow("%s, 2147483648", name) << i << "2147483648" << tooLarge;
        QTest::addRow("%s, -2147483649", name) << i << "-2147483649" << tooLarge;
    }
    QTest::newRow("Értéke, a sign alone") << 1 << "-" << notWhole;
    QTest::newRow("Értéke, grouped digits") << 1 << "1 500" << notWhole;
    // Unicode counts these as digits too, but only 0 to 9 are accepted.
    QTest::newRow("Értéke, digits of another script") << 1 << "١٢" << notWhole;
    QTest::newRow("Értéke, a hexadecimal number") << 1 << "0x10" << notWhole;
    // Thirty digits overflow a 64-bit number as well. The answer must still be "too large", so a
    // failed conversion alone does not prove that the text was no number.
    QTest::newRow("Értéke, more digits than any integer")
        << 1 << "123456789012345678901234567890" << tooLarge;
    QTest::newRow("Neve, empty") << 0 << ""
                                 << "rovat üres.\n\nA telek nevét nem lehet üresen hagyni.";
    QTest::newRow("Neve, only spaces") << 0 << "     "
                                       << "rovat üres.\n\nA telek nevét nem lehet üresen hagyni.";
}

void TestEditor::refusals() {
    QFETCH(int, boxIndex);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    auto e = editor();
    select(*e, 11);
    // Every box but the one of this row holds a good value; a later bad box
    // is not the one named.
    for (int i = 1; i <= 8; ++i)
        box(*e, i)->setText(QStringLiteral("123"));
    // Box 8 is made bad as well whenever an earlier box is under test, so the message has to name
    // the first bad box. The typed text must be set after this and after the loop, or it would be
    // overwritten.
    if (boxIndex < 8) box(*e, 8)->setText(QStringLiteral("nem szám"));
    box(*e, boxIndex)->setText(typed);
    const QByteArray before = BoardFixture::fileBytes();
    e->Command3->click();

    QCOMPARE(BoardFixture::fileBytes(), before);
    QCOMPARE(f->platform.messages.size(), 1);
    const auto& m = f->platform.lastMessage();
    QCOMPARE(m.title, QString(" Telek Adatbázis "));
    const QString name = QString::fromUtf8(BoxNames[boxIndex]);
    // Hungarian puts "Az" before a vowel: "Az „Értéke”" and "Az „Üres telek”", but "A „Ház ára”".
    const QString article = (name.startsWith(u'É') || name.startsWith(u'Ü')) ? "Az" : "A";
    QCOMPARE(m.text, article + " „" + name + "” " + problem + "\n\nA tábla nem változott.");
    QCOMPARE(m.buttons, Buttons::Ok);
    QCOMPARE(m.icon, Icon::Exclamation);
    // Nothing else happened: the boxes keep what was typed, the list is as it was.
    QCOMPARE(box(*e, boxIndex)->text(), typed);
    // The value box is empty only in the row that emptied it. In the other rows it holds "123" or
    // the bad text, and three spaces do not count as empty here.
    QCOMPARE(e->Text2->text().isEmpty(), boxIndex == 1 && typed.isEmpty());
    QCOMPARE(e->SelectedRecord, 11);
    // Row 10 is record 11. It is still current, which it would not be if the list had been filled
    // again.
    QCOMPARE(e->List1->currentRow(), 10);
}

void TestEditor::acceptedNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("the largest") << "2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written directly as one.
    QTest::newRow("the smallest") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("spaces around") << "  1500 " << 1500;
    QTest::newRow("a plus sign") << "+75" << 75;
    // Has more digits than any 32-bit number, so a size check by counting digits would wrongly
    // refuse it.
    QTest::newRow("leading zeros") << "000000000000000000000042" << 42;
}

void TestEditor::acceptedNumbers() {
    QFETCH(QString, typed);
    QFETCH(int, stored);
    auto e = editor();
    select(*e, 21);
    for (int i = 1; i <= 8; ++i)
        box(*e, i)->setText(typed);
    e->Command3->click();
    QVERIFY(f->platform.messages.isEmpty());
    const QByteArray bytes = recordBytes(BoardFixture::fileBytes(), 21);
    // Value at 25, house price at 35, the six rents from 39 on, four bytes each with the lowest
    // first. Bytes 29 to 34 between them are game fields. qFromLittleEndian() can read at these
    // odd offsets, where a plain pointer cast could not be relied on.
    for (int offset : {25, 35, 39, 43, 47, 51, 55, 59})
        QCOMPARE(qFromLittleEndian<std::int32_t>(bytes.constData() + offset), stored);
}

void TestEditor::nothingSelected() {
    const QByteArray before = BoardFixture::fileBytes();
    auto e = editor();
    // Good values everywhere, so the missing selection is the only reason left for nothing to
    // happen.
    for (int i = 0; i <= 8; ++i)
        box(*e, i)->setText(QStringLiteral("100"));
    e->Command3->click();
    QCOMPARE(BoardFixture::fileBytes(), before);
    QVERIFY(f->platform.messages.isEmpty());
    QCOMPARE(e->Text1->text(), QString("100"));
}

void TestEditor::gameFieldsAsTheyAreNow() {
    // "Nulláz" after a selection: a following "Módosít" does not bring the
    // owner back.
    own(5, 2, 0, true);
    {
        auto e = editor();
        select(*e, 5);
        // The record changes in the file after the selection was read. The write below must
        // therefore take the owner from the file, not from what the selection once loaded.
        e->Command1->click();
        e->Text1->setText(QStringLiteral("Déli pályaudvar"));
        e->Command3->click();
        const TelekRecord r = record(5);
        QCOMPARE(r.Name.trimmed(), QString("Déli pályaudvar"));
        QCOMPARE(r.Owner, 0);
        QCOMPARE(r.Mortgaged, std::int16_t(0));
    }
    // The selection outlives the editor; the game goes on meanwhile, and the
    // next editor writes the record as the game has left it.
    own(5, 4);
    // No entry is clicked in this editor; the record number handed over is enough for "Módosít" to
    // know where to write.
    auto e = editor(5);
    QCOMPARE(e->SelectedRecord, 5);
    QVERIFY(e->List1->selectedItems().isEmpty());
    // Needed because nothing filled the boxes: the rents still read "Text4" and would be refused
    // as numbers.
    for (int i = 0; i <= 8; ++i)
        box(*e, i)->setText(QStringLiteral("2100"));
    e->Command3->click();
    const TelekRecord r = record(5);
    QCOMPARE(r.Owner, 4);
    QCOMPARE(r.Value, 2100);
    QCOMPARE(r.Name.trimmed(), QString("2100"));
}

void TestEditor::nullazKeepsFixedBytes() {
    own(1, 1, 5, false);
    change(1, [](TelekRecord& r) { r.Spare = 9; });
    own(5, 2, 0, true);
    own(12, 3);
    own(39, 4, 2, true);
    change(39, [](TelekRecord& r) { r.Spare = -1; });
    setRecordBytes(16, QByteArray("Pet\x98\x81 t\xE9r\x00  x       \x90     ", 25));
    // A torn record at the end is left as it is.
    {
        QFile file(Table);
        QVERIFY(file.open(QIODevice::Append));
        // Thirty bytes are less than one record, so the table still has 39 whole ones.
        file.write(QByteArray(30, '\x7F'));
    }
    const QByteArray before = BoardFixture::fileBytes();

    auto e = editor();
    select(*e, 39);
    // This text would be refused as a value. The reset must go through regardless, as it does not
    // use the boxes.
    e->Text2->setText(QStringLiteral("typed, not written"));
    e->Command1->click();
    QVERIFY(f->platform.messages.isEmpty());

    const QByteArray after = BoardFixture::fileBytes();
    QCOMPARE(after.size(), before.size());
    for (int n = 1; n <= 39; ++n) {
        const QByteArray was = recordBytes(before, n);
        const QByteArray is = recordBytes(after, n);
        // Raw slices are compared, not records, so a name that was turned into text and back would
        // show up in record 16, whose bytes have no characters.
        QCOMPARE(is.left(29), was.left(29));          // name and value
        QCOMPARE(is.mid(29, 6), QByteArray(6, '\0')); // mortgaged, owner, houses
        QCOMPARE(is.mid(35, 28), was.mid(35, 28));    // house price and rents
        QCOMPARE(is.mid(63, 2), QByteArray(2, '\0')); // spare
    }
    QCOMPARE(after.mid(39 * TelekRecordLength), before.mid(39 * TelekRecordLength));
    // The list is not filled again: the boxes keep their text.
    QCOMPARE(e->Text2->text(), QString("typed, not written"));
    QCOMPARE(e->Text1->text(), QString("Dunakorzó                "));
}

void TestEditor::hiddenMenuAndShortcut() {
    Tabla& b = *f->board;
    f->startGame({"Anna", "Béla"});
    QAction* item = b.mnu_adatbazis->menuAction();
    QVERIFY(!item->isVisible());
    QVERIFY(item->shortcut().isEmpty());
    // While hidden it takes nothing from the board: Alt+A is "&Adás-Vétel".
    QVERIFY(f->activateBoard());
    QSignalSpy trade(b.cmd_advet, &QPushButton::clicked);
    QTest::keyClick(&b, Qt::Key_A, Qt::AltModifier);
    // A button pressed by its mnemonic is animated and sends clicked() a moment later, so the
    // count is waited for.
    QTRY_COMPARE(trade.count(), 1);
    QVERIFY(!f->platform.modalsRun.contains("frm_adatbazis"));
    // The trade press may have opened windows of its own; the list is emptied so the exact
    // comparisons below count only the editor.
    f->platform.modalsRun.clear();
    // Between "Játékosok" and "Help".
    const QList<QAction*> bar = b.menuBar()->actions();
    QCOMPARE(bar.indexOf(item), bar.indexOf(b.mnu_player_num->menuAction()) + 1);
    QCOMPARE(bar.indexOf(b.mnu_help->menuAction()), bar.indexOf(item) + 1);

    int listed = 0;
    // Runs while the editor is open as a modal window, in place of a person. It holds references
    // to this test's variables, so it must not outlive the test.
    f->platform.scripts["frm_adatbazis"] = [&](QDialog& w) {
        auto& e = dynamic_cast<frm_adatbazis&>(w);
        QVERIFY(e.isVisible());
        listed = e.List1->count();
        select(e, 3);
    };
    QVERIFY(f->activateBoard());
    // This one key press both opens the editor and makes the menu item visible, as checked further
    // down.
    QTest::keyClick(&b, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_adatbazis"});
    QCOMPARE(listed, 39);
    // The board keeps the selection for the next opening.
    int kept = 0;
    f->platform.scripts["frm_adatbazis"] = [&](QDialog& w) {
        kept = dynamic_cast<frm_adatbazis&>(w).SelectedRecord;
    };
    b.mnu_adatbazis_Click();
    QCOMPARE(kept, 3);
    f->platform.scripts.remove("frm_adatbazis");
    QVERIFY(item->isVisible());
    QCOMPARE(item->text(), QString("&Adatbázis"));

    // Once shown, a click on the item in the menu bar opens the editor, and
    // no empty drop-down stays open.
    QMenuBar* menuBar = b.menuBar();
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(item).center());
    // The third opening, after the shortcut and the direct call; trigger() below makes the fourth.
    QTRY_COMPARE(f->platform.modalsRun.size(), 3);
    QVERIFY(!b.mnu_adatbazis->isVisible());
    item->trigger();
    QCOMPARE(f->platform.modalsRun.size(), 4);
    QCOMPARE(f->platform.modalsRun.last(), QString("frm_adatbazis"));
}

void TestEditor::notDuringAMove() {
    f->startGame({"Anna", "Béla"});
    QVERIFY(f->activateBoard());
    f->queueRoll(1, 2);
    f->board->Command1_Click();
    QVERIFY(f->board->Timer1.isActive());
    QTest::keyClick(f->board, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    // The shortcut reveals the menu even while a move is running; only the opening of the editor
    // is held back.
    QVERIFY(f->board->mnu_adatbazis->menuAction()->isVisible());
    QVERIFY(!f->platform.modalsRun.contains("frm_adatbazis"));
    f->runDice();
    // The second half of a move: the dice have stopped and the token is walking. The editor must
    // be refused here too, though Timer1 was the one checked before.
    QVERIFY(f->board->lepes_timer.isActive());
    f->board->mnu_adatbazis_Click();
    QVERIFY(!f->platform.modalsRun.contains("frm_adatbazis"));
    f->runSteps();
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_Telek"}); // the landing
    f->board->mnu_adatbazis_Click();
    QCOMPARE(f->platform.modalsRun.last(), QString("frm_adatbazis"));
}

void TestEditor::nullazAndOwnerMarks_data() {
    QTest::addColumn<QString>("telekPath");
    QTest::addColumn<bool>("marksCleared");
    QTest::newRow("game on SaveTab.dat") << "SaveTab.dat" << true;
    // "Nulláz" works on SaveTab.dat alone, so a game played on another table keeps its owners and
    // the marks on the board must stay.
    QTest::newRow("game on a slot's table") << "SaveTab2.dat" << false;
    QTest::newRow("no game") << "" << false;
}

void TestEditor::nullazAndOwnerMarks() {
    QFETCH(QString, telekPath);
    QFETCH(bool, marksCleared);
    f->startGame({"Anna", "Béla", "Cili"});
    const std::pair<int, int> owners[] = {{1, 1}, {5, 2}, {12, 3}, {39, 2}};
    for (const auto& [fieldNo, owner] : owners) {
        own(fieldNo, owner);
        f->board->game().showOwnerMarks();
    }
    // Copied after the owners are set, so both tables start with the same ones and a reset of the
    // wrong file would be seen.
    QVERIFY(QFile::copy(Table, "SaveTab2.dat"));
    const QByteArray slot = BoardFixture::fileBytes("SaveTab2.dat");
    // Only the path is switched; the marks already drawn stay, which gives the three rows the same
    // board to start from.
    state().tablePath = telekPath;

    auto e = editor();
    e->Command1->click();
    for (int n = 1; n <= 39; ++n)
        QCOMPARE(record(n).Owner, 0);
    QCOMPARE(BoardFixture::fileBytes("SaveTab2.dat"), slot);
    QCOMPARE(f->board->lb_Birtokos[1]->text(), marksCleared ? QString() : QString("1"));
    QCOMPARE(f->board->lb_Birtokos[5]->text(), marksCleared ? QString() : QString("2"));
    QCOMPARE(f->board->lb_Birtokos[12]->text(), marksCleared ? QString() : QString("3"));
    QCOMPARE(f->board->lb_Birtokos[39]->text(), marksCleared ? QString() : QString("2"));
    QCOMPARE(state().tablePath, telekPath);
}

void TestEditor::failedWrite_data() {
    QTest::addColumn<bool>("reset"); // "Nulláz", else "Módosít"
    // The step travels as a plain int and is cast back to fileio::Op where the hook is set.
    QTest::addColumn<int>("step");
    QTest::newRow("Módosít, the file cannot be opened") << false << int(fileio::Op::Open);
    QTest::newRow("Módosít, the disk is full") << false << int(fileio::Op::Write);
    QTest::newRow("Módosít, the table cannot be read") << false << int(fileio::Op::Read);
    QTest::newRow("Nulláz, the file cannot be opened") << true << int(fileio::Op::Open);
    QTest::newRow("Nulláz, the disk is full") << true << int(fileio::Op::Write);
    QTest::newRow("Nulláz, the table cannot be read") << true << int(fileio::Op::Read);
}

void TestEditor::failedWrite() {
    QFETCH(bool, reset);
    QFETCH(int, step);
    f->startGame({"Anna", "Béla"});
    own(3, 2, 1);
    f->board->game().showOwnerMarks();
    const QByteArray before = BoardFixture::fileBytes();

    auto e = editor();
    select(*e, 3);
    e->Text2->setText(QStringLiteral("900"));
    {
        // The inner block limits the failure to one press. The hook must be gone before the second
        // press below, which has to succeed.
        WritesFail fail(Table, static_cast<fileio::Op>(step));
        (reset ? e->Command1 : e->Command3)->click();
    }
    QCOMPARE(BoardFixture::fileBytes(), before);
    QCOMPARE(f->platform.messages.size(), 1);
    QCOMPARE(f->platform.lastMessage().title, QString(" Fájlhiba "));
    // A table that cannot be read is named as such, not as a failed write.
    QCOMPARE(f->platform.lastMessage().text,
             QString(step == int(fileio::Op::Read)
                         ? "A SaveTab.dat fájl nem olvasható.\n\n"
                         : "A SaveTab.dat fájlba nem sikerült írni.\n\n") +
                 "Ez a lépés ezért elmaradt, a játék megy tovább.");
    QCOMPARE(f->platform.lastMessage().icon, Icon::Exclamation);
    // Nothing else happened: the boxes, the list and the board as they were.
    QCOMPARE(e->Text2->text(), QString("900"));
    QCOMPARE(e->Text1->text(), QString("Török udvar              "));
    QCOMPARE(e->List1->currentRow(), 2);
    QCOMPARE(e->List1->item(2)->text(), entry(3, "Török udvar              ", 800, 500));
    QCOMPARE(f->board->lb_Birtokos[3]->text(), QString("2"));

    // Once the disk is fine again the same press goes through.
    (reset ? e->Command1 : e->Command3)->click();
    QCOMPARE(f->platform.messages.size(), 1);
    // Tells the two buttons apart: the reset clears owner 2 and leaves the value at 800 despite
    // the 900 in the box, while "Módosít" stores the 900 and keeps the owner.
    QCOMPARE(record(3).Owner, reset ? 0 : 2);
    QCOMPARE(record(3).Value, reset ? 800 : 900);
}

// Supplies a main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
