// The record-file module and the property table on disk.

#include "engine/board.h"
#include "engine/record_file.h"
#include "engine/telek_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;

namespace {

TelekRecord sample(const QString& name) {
    TelekRecord r;
    r.Name = name;
    r.Value = 2200;
    r.Mortgaged = true;
    r.Owner = 3;
    r.Houses = 5;
    r.HousePrice = 1500;
    r.Rent = {110, 550, 1650, 4400, 6050, -7700};
    r.Spare = 9;
    return r;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestTelekTable : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordLayout();
    void recordPlaces();
    void names_data();
    void names();
    void fixedPoint();
    void outsideTheFile();
    void partialFile();
    void clearKeepsFixedData();
    void deliveredTable();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldDir;
};

void TestTelekTable::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_oldDir = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
}

void TestTelekTable::cleanup() {
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
}

void TestTelekTable::recordLayout() {
    QVERIFY(TelekTable::write("t.dat", 1, sample("Móra park")));
    const QByteArray b = bytesOf("t.dat");
    QCOMPARE(b.size(), 65);
    QCOMPARE(b.left(25), QByteArray("M\xF3ra park                "));
    QCOMPARE(b.mid(25, 4), QByteArray("\x98\x08\x00\x00", 4)); // Value 2200
    QCOMPARE(b.mid(29, 2), QByteArray("\xFF\xFF", 2));         // Mortgaged -1
    QCOMPARE(b.mid(31, 2), QByteArray("\x03\x00", 2));         // Owner
    QCOMPARE(b.mid(33, 2), QByteArray("\x05\x00", 2));         // Houses
    QCOMPARE(b.mid(35, 4), QByteArray("\xDC\x05\x00\x00", 4)); // HousePrice 1500
    QCOMPARE(b.mid(39, 4), QByteArray("\x6E\x00\x00\x00", 4)); // Rent[0] 110
    QCOMPARE(b.mid(59, 4), QByteArray("\xEC\xE1\xFF\xFF", 4)); // Rent[5] -7700
    QCOMPARE(b.mid(63, 2), QByteArray("\x09\x00", 2));         // Spare

    const TelekRecord back = *TelekTable::read("t.dat", 1);
    QCOMPARE(back.trimmedName(), QString("Móra park"));
    QCOMPARE(back.Value, 2200);
    QCOMPARE(back.Mortgaged, true);
    QCOMPARE(back.Owner, 3);
    QCOMPARE(back.Houses, 5);
    QCOMPARE(back.HousePrice, 1500);
    QCOMPARE(back.Rent[5], -7700);
    QCOMPARE(back.Spare, std::int16_t(9));

    // A hand-edited mark other than -1 is a mortgage all the same, and is
    // written back as the game writes one; 0 alone is none.
    for (const char* stored : {"\x01\x00", "\x00\x80", "\x00\x00"}) {
        QByteArray edited = b;
        edited.replace(29, 2, QByteArray(stored, 2));
        const TelekRecord r = decodeTelek(edited);
        const bool mortgaged = edited.mid(29, 2) != QByteArray(2, '\0');
        QCOMPARE(r.Mortgaged, mortgaged);
        QCOMPARE(encodeTelek(r).mid(29, 2),
                 mortgaged ? QByteArray("\xFF\xFF", 2) : QByteArray(2, '\0'));
    }
}

void TestTelekTable::recordPlaces() {
    // Record 39 first: writing past the end extends the file.
    QVERIFY(TelekTable::write("t.dat", 39, sample("Dunakorzó")));
    QCOMPARE(QFile("t.dat").size(), qint64(2535));
    QCOMPARE(bytesOf("t.dat").mid(2470, 9), QByteArray("Dunakorz\xF3"));
    QVERIFY(TelekTable::write("t.dat", 1, sample("Piac tér")));
    QCOMPARE(bytesOf("t.dat").left(8), QByteArray("Piac t\xE9r"));
    QCOMPARE(TelekTable::count("t.dat"), 39);
    // The name of the table in use is trimmed before use.
    QCOMPARE(TelekTable::read("  t.dat ", 39)->trimmedName(), QString("Dunakorzó"));
}

