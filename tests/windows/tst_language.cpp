// The game in English: the help pages and the cards of the language in use
// (Hungarian's where one is missing or damaged), the same rules told in
// both, and saved games that never depend on the language they were
// written in.

#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/cp1250.h"
#include "fixture.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/cards/frm_tip.h"
#include "windows/common/languages.h"
#include "windows/help/frm_help.h"
#include "windows/help/rtf_reader.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

using namespace zv;

namespace {

// The folder is fixed when the tests are built. Expected pages and decks are read from here, and
// folderWith copies from here, so a test that needs a file absent or damaged works on a copy.
const QDir Delivered(QStringLiteral(ZV_PROGRAM_DIR));

// An unreadable page and a page without text both come back empty, so a caller that compares two
// pages must also check that there is text in them.
QString pageText(const QString& path) {
    QTextDocument document;
    if (!readRtfFile(path, document)) return {};
    return document.toPlainText();
}

// The bytes go on undecoded, because readCardLines takes the deck file as it lies on disk. A file
// that cannot be opened gives a null array.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The figures a text quotes, in order ("15 000 Ft" is one figure).
QStringList figures(const QString& text) {
    // Digits, then groups of one space or no-break space with three digits. "4 railways\t2000 Ft"
    // gives 4 and 2000, because a tab does not join groups. Two separate figures written as "5
    // 200" would be read as 5200.
    static const QRegularExpression figure(QStringLiteral("\\d+(?:[\\x{00A0} ]\\d{3})*"));
    QStringList found;
    // With the separators taken out, "15 000" with either kind of space and "15000" all become
    // 15000, so the two languages may group digits differently.
    for (auto it = figure.globalMatch(text); it.hasNext();)
        found << it.next().captured().remove(QChar(0x00A0)).remove(QLatin1Char(' '));
    return found;
}

// What a saved game keeps of the players and the turn, one line each, the
// names without the filling a save gives them.
QStringList saved(const GameState& s) {
    QStringList lines{QStringLiteral("turn %1 of %2, double %3 x%4, cards %5/%6")
                          .arg(s.currentPlayer)
                          .arg(s.playerCount)
                          .arg(s.doubleRolled)
                          .arg(s.doubleCount)
                          .arg(s.luckyCard)
                          .arg(s.surpriseCard)};
    // Players count from 1. Seats without a player are listed too, so a load that put something in
    // an unused seat would show.
    for (int p = 1; p <= MaxPlayers; ++p) {
        const PlayerState& x = s.players[p];
        lines << QStringLiteral("%1 %2 at %3 (%4, %5) jail %6/%7/%8 cards %9")
                         .arg(x.name.trimmed())
                         .arg(x.cash)
                         .arg(x.field)
                         .arg(x.tokenLeft, 0, 'f', 4)
                         .arg(x.tokenTop, 0, 'f', 4)
                         .arg(x.inJail)
                         .arg(x.jailRounds)
                         .arg(x.jailVisits)
                         .arg(x.freeCards) +
                     (x.active ? QStringLiteral(" active") : QString()) +
                     (x.onBoard ? QStringLiteral(" on board") : QString());
    }
    return lines;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void languageInUse();
    void helpInEnglish_data();
    void helpInEnglish();
    void helpFallsBackToHungarian_data();
    void helpFallsBackToHungarian();
    void bothLanguagesTellTheSameRules_data();
    void bothLanguagesTellTheSameRules();
    void cardInEnglish_data();
    void cardInEnglish();
    void savedGamesIndependentOfTheLanguage();

private:
    // A program folder holding copies of the delivered files `names`.
    QString folderWith(const QStringList& names);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestLanguage::initTestCase() {
    setUpApplication(*qApp);
}

// Runs after every row, a failed one too. The language belongs to the whole process, so a row that
// ended in English would change the next one. The fixture, a local of the test, is gone before the
// folder is deleted.
void TestLanguage::cleanup() {
    useLanguage(QStringLiteral("hu"));
    m_folder.reset();
}

// The path holds until the next call or until cleanup. Names must be plain file names, since
// QFile::copy makes no folders.
QString TestLanguage::folderWith(const QStringList& names) {
    m_folder = std::make_unique<QTemporaryDir>();
    for (const QString& name : names)
        if (!QFile::copy(Delivered.filePath(name), m_folder->filePath(name)))
            failTest(QStringLiteral("%1 could not be copied").arg(name));
    return m_folder->path();
}

void TestLanguage::languageInUse() {
    // The test slot has the same name as the free function and hides it, hence zv::.
    QCOMPARE(QString::fromLatin1(zv::languageInUse().code), QStringLiteral("hu"));
    QCOMPARE(namesInLanguage(QStringLiteral("help-3.rtf")), QStringList{"help-3.rtf"});
    useLanguage(QStringLiteral("en"));
    QCOMPARE(QString::fromLatin1(zv::languageInUse().code), QStringLiteral("en"));
    // The order is the order of search: the English file first, then the plain name, which is the
    // Hungarian file. In Hungarian the list has just the plain name.
    QCOMPARE(namesInLanguage(QStringLiteral("help-3.rtf")),
             (QStringList{"help-3_en.rtf", "help-3.rtf"}));
    QCOMPARE(namesInLanguage(QStringLiteral("Lucky.txt")),
             (QStringList{"Lucky_en.txt", "Lucky.txt"}));
    // A code the game does not speak is Hungarian, as the settings read it.
    useLanguage(QStringLiteral("xx"));
    QCOMPARE(QString::fromLatin1(zv::languageInUse().code), QStringLiteral("hu"));
}

void TestLanguage::helpInEnglish_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("saying");
    // The table's own numbers and the game's own names, in English words.
    QTest::newRow("0") << 0 << "How to play"
                       << "landing right on it pays 4000 Ft";
    QTest::newRow("1") << 1 << "Streets and rent"
                       << "With a hotel\t14 000 Ft";
    QTest::newRow("2") << 2 << "Railways"
                       << "4 railways\t2000 Ft";
    QTest::newRow("3") << 3 << "Jail"
                       << "Pay 500 forints";
    QTest::newRow("4") << 4 << "Utilities"
                       << "200 times the roll";
    QTest::newRow("5") << 5 << "Selling"
                       << "The bank pays\t5400 Ft";
    QTest::newRow("6") << 6 << "Mortgage"
                       << "Dunakorzó)\t2000 Ft\t2200 Ft";
    QTest::newRow("7") << 7 << "The makers of Zorvanta"
                       << "2026";
}

void TestLanguage::helpInEnglish() {
    QFETCH(int, tab);
    QFETCH(QString, heading);
    QFETCH(QString, saying);
    useLanguage(QStringLiteral("en"));
    BoardFixture f;
    frm_Help help(*f.board, f.board);
    help.show();
    QTest::mouseClick(help.SSTab1, Qt::LeftButton, {}, help.SSTab1->tabRect(tab).center());
    const QString text = help.RTBox->toPlainText();
    // This alone would pass if both sides were empty; the heading and the saying below rule that
    // out.
    QCOMPARE(text, pageText(Delivered.filePath(QStringLiteral("help-%1_en.rtf").arg(tab))));
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), heading);
    QVERIFY2(text.contains(saying), qPrintable(saying));
    QCOMPARE(help.Label2->text(), QString());
}

