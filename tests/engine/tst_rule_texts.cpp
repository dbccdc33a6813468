// The texts that name a number of the rules, against the sheet that holds
// it: the field faces, the house lines, the count words and every card of
// both delivered decks, and the card sources' placeholders.

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/money.h"
#include "engine/property_rules.h"
#include "engine/rule_texts.h"
#include "engine/save_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <functional>

using namespace zv;

class TestRuleTexts : public QObject {
    Q_OBJECT
private slots:
    void textsNameTheirRules_data();
    void textsNameTheirRules();
    void cardTexts_data();
    void cardTexts();
    void inEnglish();
};

// Every text that names a number of the rules, as the game shows it, and
// that number as the sheet holds it: a text written by hand would keep its
// old number when the rule changes, and its row would fail.
void TestRuleTexts::textsNameTheirRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("names");
    QTest::newRow("income tax's face") << faceText(4) << QString::number(IncomeTax);
    QTest::newRow("super tax's face") << faceText(38) << QString::number(SuperTax);
    QTest::newRow("a hotel on the card") << housesText(HotelHouses) << hotelWord();
    QTest::newRow("a hotel in the lists") << listHouses(HotelHouses) << hotelWord();
    QTest::newRow("houses below a hotel")
        << housesText(HotelHouses - 1)
        << QString::number(HotelHouses - 1) + QStringLiteral(" db. ház");
    QTest::newRow("count word") << hungarianGrammar().countWord(DoublesToJail)
                                << QStringLiteral("három");

    // The delivered decks, card by card, against their rows.
    for (const bool lucky : {true, false}) {
        const QString deck = lucky ? LuckyFile : SurpriseFile;
        QFile file(QStringLiteral(ZV_PROGRAM_DIR "/") + deck);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(deck));
        const CardLines lines = readCardLines(file.readAll());
        for (int n = 1; n <= CardsInDeck; ++n) {
            const CardRow& row = cardRow(lucky, n);
            const QString& text = lines[static_cast<std::size_t>(n)];
            const auto card = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s %d: %s", qPrintable(deck), n, what);
            };
            if (row.amount != 0)
                card("its sum") << text
                                << QString::number(std::abs(row.amount)) + QStringLiteral(" Ft");
            if (row.does == CardDoes::Advance ||
                (row.does == CardDoes::Cash && row.field == StartField))
                card("the START bonus")
                    << text << QString::number(StartBonus) + QStringLiteral(" Ft-ot");
            if (row.does == CardDoes::Repairs)
                card("the hotel") << text
                                  << hungarianGrammar().countWord(HotelHouses) +
                                         QStringLiteral(" háznak");
        }
    }
}

void TestRuleTexts::textsNameTheirRules() {
    QFETCH(QString, text);
    QFETCH(QString, names);
    QVERIFY2(text.contains(names), qPrintable(text));
}

// A card's source and the row it is filled from: the sums come from the
// row, and a text that would not say what its card does is refused.
void TestRuleTexts::cardTexts_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("does");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text"); // empty: refused
    const auto row = [](const char* name, const char* source, CardDoes does, int amount, int field,
                        const QString& text) {
        QTest::newRow(name) << QString::fromUtf8(source) << int(does) << amount << field << text;
    };
    row("a sum paid", "Fizess {cash} Ft-ot.", CardDoes::Cash, -1234, NoCardWalk,
        "Fizess 1234 Ft-ot.");
    row("a gift", "{cash} Ft-tal", CardDoes::Gift, 70, NoCardWalk, "70 Ft-tal");
    row("to START", "{cash} Ft-ot ad, és a START is {start} Ft-ot", CardDoes::Cash, 30, StartField,
        QStringLiteral("30 Ft-ot ad, és a START is %1 Ft-ot").arg(StartBonus));
    row("an advance", "kapsz {start} Ft-ot", CardDoes::Advance, 0, 11,
        QStringLiteral("kapsz %1 Ft-ot").arg(StartBonus));
    row("repairs", "{cash} Ft, egy szálloda {hotel} háznak", CardDoes::Repairs, -90, NoCardWalk,
        QStringLiteral("90 Ft, egy szálloda %1 háznak")
            .arg(hungarianGrammar().countWord(HotelHouses)));
    row("a walk names nothing", "Sétálj!", CardDoes::Cash, 0, 39, "Sétálj!");
    row("a sum by hand", "Fizess 100 Ft-ot.", CardDoes::Cash, -100, NoCardWalk, {});
    row("the bonus by hand", "kapsz 2000 Ft-ot", CardDoes::Advance, 0, 11, {});
    row("a sum it does not move", "Kapsz {cash} Ft-ot.", CardDoes::FreeCard, 0, NoCardWalk, {});
    row("a bonus it does not pay", "{cash} és {start}", CardDoes::Cash, 10, NoCardWalk, {});
    row("the hotel by hand", "{cash} Ft, egy szálloda öt háznak", CardDoes::Repairs, -90,
        NoCardWalk, {});
    row("an unknown name", "{cash} {price}", CardDoes::Cash, 5, NoCardWalk, {});
    row("a torn placeholder", "{cash} Ft {start", CardDoes::Cash, 5, NoCardWalk, {});
}

