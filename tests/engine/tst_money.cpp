// The money formats: the board's two patterns, the lists' one, and the
// article before a sum said aloud; the grammar of the texts a sum or a
// name goes into.

#include "engine/grammar.h"
#include "engine/money.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <limits>

using namespace zv;

// Checks the engine's text functions for money and grammar against tables of expected strings. Qt
// Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row it added, handing the values over through QFETCH, so column names and types must agree
// between the two. The tests hold no members and touch no files. Only the last one changes
// anything shared: it installs a translator on the application and must take it out again, because
// the articles expected elsewhere are Hungarian.
class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void formatCash_data();
    void formatCash();
    void sumsArticle_data();
    void sumsArticle();
    void articled_data();
    void articled();
    void grammarOfTheTranslation();
};

void TestMoney::formatCash_data() {
    QTest::addColumn<int>("pattern"); // 3 groups, 4 groups, or 0 for the list pattern
    // Amounts travel as qint64, but formatCash narrows them to 32 bits, so a row must stay within
    // that range to test what it says.
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("starting cash") << 3 << qint64(15000) << " 15 000,-Ft";
    QTest::newRow("start bonus") << 3 << qint64(2000) << " 2 000,-Ft";
    QTest::newRow("three digits") << 3 << qint64(500) << "  500,-Ft";
    QTest::newRow("one digit") << 3 << qint64(7) << "  7,-Ft";
    // Groups without digits vanish but the spaces between them stay: three groups leave two spaces
    // before the comma, four groups leave three. The minus of a debt stands before the whole
    // pattern, so -2500 becomes "-", an empty group, then " 2 500".
    QTest::newRow("zero writes no digit") << 3 << qint64(0) << "  ,-Ft";
    QTest::newRow("debt") << 3 << qint64(-2500) << "- 2 500,-Ft";
    QTest::newRow("nine digits") << 3 << qint64(123456789) << "123 456 789,-Ft";
    QTest::newRow("ten digits fill the first group")
        << 3 << qint64(1234567890) << "1234 567 890,-Ft";
    // This amount has no positive counterpart in 32 bits, so a formatter that negated it as an int
    // would overflow before writing 2147 483 648.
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
    // Any pattern number other than 3 or 4 falls to the list format; the rows use 0 for it.
    const QString got = pattern == 3   ? FormatCash(a)
                        : pattern == 4 ? FormatCash4(a)
                                       : FormatCashList(a);
    QCOMPARE(got, text);
}

// The article before a sum as it is said aloud: a text built from a rule's
// number ("kifizette az 500 Ft-ot") stays right when the number changes.
void TestMoney::sumsArticle_data() {
    // The first digit alone does not decide: 1000 is "ezer" and takes "az", 10000 is "tízezer" and
    // takes "a", and 1000000 is "egymillió" and takes "az" again.
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("article");
    for (const auto& [amount, article] :
         std::initializer_list<std::pair<qint64, const char*>>{{1, "az"},
                                                               {2, "a"},
                                                               {5, "az"},
                                                               {10, "a"},
                                                               {15, "a"},
                                                               {50, "az"},
                                                               {100, "a"},
                                                               {500, "az"},
                                                               {600, "a"},
                                                               {1000, "az"},
                                                               {1999, "az"},
                                                               {2000, "a"},
                                                               {5000, "az"},
                                                               {10000, "a"},
                                                               {150000, "a"},
                                                               {1000000, "az"}})
        QTest::addRow("%lld", amount) << amount << QString::fromLatin1(article);
}

void TestMoney::sumsArticle() {
    QFETCH(qint64, amount);
    QFETCH(QString, article);
    // From 1000 up the formatted sum holds group spaces, so the article has to be found from the
    // whole number and not from the digits before the first space.
    QCOMPARE(hungarianGrammar().articled(FormatAmount(amount), false),
             article + QLatin1Char(' ') + FormatAmount(amount));
    // The list pattern must stay the plain amount plus its suffix, or a sum in a sentence would
    // look different from the same sum in a list.
    QCOMPARE(FormatAmount(amount) + QStringLiteral(" Ft."), FormatCashList(amount));
}

// The article a word takes, by the sound it starts with; a number's as it
// is said, grouped or not, ordinal or not.
void TestMoney::articled_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QString>("said");
    QTest::newRow("by the letter written") << "SFile.dat" << false << "a SFile.dat";
    QTest::newRow("accented vowel") << "Ábel" << false << "az Ábel";
    QTest::newRow("consonant") << "SavePlay1.dat" << true << "A SavePlay1.dat";
    QTest::newRow("capital vowel") << "ötödik" << true << "Az ötödik";
    QTest::newRow("one") << "1. játszma" << true << "Az 1. játszma";
    QTest::newRow("two") << "2. játszma" << false << "a 2. játszma";
    QTest::newRow("five hundred") << "500" << false << "az 500";
    QTest::newRow("six hundred") << "600" << false << "a 600";
    QTest::newRow("grouped thousand") << "1 000 Ft" << false << "az 1 000 Ft";
    QTest::newRow("ten thousand") << "10 000" << false << "a 10 000";
    QTest::newRow("a million") << "1 000 000" << false << "az 1 000 000";
    // An empty word still gets the consonant's article and the space after it.
    QTest::newRow("nothing") << "" << false << "a ";
}

void TestMoney::articled() {
    QFETCH(QString, word);
    QFETCH(bool, capital);
    QFETCH(QString, said);
    QCOMPARE(hungarianGrammar().articled(word, capital), said);
    // English's sentences carry their own "the".
    QCOMPARE(englishGrammar().articled(word, capital), word);
}

// The grammar follows the translation installed, and only it.
void TestMoney::grammarOfTheTranslation() {
    // Answers a single key, source "hu" in context "zv::Grammar". For other texts it returns a
    // null string, which Qt takes as "not translated" and goes on to the next translator or the
    // source text.
    class English : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            return QByteArray(context) == "zv::Grammar" && QByteArray(source) == "hu"
                       ? QStringLiteral("en")
                       : QString();
        }
        // The base class has loaded no file and would report itself empty, and installTranslator
        // returns false for an empty translator.
        bool isEmpty() const override { return false; }
    } english;
    // Addresses are compared, so the grammar functions must hand out references to the same
    // lasting objects and not fresh copies.
    QCOMPARE(&grammar(), &hungarianGrammar());
    QCOMPARE(grammar().dative(QStringLiteral("Anna")), QStringLiteral("Annának"));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QCOMPARE(&grammar(), &englishGrammar());
    // English has no dative ending, but the spaces around the name are still trimmed.
    QCOMPARE(grammar().dative(QStringLiteral(" Anna ")), QStringLiteral("Anna"));
    QCOMPARE(grammar().articled(QStringLiteral("500"), true), QStringLiteral("500"));
    QVERIFY(QCoreApplication::removeTranslator(&english));
    QCOMPARE(&grammar(), &hungarianGrammar());
}

// Starts a QCoreApplication without a GUI, which is enough here and is what installTranslator
// works on.
QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