void TestLanguage::helpFallsBackToHungarian_data() {
    QTest::addColumn<QByteArray>("englishPage"); // null: none
    QTest::newRow("not written") << QByteArray();
    // QByteArray("") is empty but not null, so isNull() in the test keeps a page of no bytes apart
    // from no page at all.
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not RTF") << QByteArray("Just text.");
}

void TestLanguage::helpFallsBackToHungarian() {
    QFETCH(QByteArray, englishPage);
    // help-1_en.rtf is left out, to be written below or not as the row says, and page 3 is left
    // out in both languages.
    const QString folder =
        folderWith({"help-0_en.rtf", "help-0.rtf", "help-1.rtf", "help-2_en.rtf", "help-2.rtf"});
    // The file object ends with this block, which closes it and puts the bytes on disk before the
    // help window reads them.
    if (!englishPage.isNull()) {
        QFile page(QDir(folder).filePath(QStringLiteral("help-1_en.rtf")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(englishPage);
    }
    useLanguage(QStringLiteral("en"));
    BoardFixture f;
    f.platform.folder = folder;
    frm_Help help(*f.board, f.board);
    help.show();
    QVERIFY(help.RTBox->toPlainText().startsWith(QStringLiteral("How to play\n")));
    help.SSTab1->choose(1);
    QCOMPARE(help.RTBox->toPlainText(), pageText(Delivered.filePath(QStringLiteral("help-1.rtf"))));
    QCOMPARE(help.Label2->text(), QString());
    // Back to English: falling back is decided page by page and does not turn the window to
    // Hungarian.
    help.SSTab1->choose(2);
    QVERIFY(help.RTBox->toPlainText().startsWith(QStringLiteral("Railways\n")));
    // Neither language has the page: the window says so, as in Hungarian.
    help.SSTab1->choose(3);
    QCOMPARE(help.Label2->text(), QStringLiteral("A help fájl nem található..."));
    QVERIFY(help.RTBox->toPlainText().startsWith(QStringLiteral("Railways\n")));
}

void TestLanguage::bothLanguagesTellTheSameRules_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("deck");
    for (int tab = 0; tab < 8; ++tab)
        QTest::addRow("help-%d", tab) << frm_Help::pageFile(tab) << false;
    QTest::newRow("Lucky") << "Lucky.txt" << true;
    QTest::newRow("Surprise") << "Surprise.txt" << true;
}

void TestLanguage::bothLanguagesTellTheSameRules() {
    // Every price, rent, count and step of a page or a card, in the same
    // order: a translation that quotes another number, or a deck whose
    // cards stand in another order than their effects, fails here.
    QFETCH(QString, file);
    QFETCH(bool, deck);
    const QStringList names = namesInLanguage(file);
    useLanguage(QStringLiteral("en"));
    const QString english = namesInLanguage(file).front();
    // If English had no name of its own, the file would be compared with itself and would pass.
    QVERIFY(english != file && names == QStringList{file});
    if (!deck) {
        const QString hu = pageText(Delivered.filePath(file));
        const QString en = pageText(Delivered.filePath(english));
        // Two unreadable pages would both give no figures and so be equal.
        QVERIFY(!hu.isEmpty() && !en.isEmpty());
        QCOMPARE(figures(en), figures(hu));
        return;
    }
    const CardLines hu = readCardLines(bytesOf(Delivered.filePath(file)));
    const CardLines en = readCardLines(bytesOf(Delivered.filePath(english)));
    for (std::size_t card = 1; card < CardFileLines; ++card) {
        // A card without figures gives an empty list, so a text absent from one deck would go
        // unseen without this line.
        QCOMPARE(en[card].isEmpty(), hu[card].isEmpty());
        QCOMPARE(figures(en[card]), figures(hu[card]));
    }
    // Cards are numbered from 1, so this is the last one; two empty decks would otherwise pass the
    // loop.
    QVERIFY(!en[CardsInDeck].isEmpty());
    // The title line too: it is the deck's, never a card.
    QVERIFY(en[0].endsWith(QStringLiteral(" cards")));
}

void TestLanguage::cardInEnglish_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("card");
    QTest::addColumn<QStringList>("delivered"); // empty: the program's own folder
    QTest::addColumn<QString>("title");         // the deck's, on the card's first line
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cash");
    // Lacks Lucky_en.txt: one row below must then fall back to Hungarian, while the other finds
    // Surprise_en.txt and stays English.
    const QStringList noEnglishLucky = {"Lucky.txt", "Surprise.txt", "Surprise_en.txt"};
    QTest::newRow("Lucky") << 2 << 2 << QStringList() << "Lucky cards"
                           << "You won the city chess championship. Collect 2000 Ft." << 2000;
    QTest::newRow("Surprise") << 7 << 4 << QStringList() << "Surprise cards"
                              << "You pay your tuition fees. Pay 1500 Ft." << -1500;
    QTest::newRow("the last Lucky") << 17 << 14 << QStringList() << "Lucky cards"
                                    << "You settle your dentist's bill. Pay 500 Ft." << -500;
    QTest::newRow("no English Lucky deck")
        << 33 << 2 << noEnglishLucky << "Szerencse-kártyák"
        << "Megnyerted a városi sakkbajnokságot. Kapsz 2000 Ft-ot." << 2000;
    QTest::newRow("the other deck in English")
        << 36 << 4 << noEnglishLucky << "Surprise cards"
        << "You pay your tuition fees. Pay 1500 Ft." << -1500;
}

