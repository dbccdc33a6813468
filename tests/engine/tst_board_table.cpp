// The board table: which fields can be owned, their status names and
// colours, the tokens' spots and every field's place in twips.

#include "engine/board.h"

#include <QTest>

using namespace zv;

class TestBoardTable : public QObject {
    Q_OBJECT
private slots:
    void boardRing();
    // Qt Test pairs the two by name: fieldPlaces runs once for each row that fieldPlaces_data
    // adds.
    void fieldPlaces_data();
    void fieldPlaces();
};

void TestBoardTable::boardRing() {
    // 22 streets, 4 railways and 2 utilities can be owned.
    int streets = 0, ownable = 0;
    for (int k = 0; k < FieldCount; ++k) {
        streets += isStreet(k);
        ownable += field(k).ownable;
    }
    QCOMPARE(streets, 22);
    QCOMPARE(ownable, 28);
    QCOMPARE(statusName(0), QString("STARTMEZŐ"));
    QCOMPARE(statusName(30), QString("<--- IRÁNY A BÖRTÖN"));
    for (int k : {2, 17, 33})
        QCOMPARE(field(k).statusColor, Rgb(0xFF0000));
    for (int k : {7, 22, 36})
        QCOMPARE(field(k).statusColor, Rgb(0x0000FF));
    QCOMPARE(startSpotLeft(3), 7770.0);
    QCOMPARE(jailSpotLeft(2), 203.2);
}

void TestBoardTable::fieldPlaces_data() {
    QTest::addColumn<int>("fieldNo");
    // The rows take the corners and the first and last field of each side, so a wrong step adds up
    // and shows at the far end. Fields 1 and 9, at 6645 and 885, are eight even steps of 720
    // apart; with a width of 723 a field reaches 3 twips into the next. On the sides 6390 and 870
    // are eight steps of 690 apart, for a height of 696.
    QTest::addColumn<QList<int>>("place"); // left, top, width, height in twips
    QTest::newRow("START") << 0 << QList<int>{7380, 7080, 904, 875};
    QTest::newRow("1") << 1 << QList<int>{6645, 7080, 723, 875};
    QTest::newRow("9") << 9 << QList<int>{885, 7080, 723, 875};
    QTest::newRow("jail") << 10 << QList<int>{-30, 7080, 900, 875};
    QTest::newRow("11") << 11 << QList<int>{-15, 6390, 900, 696};
    QTest::newRow("19") << 19 << QList<int>{-15, 870, 900, 696};
    QTest::newRow("parking") << 20 << QList<int>{-15, 0, 900, 870};
    QTest::newRow("21 is narrower") << 21 << QList<int>{900, 0, 720, 875};
    QTest::newRow("29") << 29 << QList<int>{6660, 0, 723, 875};
    QTest::newRow("go to jail") << 30 << QList<int>{7380, 0, 900, 870};
    QTest::newRow("31") << 31 << QList<int>{7380, 870, 900, 696};
    QTest::newRow("39") << 39 << QList<int>{7380, 6390, 900, 696};
}

void TestBoardTable::fieldPlaces() {
    QFETCH(int, fieldNo);
    QFETCH(QList<int>, place);
    const TwipRect r = fieldRect(fieldNo);
    // The inner parentheses keep the preprocessor from splitting the list at its commas into
    // further macro arguments.
    QCOMPARE((QList<int>{r.x, r.y, r.w, r.h}), place);
}

QTEST_APPLESS_MAIN(TestBoardTable)
#include "tst_board_table.moc"
