// Rules that need no window: the money formats, the grammar of the texts,
// the board table, and the texts that name a rule's number.

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/grammar.h"
#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/money.h"
#include "engine/property_rules.h"
#include "engine/rule_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <limits>

using namespace zv;

// Checks the engine's pure rules against hand-written tables of expected results. Qt Test runs the
// private slots one by one; where a slot has a namesake ending in _data, that one first fills a
// table of rows, and the slot then runs once per row, fetching the columns by the names and types
// they were added with. The grammar and ring checks have no table. No fields are shared, but one
// slot swaps the application's translator and has to put it back. The deck rows are built from
// card files under ZV_PROGRAM_DIR, so these must be readable when the table is filled.
class TestRules : public QObject {
    Q_OBJECT
private slots:
    void formatCash_data();
    void formatCash();
    void amountArticle_data();
    void amountArticle();
    void articled_data();
    void articled();
    void grammarOfTheTranslation();
    void boardRing();
    void fieldPlaces_data();
    void fieldPlaces();
    void textsNameTheirRules_data();
    void textsNameTheirRules();
    void cardTexts_data();
    void cardTexts();
};

void TestRules::formatCash_data() {
    QTest::addColumn<int>("pattern"); // 3 groups, 4 groups, or 0 for the list pattern
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("starting cash") << 3 << qint64(15000) << " 15 000,-Ft";
    QTest::newRow("start bonus") << 3 << qint64(2000) << " 2 000,-Ft";
    QTest::newRow("three digits") << 3 << qint64(500) << "  500,-Ft";
    QTest::newRow("one digit") << 3 << qint64(7) << "  7,-Ft";
    // The last group is not padded with zeros either: 0 leaves all three groups empty, so only the
    // two separating spaces stand before the suffix.
    QTest::newRow("zero writes no digit") << 3 << qint64(0) << "  ,-Ft";
    // The minus takes the front, before the empty millions group and its space: "-", "", " ", "2",
    // " ", "500".
    QTest::newRow("debt") << 3 << qint64(-2500) << "- 2 500,-Ft";
    QTest::newRow("nine digits") << 3 << qint64(123456789) << "123 456 789,-Ft";
    // With three groups the first takes whatever is left over: 1 234 567 890 becomes 1234, 567 and
    // 890, and no digit is cut off.
    QTest::newRow("ten digits fill the first group")
        << 3 << qint64(1234567890) << "1234 567 890,-Ft";
    // The magnitude 2147483648 is one more than the largest 32-bit value, so this row fails if the
    // formatter merely negates the amount in 32 bits.
    QTest::newRow("smallest amount")
        << 3 << qint64(std::numeric_limits<std::int32_t>::min()) << "-2147 483 648,-Ft";
    // A fourth group adds one more space in front of a small amount: two before 15 000 here, one
    // with three groups.
    QTest::newRow("four groups") << 4 << qint64(15000) << "  15 000,-Ft";
    QTest::newRow("four groups, ten digits") << 4 << qint64(1234567890) << "1 234 567 890,-Ft";
    QTest::newRow("four groups, zero") << 4 << qint64(0) << "   ,-Ft";
    QTest::newRow("four groups, debt") << 4 << qint64(-300) << "-   300,-Ft";
    // The list pattern has no empty groups: nothing stands before the first digit, the minus
    // touches it, and zero is written out.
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
    // The column is 64 bits wide, but every row fits in 32, so the cast loses nothing.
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
    // The first digit alone does not decide: 1 (egy) and 1000 (ezer) take "az", while 10 (tíz) and
    // 100 (száz) take "a", so the number of digits counts too.
    for (const auto& [amount, article] : std::initializer_list<std::pair<qint64, const char*>>{
             {1, "az"}, {2, "a"}, {5, "az"}, {10, "a"}, {15, "a"}, {50, "az"}, {100, "a"},
             {500, "az"}, {600, "a"}, {1000, "az"}, {1999, "az"}, {2000, "a"}, {5000, "az"},
             {10000, "a"}, {150000, "a"}, {1000000, "az"}})
        QTest::addRow("%lld", amount) << amount << QString::fromLatin1(article);
}

void TestRules::amountArticle() {
    QFETCH(qint64, amount);
    QFETCH(QString, article);
    // The zv:: is needed: inside the class the plain name finds this slot, which takes no
    // arguments.
    QCOMPARE(zv::amountArticle(amount), article);
    // Ties the two formatters together: the list pattern has to be the grouped amount plus its
    // suffix, so a change of grouping in one alone fails here.
    QCOMPARE(FormatAmount(amount) + QStringLiteral(" Ft."), FormatCashList(amount));
}