void TestLanguage::cardInEnglish() {
    QFETCH(int, field);
    QFETCH(int, card);
    QFETCH(QStringList, delivered);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, cash);
    useLanguage(QStringLiteral("en"));
    BoardFixture f;
    if (!delivered.isEmpty()) f.platform.folder = folderWith(delivered);
    f.startGame({"Anna", "Béla"});
    QString shown;
    QString deckTitle;
    // The script runs when the card's window is opened, inside moveTo. It copies the texts out
    // while the window exists and presses OK.
    f.platform.scripts["frmTip"] = [&](QDialog& w) {
        auto& tip = static_cast<frmTip&>(w);
        shown = tip.lblTipText->text();
        deckTitle = tip.Tips[0];
        tip.cmdOK->click();
    };
    const std::int32_t before = f.state.players[1].cash;
    f.moveTo(1, field, 1, 2, card);
    QCOMPARE(shown, text);
    QCOMPARE(deckTitle, title);
    // The card does what its number does, whatever its words.
    QCOMPARE(f.state.players[1].cash - before, cash);
    QCOMPARE(f.state.players[1].field, field);
}

void TestLanguage::savedGamesIndependentOfTheLanguage() {
    // The same game played in each language, with the same dice and cards:
    // a card to keep, one that pays, one that walks to a street.
    const auto play = [](BoardFixture& f, QStringList& texts) {
        f.platform.scripts["frmTip"] = [&texts](QDialog& w) {
            texts << static_cast<frmTip&>(w).lblTipText->text();
        };
        f.moveTo(1, 2, 1, 2, 11);
        f.moveTo(2, 7, 1, 2, 1);
        f.moveTo(1, 17, 1, 2, 6);
        f.saveInto(2, QStringLiteral("Játszma"));
    };
    // english[0] and english[1] below rely on this order. SFile.dat has no slot number in its
    // name, and is left out when slot 3 is compared.
    const QStringList slotFiles = {"SavePlay2.dat", "SaveTab2.dat", "SFile.dat"};
    const auto slotBytes = [&slotFiles] {
        QList<QByteArray> bytes;
        for (const QString& name : slotFiles)
            bytes << BoardFixture::fileBytes(name);
        return bytes;
    };

    useLanguage(QStringLiteral("en"));
    QList<QByteArray> english;
    QStringList savedInEnglish;
    {
        BoardFixture f;
        f.startGame({"Anna", "Béla"});
        QStringList texts;
        play(f, texts);
        // One text for each move. The first words show that the game really ran in English,
        // without which equal saves would prove nothing.
        QVERIFY(texts.size() == 3 && texts[0].startsWith(QStringLiteral("Get out of jail free")));
        QVERIFY(f.platform.messages.isEmpty());
        english = slotBytes();
        savedInEnglish = saved(f.state);
    }
    // An absent or empty file would equal another such, and the comparison of the two saves would
    // pass on nothing.
    QVERIFY(!english.contains(QByteArray()));

    useLanguage(QStringLiteral("hu"));
    BoardFixture f;
    f.startGame({"Anna", "Béla"});
    QStringList texts;
    play(f, texts);
    QVERIFY(texts.size() == 3 && texts[0].startsWith(QStringLiteral("Szabaduló kártya")));
    QCOMPARE(slotBytes(), english);
    QCOMPARE(saved(f.state), savedInEnglish);

    // The English slot loads in Hungarian, and a game saved in Hungarian
    // loads in English: the same state each way.
    f.roll(1, 2);
    // The roll has moved the game on, so the load has something to restore. The files are
    // overwritten with the bytes kept from the English game, so it is these that are read.
    for (qsizetype k = 0; k < slotFiles.size(); ++k) {
        QFile file(QDir(f.workDir()).filePath(slotFiles[k]));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(english[k]);
    }
    f.loadFrom(2);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(saved(f.state), savedInEnglish);
    f.saveInto(3, QStringLiteral("Magyar"));
    // Moves the state away from what was saved, so a load that did nothing would fail.
    f.roll(1, 2);
    useLanguage(QStringLiteral("en"));
    f.loadFrom(3);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(saved(f.state), savedInEnglish);
    // The slot and the save's name differ ("Magyar" against "Játszma"), yet these two files must
    // be the same: neither number nor name goes into them.
    QCOMPARE(BoardFixture::fileBytes(QStringLiteral("SavePlay3.dat")), english[0]);
    QCOMPARE(BoardFixture::fileBytes(QStringLiteral("SaveTab3.dat")), english[1]);
    // The script writes into texts, which is destroyed before f, as locals go in reverse order; it
    // must not be called after that.
    f.platform.scripts.remove("frmTip");
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
