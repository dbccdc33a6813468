// The money formats: the board's two patterns, the lists' one, and the
// article before a sum said aloud.

#include "engine/money.h"

#include <QTest>
#include <limits>

using namespace zv;

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void formatCash_data();
    void formatCash();
    void amountArticle_data();
    void amountArticle();
};

void TestMoney::formatCash_data() {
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

void TestMoney::formatCash() {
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
void TestMoney::amountArticle_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("article");
    for (const auto& [amount, article] : std::initializer_list<std::pair<qint64, const char*>>{
             {1, "az"}, {2, "a"}, {5, "az"}, {10, "a"}, {15, "a"}, {50, "az"}, {100, "a"},
             {500, "az"}, {600, "a"}, {1000, "az"}, {1999, "az"}, {2000, "a"}, {5000, "az"},
             {10000, "a"}, {150000, "a"}, {1000000, "az"}})
        QTest::addRow("%lld", amount) << amount << QString::fromLatin1(article);
}

void TestMoney::amountArticle() {
    QFETCH(qint64, amount);
    QFETCH(QString, article);
    QCOMPARE(zv::amountArticle(amount), article);
    QCOMPARE(FormatAmount(amount) + QStringLiteral(" Ft."), FormatCashList(amount));
}

QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