void TestTelekTable::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack"); // trimmed
    QTest::newRow("exactly 25") << "Janus Pannonius út, felső"
                                << QByteArray("Janus Pannonius \xFAt, fels\xF5")
                                << "Janus Pannonius út, felső";
    QTest::newRow("longer is cut")
        << "Vörösmarty tér és környéke" << QByteArray("V\xF6r\xF6smarty t\xE9r \xE9s k\xF6rny\xE9k")
        << "Vörösmarty tér és környék";
    QTest::newRow("shorter is filled")
        << "Óváros" << QByteArray("\xD3v\xE1ros                   ") << "Óváros";
    QTest::newRow("outer spaces are trimmed")
        << "  Dóm tér" << QByteArray("  D\xF3m t\xE9r                ") << "Dóm tér";
    QTest::newRow("letters cp1250 lacks")
        << "Kő☺ház" << QByteArray("K\xF5?h\xE1z                   ") << "Kő?ház";
}

void TestTelekTable::names() {
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    QCOMPARE(stored.size(), 25);
    QVERIFY(TelekTable::write("t.dat", 1, sample(name)));
    QCOMPARE(bytesOf("t.dat").left(25), stored);
    QCOMPARE(TelekTable::read("t.dat", 1)->trimmedName(), readBack);
}

void TestTelekTable::fixedPoint() {
    // Token places in a saved game: four decimal places, x 10 000.
    RecordWriter w;
    w.fixed(203.2);
    w.fixed(-0.5);
    QCOMPARE(w.bytes(), QByteArray("\x80\x01\x1F\x00\x00\x00\x00\x00"
                                   "\x78\xEC\xFF\xFF\xFF\xFF\xFF\xFF",
                                   16));
    RecordReader r(w.bytes());
    QCOMPARE(r.fixed(), 203.2);
    QCOMPARE(r.fixed(), -0.5);
    QCOMPARE(r.fixed(), 0.0); // past the end: zeros
}

void TestTelekTable::outsideTheFile() {
    // A missing table reads as empty, and reading does not create it.
    QCOMPARE(TelekTable::count("new.dat"), 0);
    QVERIFY(TelekTable::readable("new.dat"));
    QVERIFY(TelekTable::readAll("new.dat").empty());
    // Record 0 is refused; a record past the end reads blank.
    QVERIFY(!TelekTable::read("new.dat", 0));
    QVERIFY(!TelekTable::write("new.dat", 0, sample("x")));
    const auto blank = TelekTable::read("new.dat", 7);
    QVERIFY(blank);
    QCOMPARE(blank->Name, QString(25, QLatin1Char(' ')));
    QCOMPARE(blank->Value, 0);
    QCOMPARE(blank->Owner, std::int16_t(0));
    QCOMPARE(blank->Rent[5], 0);
    QVERIFY(!QFile::exists("new.dat"));
    // Writing a record creates it.
    QVERIFY(TelekTable::write("new.dat", 2, sample("x")));
    QCOMPARE(QFile("new.dat").size(), qint64(130));
    QCOMPARE(bytesOf("new.dat").left(65), QByteArray(65, '\0'));
}