// The article a word takes, by the sound it starts with; a number's as it
// is said, grouped or not, ordinal or not.
void TestRules::articled_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QString>("said");
    // The name of the letter S starts with a vowel in Hungarian (es), yet the article follows the
    // written consonant.
    QTest::newRow("by the letter written") << "SFile.dat" << false << "a SFile.dat";
    QTest::newRow("accented vowel") << "Ábel" << false << "az Ábel";
    QTest::newRow("consonant") << "SavePlay1.dat" << true << "A SavePlay1.dat";
    QTest::newRow("capital vowel") << "ötödik" << true << "Az ötödik";
    QTest::newRow("one") << "1. játszma" << true << "Az 1. játszma";
    QTest::newRow("two") << "2. játszma" << false << "a 2. játszma";
    QTest::newRow("five hundred") << "500" << false << "az 500";
    QTest::newRow("six hundred") << "600" << false << "a 600";
    // The grouping space must not end the number: read as a whole it is ezer, and "10 000" below
    // is tízezer, which takes "a".
    QTest::newRow("grouped thousand") << "1 000 Ft" << false << "az 1 000 Ft";
    QTest::newRow("ten thousand") << "10 000" << false << "a 10 000";
    QTest::newRow("a million") << "1 000 000" << false << "az 1 000 000";
    // An empty word still gets the article and its space.
    QTest::newRow("nothing") << "" << false << "a ";
}

void TestRules::articled() {
    QFETCH(QString, word);
    QFETCH(bool, capital);
    QFETCH(QString, said);
    QCOMPARE(hungarianGrammar().articled(word, capital), said);
    // English's sentences carry their own "the".
    QCOMPARE(englishGrammar().articled(word, capital), word);
    // A sum's article is the one its grouped digits take.
    for (const qint64 amount : {1, 5, 15, 100, 1500, 2000, 10000, 1000000})
        QCOMPARE(hungarianGrammar().articled(FormatAmount(amount), false),
                 zv::amountArticle(amount) + QLatin1Char(' ') + FormatAmount(amount));
}

// The grammar follows the translation installed, and only it.
void TestRules::grammarOfTheTranslation() {
    class English : public QTranslator {
    public:
        // Answers a single key and returns a null string for the rest, which tells Qt to go on
        // looking and in the end to use the source text. The QByteArray wrapping compares the
        // characters, not the pointers.
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            return QByteArray(context) == "zv::Grammar" && QByteArray(source) == "hu"
                       ? QStringLiteral("en")
                       : QString();
        }
        // A translator that has loaded no file counts as empty, and installTranslator returns
        // false for an empty one, which would fail the check below.
        bool isEmpty() const override { return false; }
    } english;
    // The addresses are compared, so this tells which grammar object is in use, not merely that
    // two behave alike.
    QCOMPARE(&grammar(), &hungarianGrammar());
    QCOMPARE(grammar().dative(QStringLiteral("Anna")), QStringLiteral("Annának"));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QCOMPARE(&grammar(), &englishGrammar());
    // The English dative adds no ending, but it does trim the spaces around the name.
    QCOMPARE(grammar().dative(QStringLiteral(" Anna ")), QStringLiteral("Anna"));
    QCOMPARE(grammar().articled(QStringLiteral("500"), true), QStringLiteral("500"));
    QVERIFY(QCoreApplication::removeTranslator(&english));
    // The choice has to be made anew after the removal: a grammar remembered from the first call
    // would fail here or above.
    QCOMPARE(&grammar(), &hungarianGrammar());
}

void TestRules::boardRing() {
    // 22 streets, 4 railways and 2 utilities can be owned.
    int streets = 0, ownable = 0;
    // A true answer adds 1, so the second sum should reach 22 + 4 + 2 = 28.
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
    // The rows take the corners and both ends of each side. Along the bottom, fields 1 to 9 go
    // from 6645 down to 885, eight steps of 720, so a width of 723 overlaps the neighbour by 3
    // twips. Up the left side, 6390 to 870 makes steps of 690 under a height of 696.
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
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{r.x, r.y, r.w, r.h}), place);
}


