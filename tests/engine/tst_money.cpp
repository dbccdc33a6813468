// Rules that need no window: the money formats and the board table.

#include "engine/board.h"
#include "engine/money.h"

#include <QTest>
#include <limits>

using namespace zv;

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void formatCash_data();
    void formatCash();
    void amountArticle_data();
    void amountArticle();
    void boardRing();
    void fieldPlaces_data();
    void fieldPlaces();
};

void TestRules::formatCash_data() {
    QTest::addColumn<int>("pattern"); // 3 groups, 4 groups, or 0 for the list pattern
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("starting cash") << 3 << qint64(15000) << " 15 000,-Ft";
    QTest::newRow("start bonus") << 3 << qint64(2000) << " 2 000,-Ft";
    QTest::newRow("three digits") << 3 << qint64(500) << "  500,-Ft";
    QTest::newRow("one digit") << 3 << qint64(7) << "  7,-Ft";
    QTest::newRow("zero writes no digit") << 3 << qint64(0) << "  ,-Ft";
    QTest::newRow("debt") << 3 << qint64(-2500) << "- 2 500,-Ft";
    QTest::newRow("nine digits") << 3 << qint64(123456789) << "123 456 789,-Ft";
    QTest::newRow("ten digits fill the first group")
        << 3 << qint64(1234567890) << "1234 567 890,-Ft";
    QTest::newRow("smallest amount")
        << 3 << qint64(std::numeric_limits<std::int32_t>::min()) << "-2147 483 648,-Ft";
    QTest::newRow("four groups") << 4 << qint64(15000) << "  15 000,-Ft";
    QTest::newRow("four groups, ten digits") << 4 << qint64(1234567890) << "1 234 567 890,-Ft";
    QTest::newRow("four groups, zero") << 4 << qint64(0) << "   ,-Ft";
    QTest::newRow("four groups, debt") << 4 << qint64(-300) << "-   300,-Ft";
    QTest::newRow("list") << 0 << qint64(15000) << "15 000 Ft.";
    QTest::newRow("list, zero has a digit") << 0 << qint64(0) << "0 Ft.";
    QTest::newRow("list, small") << 0 << qint64(550) << "550 Ft.";
    QTest::newRow("list, millions") << 0 << qint64(1234567) << "1 234 567 Ft.";
    QTest::newRow("list, debt") << 0 << qint64(-2500) << "-2 500 Ft.";
}

void TestRules::formatCash() {
    QFETCH(int, pattern);
    QFETCH(qint64, amount);
    QFETCH(QString, text);
    const auto a = static_cast<std::int32_t>(amount);
    const QString got = pattern == 3   ? FormatCash(a)
                        : pattern == 4 ? FormatCash4(a)
                                       : FormatCashList(a);
    QCOMPARE(got, text);
}

// The article before a sum as it is said aloud: a text built from a rule's
// number ("kifizette az 500 Ft-ot") stays right when the number changes.
void TestRules::amountArticle_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("article");
    for (const auto& [amount, article] : std::initializer_list<std::pair<qint64, const char*>>{
             {1, "az"}, {2, "a"}, {5, "az"}, {10, "a"}, {15, "a"}, {50, "az"}, {100, "a"},
             {500, "az"}, {600, "a"}, {1000, "az"}, {1999, "az"}, {2000, "a"}, {5000, "az"},
             {10000, "a"}, {150000, "a"}, {1000000, "az"}})
        QTest::addRow("%lld", amount) << amount << QString::fromLatin1(article);
}

void TestRules::amountArticle() {
    QFETCH(qint64, amount);
    QFETCH(QString, article);
    QCOMPARE(zv::amountArticle(amount), article);
    QCOMPARE(FormatAmount(amount) + QStringLiteral(" Ft."), FormatCashList(amount));
}

void TestRules::boardRing() {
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

void TestRules::fieldPlaces_data() {
    QTest::addColumn<int>("fieldNo");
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

void TestRules::fieldPlaces() {
    QFETCH(int, fieldNo);
    QFETCH(QList<int>, place);
    const TwipRect r = fieldRect(fieldNo);
    QCOMPARE((QList<int>{r.x, r.y, r.w, r.h}), place);
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_money.moc"