void TestRuleTexts::cardTexts() {
    QFETCH(QString, source);
    QFETCH(int, does);
    QFETCH(int, amount);
    QFETCH(int, field);
    QFETCH(QString, text);
    QString why;
    const auto filled =
        cardText(source, CardRow{CardDoes(does), amount, static_cast<std::int16_t>(field)}, &why);
    if (text.isEmpty()) {
        QVERIFY(!filled);
        QVERIFY(!why.isEmpty());
    } else {
        QVERIFY2(filled, qPrintable(why));
        QCOMPARE(*filled, text);
    }
}

// The texts of the board, the cards and the slots in the game's words, and
// in English from the build's translation: one sentence each, the count
// choosing the plural, no article, the streets' names as they are.
void TestRuleTexts::inEnglish() {
    struct Said {
        std::function<QString()> text;
        QString hungarian, english;
    };
    const std::vector<Said> texts{
        {[] { return statusName(JailField); }, "BÖRTÖN", "JAIL"},
        {[] { return fieldTitle(GoToJailField); }, "IRÁNY A BÖRTÖN", "GO TO JAIL"},
        {[] { return statusName(2); }, "SZERENCSE", "LUCKY"},
        {[] { return faceText(4); }, "Jövede- lem adó 2000 Ft", "Income tax 2000 Ft"},
        {[] { return faceText(38); }, "PÓTADÓ 1000 Ft", "SUPER TAX 1000 Ft"},
        {[] { return statusName(1); }, "Piac tér", "Piac tér"},
        {[] { return statusName(5); }, "Déli Pu.", "Déli Pu."},
        {[] {
             return fieldOfStatusName(QStringLiteral("<--- GO TO JAIL")) == GoToJailField
                        ? QStringLiteral("found")
                        : QString();
         },
         "", "found"},
        {[] { return housesText(1); }, "1 db. ház", "1 house"},
        {[] { return housesText(3); }, "3 db. ház", "3 houses"},
        {[] { return housesText(HotelHouses); }, "Szálloda", "Hotel"},
        {[] { return paymentLine("Anna", 300, "Béla"); },
         "ANNA fizet   300,-Ft-ot BÉLA tulajdonosnak", "ANNA pays   300,-Ft to the owner BÉLA"},
        {[] { return grammar().countWord(3); }, "három", "three"},
        {[] { return slotCaption(2); }, "3. játszma", "Game 3"},
        {[] { return slotOrdinal(0, true); }, "Az 1.", "1."},
        {[] { return slotWithArticle(4, false); }, "az 5. játszma", "5. játszma"},
    };
    for (const Said& said : texts)
        QCOMPARE(said.text(), said.hungarian);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(ZV_PROGRAM_DIR "/translations/zorvanta_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    for (const Said& said : texts)
        QCOMPARE(said.text(), said.english);
    QVERIFY(QCoreApplication::removeTranslator(&english));
}

QTEST_GUILESS_MAIN(TestRuleTexts)
#include "tst_rule_texts.moc"