// Every text that names a number of the rules, as the game shows it, and
// that number as the sheet holds it: a text written by hand would keep its
// old number when the rule changes, and its row would fail.
void TestRules::textsNameTheirRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("names");
    QTest::newRow("income tax's face") << faceText(4) << QString::number(IncomeTax);
    QTest::newRow("super tax's face") << faceText(38) << QString::number(SuperTax);
    QTest::newRow("a hotel on the card") << housesText(HotelHouses) << hotelWord();
    QTest::newRow("a hotel in the lists") << listHouses(HotelHouses) << hotelWord();
    QTest::newRow("houses below a hotel")
        << housesText(HotelHouses - 1) << QString::number(HotelHouses - 1) + QStringLiteral(" db. ház");
    // The word for three is written by hand here, so changing the number of doubles fails this row
    // until it is edited.
    QTest::newRow("count word") << countWord(DoublesToJail) << QStringLiteral("három");

    // The delivered decks, card by card, against their rows.
    for (const bool lucky : {true, false}) {
        const QString deck = lucky ? LuckyFile : SurpriseFile;
        QFile file(QStringLiteral(ZV_PROGRAM_DIR "/") + deck);
        // A failure leaves the function at once, so no rows are added for this deck or the next.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(deck));
        const CardLines lines = readCardLines(file.readAll());
        // Cards are numbered from 1, and the same number indexes both the lines of the file and
        // the rule rows.
        for (int n = 1; n <= CardsInDeck; ++n) {
            const CardRow& row = cardRow(lucky, n);
            const QString& text = lines[static_cast<std::size_t>(n)];
            // Starts a row named by deck, card and subject. One card can add several, and the name
            // tells which of them failed.
            const auto card = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s %d: %s", qPrintable(deck), n, what);
            };
            // The sign says which way the money goes; the text names only the size, so -1234 is
            // looked for as "1234 Ft".
            if (row.amount != 0)
                card("its sum") << text << QString::number(std::abs(row.amount)) + QStringLiteral(" Ft");
            // Two kinds of card must name the bonus: an advance, and a cash card whose walk ends
            // on START.
            if (row.does == CardDoes::Advance || (row.does == CardDoes::Cash && row.field == StartField))
                card("the START bonus") << text << QString::number(StartBonus) + QStringLiteral(" Ft-ot");
            if (row.does == CardDoes::Repairs)
                card("the hotel") << text << countWord(HotelHouses) + QStringLiteral(" háznak");
        }
    }
}

void TestRules::textsNameTheirRules() {
    QFETCH(QString, text);
    QFETCH(QString, names);
    QVERIFY2(text.contains(names), qPrintable(text));
}

// A card's source and the row it is filled from: the sums come from the
// row, and a text that would not say what its card does is refused.
void TestRules::cardTexts_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("does");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text"); // empty: refused
    // The kind of card travels as an int, so the enum need not be made known to Qt's meta-type
    // system. Passing {} as the text gives an empty string, the mark of a refusal.
    const auto row = [](const char* name, const char* source, CardDoes does, int amount, int field,
                        const QString& text) {
        QTest::newRow(name) << QString::fromUtf8(source) << int(does) << amount << field << text;
    };
    row("a sum paid", "Fizess {cash} Ft-ot.", CardDoes::Cash, -1234, NoCardWalk, "Fizess 1234 Ft-ot.");
    row("a gift", "{cash} Ft-tal", CardDoes::Gift, 70, NoCardWalk, "70 Ft-tal");
    row("to START", "{cash} Ft-ot ad, és a START is {start} Ft-ot", CardDoes::Cash, 30, StartField,
        QStringLiteral("30 Ft-ot ad, és a START is %1 Ft-ot").arg(StartBonus));
    row("an advance", "kapsz {start} Ft-ot", CardDoes::Advance, 0, 11,
        QStringLiteral("kapsz %1 Ft-ot").arg(StartBonus));
    row("repairs", "{cash} Ft, egy szálloda {hotel} háznak", CardDoes::Repairs, -90, NoCardWalk,
        QStringLiteral("90 Ft, egy szálloda %1 háznak").arg(countWord(HotelHouses)));
    row("a walk names nothing", "Sétálj!", CardDoes::Cash, 0, 39, "Sétálj!");
    // Refused although 100 agrees with the row's amount: the sum has to come through {cash}, or it
    // would go stale when the row changes.
    row("a sum by hand", "Fizess 100 Ft-ot.", CardDoes::Cash, -100, NoCardWalk, {});
    row("the bonus by hand", "kapsz 2000 Ft-ot", CardDoes::Advance, 0, 11, {});
    row("a sum it does not move", "Kapsz {cash} Ft-ot.", CardDoes::FreeCard, 0, NoCardWalk, {});
    // The row pays 10 but walks nowhere, so a text promising the START bonus would be untrue.
    row("a bonus it does not pay", "{cash} és {start}", CardDoes::Cash, 10, NoCardWalk, {});
    row("the hotel by hand", "{cash} Ft, egy szálloda öt háznak", CardDoes::Repairs, -90, NoCardWalk, {});
    row("an unknown name", "{cash} {price}", CardDoes::Cash, 5, NoCardWalk, {});
    // An opening brace without its closing one must be refused, not shown to the player as it
    // stands.
    row("a torn placeholder", "{cash} Ft {start", CardDoes::Cash, 5, NoCardWalk, {});
}

void TestRules::cardTexts() {
    QFETCH(QString, source);
    QFETCH(int, does);
    QFETCH(int, amount);
    QFETCH(int, field);
    QFETCH(QString, text);
    QString why;
    const auto filled =
        cardText(source, CardRow{CardDoes(does), amount, static_cast<std::int16_t>(field)}, &why);
    // A refusal has two halves: no text comes back, and a reason is given for whoever edits the
    // card.
    if (text.isEmpty()) {
        QVERIFY(!filled);
        QVERIFY(!why.isEmpty());
    } else {
        // Leaves the slot when there is no text, so the dereference below only happens on a filled
        // result.
        QVERIFY2(filled, qPrintable(why));
        QCOMPARE(*filled, text);
    }
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