void TestTelekTable::partialFile() {
    QVERIFY(TelekTable::write("t.dat", 3, sample("Lestár tér")));
    QVERIFY(TelekTable::write("t.dat", 4, sample("Kisfaludy út")));
    const QByteArray whole = bytesOf("t.dat");
    writeBytes("t.dat", whole.left(3 * 65 + 40)); // the last record torn in its rents
    QCOMPARE(TelekTable::count("t.dat"), 3);
    QCOMPARE(TelekTable::readAll("t.dat").size(), std::size_t(3));
    // The torn record keeps what survived of it; the rest reads blank.
    TelekRecord torn = *TelekTable::read("t.dat", 4);
    QCOMPARE(torn.trimmedName(), QString("Kisfaludy út"));
    QCOMPARE(torn.Value, 2200);
    QCOMPARE(torn.HousePrice, 1500);
    QCOMPARE(torn.Rent[1], 0);
    // Buying it writes the record whole, the surviving part unchanged.
    torn.Owner = 2;
    QVERIFY(TelekTable::write("t.dat", 4, torn));
    const QByteArray mended = bytesOf("t.dat");
    QCOMPARE(mended.size(), 4 * 65);
    QCOMPARE(mended.mid(3 * 65, 31), whole.mid(3 * 65, 31));
    QCOMPARE(mended.mid(3 * 65 + 31, 2), QByteArray("\x02\x00", 2));
    // A scan over the table visits the whole records only.
    writeBytes("t.dat", whole.left(3 * 65 + 40));
    QVERIFY(TelekTable::clearGameFields("t.dat"));
    const QByteArray b = bytesOf("t.dat");
    QCOMPARE(b.size(), 3 * 65 + 40);
    QCOMPARE(b.right(40), whole.mid(3 * 65, 40));
    QCOMPARE(TelekTable::read("t.dat", 3)->Owner, std::int16_t(0));
}

void TestTelekTable::clearKeepsFixedData() {
    for (int n = 1; n <= 39; ++n)
        QVERIFY(TelekTable::write("SaveTab.dat", n, sample(QString("Mező %1").arg(n))));
    // A name byte that code page 1250 leaves undefined survives untouched.
    QByteArray b = bytesOf("SaveTab.dat");
    b[65 + 24] = '\x98';
    writeBytes("SaveTab.dat", b);

    TelekTable::clearGameFields();
    const QByteArray after = bytesOf("SaveTab.dat");
    QCOMPARE(after.size(), b.size());
    for (int n = 1; n <= 39; ++n) {
        const QByteArray rec = after.mid((n - 1) * 65, 65), old = b.mid((n - 1) * 65, 65);
        QCOMPARE(rec.left(29), old.left(29));          // Name, Value
        QCOMPARE(rec.mid(29, 6), QByteArray(6, '\0')); // Mortgaged, Owner, Houses
        QCOMPARE(rec.mid(35, 28), old.mid(35, 28));    // HousePrice, Rent
        QCOMPARE(rec.mid(63, 2), QByteArray(2, '\0')); // Spare
    }
}

void TestTelekTable::deliveredTable() {
    // The table a new game starts from: the board's names, nobody's property,
    // prices rising round the board, railways charging by the number held.
    const QString path = QStringLiteral(ZV_WORK_DIR "/SaveTab.dat");
    QCOMPARE(QFile(path).size(), qint64(39 * 65));
    int lastStreetPrice = 0;
    for (int n = 1; n <= 39; ++n) {
        const TelekRecord r = *TelekTable::read(path, n);
        QCOMPARE(r.trimmedName(), statusName(n));
        QCOMPARE(r.Owner, 0);
        QCOMPARE(r.Mortgaged, false);
        QCOMPARE(r.Houses, 0);
        QCOMPARE(r.Value > 0, field(n).ownable);
        if (isStreet(n)) {
            QVERIFY2(r.Value >= lastStreetPrice, qPrintable(statusName(n)));
            lastStreetPrice = r.Value;
            QVERIFY(r.HousePrice > 0);
            for (int h = 1; h < 6; ++h)
                QVERIFY(r.Rent[h] > r.Rent[h - 1]);
        }
        if (field(n).kind == FieldKind::Railway)
            for (int held = 1; held < 4; ++held)
                QCOMPARE(r.Rent[held], 2 * r.Rent[held - 1]);
    }
}

QTEST_GUILESS_MAIN(TestTelekTable)
#include "tst_telek_table.moc"
