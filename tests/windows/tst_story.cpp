// The story of a game at the real board, offscreen: the log's line for each
// kind of event, a scripted game's log and figures round by round, the log
// panel, a save and a load that keep both (and older or damaged slots that
// load without them), the statistics window with its PNG, and the chart
// module the program loads.

#include "board_test.h"
#include "engine/board.h"
#include "engine/game_story.h"
#include "engine/save_files.h"
#include "engine/turn_rules.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "windows/assets/frm_vege.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"
#include "windows/story/frm_statisztika.h"
#include "windows/story/naplo_panel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace zv;

Q_DECLARE_METATYPE(zv::GameEvent)

class TestStory : public BoardTest {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void offers_data();
    void offers();
    void dative_data();
    void dative();
    void aScriptedGame();
    void aCardWalkPastStart();
    void savedAndLoaded();
    void aStoryInNoLanguage();
    void slotsWithoutAStory_data();
    void slotsWithoutAStory();
    void longLineShownAtOnce();
    void panelFollowsALongStory_data();
    void panelFollowsALongStory();
    void aLongStorySavedAndLoaded_data();
    void aLongStorySavedAndLoaded();
    void statistics_data();
    void statistics();
    void gameOverWindowOpensTheChart();
    void theChartModule();

private:
    ScriptedPlatform& platform() { return f->platform; }
    GameStory& story() { return board().story(); }
    QStringList shownLines() const {
        QStringList out;
        for (const StoryLine& line : f->board->story().lines())
            out << GameStory::shown(line);
        return out;
    }
    // A story file as the game writes it for Anna and Béla in round 1:
    // `lines` lines of the log, then the figures of rounds 0 and 1.
    static QByteArray storyHead(int form = 1) {
        return "Zorvanta napló " + QByteArray::number(form) +
               "\nkör\t1\njátékos\t1\tAnna\njátékos\t2\tBéla\n";
    }
    static QByteArray storyTail() {
        return "vagyon\t0\t15000\t15000\t15000\t15000\t0\t0\t0\t0\t6\n"
               "vagyon\t1\t13000\t14200\t15000\t15000\t0\t0\t0\t0\t6\n";
    }
    static QByteArray storyRow(int round, const QString& text) {
        return "sor\t" + QByteArray::number(round) + '\t' + text.toUtf8() + '\n';
    }
    static QString savedLine(int i) { return QStringLiteral("Régi sor %1: Anna dobott").arg(i); }
    // The load's own line as the file keeps it, in no language.
    static QByteArray loadedRow(int slot) {
        return "mondat\t1\t[\"zv::GameStory\",\"Betöltve %1 helyre mentett játék.\",{\"art\":\"" +
               QByteArray::number(slot) + ".\"}]\n";
    }
    // Slot 1 holds the game just started, its story replaced by one of
    // `lines` lines, loaded through the load dialog.
    void loadAStoryOf(int lines) {
        f->startGame({"Anna", "Béla"});
        f->saveInto(1, QStringLiteral("Hosszú"));
        QByteArray bytes = storyHead();
        for (int i = 0; i < lines; ++i)
            bytes += storyRow(i / 20, savedLine(i));
        QFile file(saveStoryPath(1));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(bytes + storyTail()) > 0);
        file.close();
        f->loadFrom(1);
        QVERIFY(platform().messages.isEmpty());
    }
};

void TestStory::lines_data() {
    QTest::addColumn<GameEvent>("event");
    QTest::addColumn<QString>("line"); // empty: no line
    const auto row = [](const char* name, const GameEvent& e, const QString& line) {
        QTest::newRow(name) << e << line;
    };
    row("dice", ev::DiceRolled{1, 3, 5}, "Anna dobott: 3 + 5");
    row("a double", ev::DiceRolled{2, 4, 4}, "Béla dobott: 4 + 4 (dupla)");
    row("the walk's end", ev::Landed{1, 30}, "Anna ide lépett: IRÁNY A BÖRTÖN");
    row("a purchase", ev::PropertyBought{1, 1, 1200},
        "Anna megvette: " + statusName(1).trimmed() + ", 1 200 Ft");
    row("rent", ev::RentPaid{2, 1, 1, 120},
        "Béla fizetett Annának 120 Ft bérleti díjat (" + statusName(1).trimmed() + ")");
    row("rent to a computer", ev::RentPaid{1, 3, 5, 2500},
        "Anna fizetett Gép 3-nak 2 500 Ft bérleti díjat (" + statusName(5).trimmed() + ")");
    row("no rent on a mortgage", ev::RentWaived{2, 1, 1},
        statusName(1).trimmed() + " jelzálogban van: Béla nem fizet bérleti díjat");
    row("tax", ev::CashChanged{2, -2000, CashCause::Tax}, "Béla adót fizetett: 2 000 Ft");
    row("START", ev::CashChanged{1, 2000, CashCause::StartBonus},
        "Anna kapott a STARTnál: 2 000 Ft");
    row("a card's money", ev::CashChanged{2, -300, CashCause::CardOthers},
        "Béla fizetett a kártya miatt: 300 Ft");
    row("a rent's cash is told once", ev::CashChanged{1, 120, CashCause::Rent}, {});
    row("a Lucky card", ev::CardDrawn{1, true, 7, "Nyertél 500 Ft-ot."},
        "Anna Szerencse-kártyát húzott: „Nyertél 500 Ft-ot.”");
    row("a Surprise card", ev::CardDrawn{2, false, 3, "Menj a börtönbe!"},
        "Béla Meglepetés-kártyát húzott: „Menj a börtönbe!”");
    row("to jail", ev::SentToJail{1, JailCause::Field}, "Anna börtönbe került.");
    row("three doubles", ev::SentToJail{2, JailCause::ThreeDoubles},
        "Béla harmadszor dobott duplát, börtönbe került.");
    row("out for 500", ev::JailTurn{1, JailPaid},
        "Anna kifizette az 500 Ft-ot, és kiszabadult a börtönből.");
    row("out with a card", ev::JailTurn{1, JailUsedCard},
        "Anna szabadulókártyával kiszabadult a börtönből.");
    row("staying", ev::JailTurn{2, JailStays}, "Béla a börtönben marad.");
    row("a house", ev::HouseBuilt{1, 1, 2, 500},
        "Anna házat épített: " + statusName(1).trimmed() + " (2 ház)");
    row("a hotel", ev::HouseBuilt{1, 1, 5, 500},
        "Anna szállodát épített: " + statusName(1).trimmed());
    row("a house sold", ev::HouseSold{1, 1, 1, 500},
        "Anna eladott egy házat: " + statusName(1).trimmed() + " (1 ház maradt)");
    row("a mortgage", ev::Mortgaged{2, 5}, "Béla jelzálogba adta: " + statusName(5).trimmed());
    row("a redemption", ev::Redeemed{2, 5},
        "Béla kiváltotta a jelzálogot: " + statusName(5).trimmed());
    row("a trade", ev::PropertySold{1, 2, 1, 1500},
        "Anna eladta Bélának: " + statusName(1).trimmed() + ", 1 500 Ft");
    row("a sale to the bank", ev::PropertySold{2, 0, 5, 1000},
        "Béla eladta a banknak: " + statusName(5).trimmed() + ", 1 000 Ft");
    row("a bankruptcy", ev::Bankrupt{2}, "Béla csődbe ment; a telkei visszakerülnek a bankhoz.");
    row("the winner", ev::GameOver{1}, "Anna nyerte a játékot!");
    row("a step is no story", ev::TokenStepped{1, 3}, {});
}

void TestStory::lines() {
    QFETCH(GameEvent, event);
    QFETCH(QString, line);
    f->startGame({"Anna", "Béla", "Gép 3"});
    const std::size_t before = story().lines().size();
    story().gameEvent(board().game(), event);
    if (line.isEmpty()) {
        QCOMPARE(story().lines().size(), before);
        return;
    }
    QCOMPARE(story().lines().size(), before + 1);
    QCOMPARE(story().lines().back().text(), line);
    QCOMPARE(story().lines().back().round, 1);
}

void TestStory::offers_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<double>>("sales"); // field, seller, buyer, price, ...
    QTest::addColumn<QString>("line");
    QTest::newRow("accepted: the sales tell the rest")
        << 1 << true << QList<double>{3, 1, 3, 800} << "Anna elfogadta Gép 3 ajánlatát.";
    QTest::newRow("declined: what it would have given")
        << 1 << false << QList<double>{3, 1, 3, 800}
        << "Anna nem fogadta el Gép 3 ajánlatát (Anna adná: " + statusName(3).trimmed() +
               "; Gép 3 adná: 800 Ft).";
    QTest::newRow("a swap, its price rounded as the cash it moves")
        << 2 << false << QList<double>{1, 3, 2, 250.5, 5, 2, 3, 0, 6, 2, 3, 0}
        << "Béla nem fogadta el Gép 3 ajánlatát (Béla adná: " + statusName(5).trimmed() + ", " +
               statusName(6).trimmed() + " és 250 Ft; Gép 3 adná: " + statusName(1).trimmed() +
               ").";
}

void TestStory::offers() {
    QFETCH(int, asked);
    QFETCH(bool, accepted);
    QFETCH(QList<double>, sales);
    QFETCH(QString, line);
    f->startGame({"Anna", "Béla", "Gép 3"});
    Deal deal{3, {}};
    for (int i = 0; i + 3 < sales.size(); i += 4)
        deal.sales.push_back({int(sales[i]), int(sales[i + 1]), int(sales[i + 2]), sales[i + 3]});
    story().offerAnswered(deal, asked, accepted);
    QCOMPARE(story().lines().back().text(), line);
    QCOMPARE(story().lines().back().round, 1);
}

void TestStory::dative_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dative");
    QTest::newRow("back vowels, a lengthens") << "Anna"
                                              << "Annának";
    QTest::newRow("front vowels") << "Péter"
                                  << "Péternek";
    QTest::newRow("the last vowel decides") << "Béla"
                                            << "Bélának";
    QTest::newRow("e lengthens") << "Gergely Emese"
                                 << "Gergely Emesének";
    QTest::newRow("capitals") << "ZOLI"
                              << "ZOLINAK";
    QTest::newRow("a digit: kettő") << "Gép 2"
                                    << "Gép 2-nek";
    QTest::newRow("a digit: három") << "Gép 3"
                                    << "Gép 3-nak";
    QTest::newRow("a sign") << "X!"
                            << "X!-nak";
    QTest::newRow("spaces around") << "  Kató "
                                   << "Katónak";
}

void TestStory::dative() {
    QFETCH(QString, name);
    QFETCH(QString, dative);
    QCOMPARE(GameStory::dative(name), dative);
    f->checkLeftovers = false;
}

void TestStory::aScriptedGame() {
    f->startGame({"Anna", "Béla"});
    board().mnu_Naplo_Click();
    NaploPanel* panel = board().naploPanel();
    QVERIFY(panel && panel->isVisible());
    QVERIFY(board().mnu_Naplo->isChecked());
    f->roll(1, 3); // Anna: the income tax
    f->roll(2, 3); // Béla: the southern railway, not bought
    const PerPlayer<std::int32_t> afterRoundOne{0, state().players[1].cash,
                                                state().players[2].cash};
    f->roll(1, 4); // Anna again: round 2
    const QString anna9 = statusName(9).trimmed();
    QCOMPARE(shownLines(), (QStringList{
                               "Új játék: Anna és Béla.",
                               "1. kör – Anna dobott: 1 + 3",
                               "1. kör – Anna ide lépett: " + statusName(4).trimmed(),
                               "1. kör – Anna adót fizetett: 2 000 Ft",
                               "1. kör – Béla dobott: 2 + 3",
                               "1. kör – Béla ide lépett: " + statusName(5).trimmed(),
                               "2. kör – Anna dobott: 1 + 4",
                               "2. kör – Anna ide lépett: " + anna9,
                           }));
    // The panel shows the same, and can be read as text.
    QCOMPARE(panel->txt_Naplo->toPlainText(), shownLines().join('\n'));
    QCOMPARE(panel->txt_Naplo->accessibleName(), QString("Napló"));
    // The figures: the start, and the end of round 1.
    const auto& history = story().history();
    QCOMPARE(int(history.size()), 2);
    QCOMPARE(history[0].round, 0);
    QCOMPARE(history[0].cash[1], qint64(StartingCash));
    QCOMPARE(history[0].worth[2], qint64(StartingCash));
    QCOMPARE(history[1].round, 1);
    QCOMPARE(history[1].cash[1], qint64(afterRoundOne[1]));
    QCOMPARE(history[1].cash[2], qint64(afterRoundOne[2]));
    QVERIFY(history[1].inGame[1] && history[1].inGame[2]);

    // Hidden, it catches up when shown again.
    board().mnu_Naplo_Click();
    QVERIFY(!panel->isVisible());
    QVERIFY(!board().mnu_Naplo->isChecked());
    f->roll(3, 4);
    board().mnu_Naplo_Click();
    QCOMPARE(panel->txt_Naplo->toPlainText(), shownLines().join('\n'));
    QVERIFY(shownLines().last().startsWith("2. kör – Béla ide lépett: "));

    // A new game starts an empty log.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    f->startGame({"Cili", "Dani"});
    QCOMPARE(shownLines(), QStringList{"Új játék: Cili és Dani."});
    QCOMPARE(panel->txt_Naplo->toPlainText(), QString("Új játék: Cili és Dani."));
    QCOMPARE(int(story().history().size()), 1);
}

// A Surprise card that walks the token on past START pays what the card
// says and no START bonus on the way: one line of gain, as much as the
// cash rose.
void TestStory::aCardWalkPastStart() {
    f->startGame({"Anna", "Béla"});
    const std::int32_t before = state().players[1].cash;
    f->moveTo(1, 36, 1, 2, 8); // Meglepetés 8: on to field 11, past START
    QCOMPARE(state().players[1].field, 11);
    QCOMPARE(state().players[1].cash, before + StartBonus);
    QStringList gains;
    for (const QString& line : shownLines())
        if (line.contains("kapott")) gains << line;
    QCOMPARE(gains, QStringList{"1. kör – Anna kapott a kártya miatt: 2 000 Ft"});
}

void TestStory::savedAndLoaded() {
    f->startGame({"Anna", "Béla"});
    f->roll(1, 3);
    f->roll(2, 3);
    f->roll(1, 4);
    f->saveInto(1, QStringLiteral("Napló"));
    QVERIFY(platform().messages.isEmpty());
    QVERIFY(QFile::exists(saveStoryPath(1)));
    // The save's confirmation is told after what was saved.
    QCOMPARE(story().lines().back().text(), QString("Elmentve a 2. helyre: „Napló”."));
    std::vector<StoryLine> saved(story().lines().begin(), story().lines().end());
    saved.pop_back();
    const auto savedHistory = story().history();
    f->roll(3, 4);
    f->roll(5, 6);
    QVERIFY(story().lines().size() > saved.size());

    f->loadFrom(1);
    const auto& lines = story().lines();
    QCOMPARE(lines.size(), saved.size() + 1);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        QCOMPARE(lines[i].round, saved[i].round);
        QCOMPARE(lines[i].text(), saved[i].text());
    }
    QCOMPARE(lines.back().text(), QString("Betöltve a 2. helyre mentett játék."));
    QCOMPARE(lines.back().round, 2);
    QCOMPARE(story().history().size(), savedHistory.size());
    for (std::size_t i = 0; i < savedHistory.size(); ++i) {
        QCOMPARE(story().history()[i].round, savedHistory[i].round);
        QCOMPARE(story().history()[i].cash, savedHistory[i].cash);
        QCOMPARE(story().history()[i].worth, savedHistory[i].worth);
    }
    // Play goes on from there, in the same round.
    f->roll(1, 2);
    QCOMPARE(story().lines().back().round, 2);
}

// The file keeps the story in no language: the same bytes whichever
// language told it, and each language shows it in its own words, the
// names and the streets as they are.
void TestStory::aStoryInNoLanguage() {
    f->startGame({"Anna", "Béla"});
    for (const GameEvent& e :
         {GameEvent(ev::RentPaid{2, 1, 1, 120}), GameEvent(ev::Landed{1, 30}),
          GameEvent(ev::HouseBuilt{1, 1, 2, 500}), GameEvent(ev::HouseSold{1, 1, 1, 500}),
          GameEvent(ev::JailTurn{1, JailPaid}), GameEvent(ev::PropertySold{2, 1, 5, 1000}),
          GameEvent(ev::CardDrawn{2, false, 3, ""})})
        story().gameEvent(board().game(), e);
    const QByteArray bytes = story().encode();
    const QStringList hungarian = shownLines();
    const QStringList english{
        "New game: Anna and Béla.",
        "Round 1 – Béla paid Anna 120 Ft rent (Piac tér)",
        "Round 1 – Anna landed on GO TO JAIL",
        "Round 1 – Anna built a house on Piac tér (2 houses)",
        "Round 1 – Anna sold a house on Piac tér (1 house left)",
        "Round 1 – Anna paid 500 Ft and got out of jail.",
        "Round 1 – Béla sold Déli Pu. to Anna for 1 000 Ft",
        "Round 1 – Béla drew a Surprise card: “”", // an empty text is kept too
    };
    QCOMPARE(hungarian.mid(1, 2),
             (QStringList{"1. kör – Béla fizetett Annának 120 Ft bérleti díjat (Piac tér)",
                          "1. kör – Anna ide lépett: IRÁNY A BÖRTÖN"}));
    const QStringList built{QStringLiteral(ZV_PROGRAM_DIR "/translations")};
    const auto hungarianAgain = qScopeGuard([&] { useLanguage(QStringLiteral("hu"), built); });
    QVERIFY(useLanguage(QStringLiteral("en"), built));
    QCOMPARE(shownLines(), english);
    QVERIFY(story().encode() == bytes);
    // Read back in either language, it tells in that one.
    QVERIFY(story().restore(bytes));
    QCOMPARE(shownLines(), english);
    QVERIFY(useLanguage(QStringLiteral("hu"), built));
    QCOMPARE(shownLines(), hungarian);
}

void TestStory::slotsWithoutAStory_data() {
    QTest::addColumn<QByteArray>("file"); // what SaveNaplo1.txt holds; null: none
    QTest::addColumn<QString>("shape");   // "file", or what stands there instead
    QTest::addColumn<QString>("why");     // what the players are told; empty: nothing
    QTest::newRow("a slot saved before the log") << QByteArray() << "file"
                                                 << "";
    QTest::newRow("an empty file") << QByteArray("") << "file"
                                   << "";
    QTest::newRow("damage") << QByteArray("Zorvanta napló 1\nsor\tx\ty\nvagyon\t1\t2\nkör\t-5\n"
                                          "csőd\t9\t1\njátékos\t0\tX\n\xff\xfe\x00\x01",
                                          70)
                            << "file"
                            << "";
    // Each sentence below is left out: not JSON, no sentence, a field or a
    // kind the game never writes, nesting past the game's, ten arguments.
    QTest::newRow("damaged sentences")
        << QByteArray("Zorvanta napló 2\nmondat\t1\t[\nmondat\t1\t[\"zv::GameStory\"]\n"
                      "mondat\t1\t{\"a\":1}\nmondat\t1\t[\"c\",\"%1\",{\"f\":40}]\n"
                      "mondat\t1\t[\"c\",\"%1\",{\"x\":1}]\nmondat\t1\t[\"c\",\"%1\",1.5]\n"
                      "mondat\t1\t[\"c\",\"%1\",[\"c\",\"%1\",[\"c\",\"%1\",[\"c\",\"%1\",[\"c\","
                      "\"%1\",[\"c\",\"%1\"]]]]]]\nmondat\t1\t[\"c\",\"%1\",1,2,3,4,5,6,7,8,9,10]\n"
                      "mondat\tx\t[\"c\",\"%1\"]\nmondat\t1\t[\"c\",\"%1\"]\tx\n")
        << "file"
        << "";
    QTest::newRow("not a log at all") << QByteArray(3000, '\t') << "file"
                                      << "a SaveNaplo1.txt nem a játék naplója";
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    QTest::newRow("binary") << binary << "file"
                            << "a SaveNaplo1.txt nem a játék naplója";
    QTest::newRow("100 MB") << QByteArray() << "100 MB"
                            << "a SaveNaplo1.txt nagyobb 32 MB-nál";
    QTest::newRow("a folder") << QByteArray() << "folder"
                              << "a SaveNaplo1.txt nem nyitható meg";
    QTest::newRow("a pipe") << QByteArray() << "pipe"
                            << "a SaveNaplo1.txt nem nyitható meg";
}

void TestStory::slotsWithoutAStory() {
    QFETCH(QByteArray, file);
    QFETCH(QString, shape);
    QFETCH(QString, why);
    f->startGame({"Anna", "Béla"});
    f->roll(1, 3);
    f->saveInto(1, QStringLiteral("Régi"));
    QFile::remove(saveStoryPath(1));
    QFile storyFile(saveStoryPath(1));
    if (shape == "100 MB") {
        // Its length is all that counts: a sparse file.
        QVERIFY(storyFile.open(QIODevice::WriteOnly));
        QVERIFY(storyFile.resize(100 << 20));
    } else if (shape == "folder") {
        QVERIFY(QDir().mkdir(saveStoryPath(1)));
    } else if (shape == "pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(saveStoryPath(1)).constData(), 0644) == 0);
    } else if (!file.isNull()) {
        QVERIFY(storyFile.open(QIODevice::WriteOnly));
        storyFile.write(file);
    }
    storyFile.close();
    f->loadFrom(1);
    if (why.isEmpty()) {
        QVERIFY(platform().messages.isEmpty());
    } else {
        // Told once; the game is loaded all the same.
        QCOMPARE(platform().messages.size(), 1);
        QCOMPARE(platform().lastMessage().title, QString(" Betöltés "));
        QCOMPARE(platform().lastMessage().text,
                 "A napló nem olvasható: " + why + ", a játék üres naplóval megy tovább.");
        QCOMPARE(state().saveSlot, std::int16_t(2));
        platform().messages.clear();
    }
    // An empty log but for the load, and the figures starting at it.
    QCOMPARE(shownLines(), QStringList{"1. kör – Betöltve a 2. helyre mentett játék."});
    QCOMPARE(int(story().history().size()), 1);
    QCOMPARE(story().history()[0].cash[1], qint64(state().players[1].cash));
    QCOMPARE(story().names()[2], QString("Béla"));
    // The game goes on and tells its story.
    f->roll(2, 3);
    QVERIFY(shownLines().contains("1. kör – Béla dobott: 2 + 3"));
}

void TestStory::longLineShownAtOnce() {
    // A story of one line of ten megabytes, and one after it: the load,
    // the log panel (F6) and the statistics window (F7) answer at once,
    // the long line cut to its start.
    f->startGame({"Anna", "Béla"});
    f->saveInto(0, QStringLiteral("Hosszú"));
    QFile file(saveStoryPath(0));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Zorvanta napló\nsor\t1\t");
    file.write(QByteArray(10 << 20, 'a'));
    file.write("\nsor\t1\tutána\n");
    file.close();
    QElapsedTimer clock;
    clock.start();
    f->loadFrom(0);
    board().mnu_Naplo_Click();
    NaploPanel* panel = board().naploPanel();
    QVERIFY(panel->isVisible());
    panel->grab(); // laid out and painted
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    QVERIFY(platform().messages.isEmpty());
    const QStringList shown = panel->txt_Naplo->toPlainText().split('\n');
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0], "1. kör – " + QString(StoryLineChars, 'a') + QChar(0x2026));
    QCOMPARE(shown[1], QString("1. kör – utána"));
    platform().scripts["frm_Statisztika"] = [](QDialog& d) { d.close(); };
    clock.restart();
    board().mnu_Statisztika_Click();
    QVERIFY(clock.elapsed() < 1000);
}

void TestStory::panelFollowsALongStory_data() {
    QTest::addColumn<int>("saved");   // lines of the story loaded
    QTest::addColumn<int>("added");   // lines told with the log open
    QTest::addColumn<bool>("hidden"); // the log closed while they are told
    QTest::addColumn<bool>("older");  // older lines left out of the log
    const int bound = NaploPanel::ShownLines;
    QTest::newRow("a short story") << 10 << 5 << false << false;
    QTest::newRow("past the log's bound") << 10 << bound + bound / 2 << false << true;
    QTest::newRow("past the log's bound, closed") << 10 << 3 * bound << true << true;
    QTest::newRow("a long story opened") << 5000 << 3 << false << true;
    QTest::newRow("past the story's limit") << int(StoryLineLimit) << bound + 7 << false << true;
}

void TestStory::panelFollowsALongStory() {
    QFETCH(int, saved);
    QFETCH(int, added);
    QFETCH(bool, hidden);
    QFETCH(bool, older);
    loadAStoryOf(saved);
    board().mnu_Naplo_Click();
    NaploPanel* panel = board().naploPanel();
    QVERIFY(panel->isVisible());
    if (hidden) board().mnu_Naplo_Click();
    for (int i = 0; i < added; ++i)
        story().tell(QStringLiteral("Gép %1 gondolata").arg(i));
    if (hidden) board().mnu_Naplo_Click();
    f->roll(1, 3); // Anna onto the income tax: the game's own lines

    const auto& lines = story().lines();
    QCOMPARE(lines.size(), std::min<std::size_t>(StoryLineLimit, saved + 1 + added + 3));
    QCOMPARE(lines.back().text(), QString("Anna adót fizetett: 2 000 Ft"));
    // The log ends as the story does, with as many of its newest lines as
    // it shows, in order; its first line says when older ones are left out.
    const QStringList shown = panel->txt_Naplo->toPlainText().split('\n');
    QCOMPARE(shown.first() == NaploPanel::olderLinesNote(), older);
    const int count = int(shown.size()) - (older ? 1 : 0);
    QVERIFY2(count >= std::min<int>(int(lines.size()), NaploPanel::ShownLines) &&
                 count <= NaploPanel::ShownLines * 5 / 4,
             qPrintable(QString::number(count)));
    if (!older) QCOMPARE(std::size_t(count), lines.size());
    for (int k = 0; k < count; ++k)
        QCOMPARE(shown[shown.size() - count + k],
                 GameStory::shown(lines[lines.size() - std::size_t(count) + std::size_t(k)]));
}

void TestStory::aLongStorySavedAndLoaded_data() {
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("added");
    QTest::newRow("a short story") << 30 << 4;
    QTest::newRow("at the limit, the oldest lines giving way") << int(StoryLineLimit) << 1234;
}

void TestStory::aLongStorySavedAndLoaded() {
    QFETCH(int, saved);
    QFETCH(int, added);
    loadAStoryOf(saved);
    QByteArrayList rows; // the log's rows the file is to hold, oldest first
    for (int i = 0; i < saved; ++i)
        rows << storyRow(i / 20, savedLine(i));
    rows << loadedRow(2);
    for (int i = 0; i < added; ++i) {
        const QString text = QStringLiteral("Gép %1 gondolata").arg(i);
        story().tell(text);
        rows << storyRow(1, text);
    }
    while (rows.size() > qsizetype(StoryLineLimit))
        rows.removeFirst();
    // The story keeps the newest lines in order.
    const auto& lines = story().lines();
    QCOMPARE(qsizetype(lines.size()), rows.size());
    QCOMPARE(lines.back().text(), QStringLiteral("Gép %1 gondolata").arg(added - 1));
    const std::size_t loadLine = lines.size() - 1 - std::size_t(added);
    QCOMPARE(lines[loadLine].text(), QString("Betöltve a 2. helyre mentett játék."));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != loadLine) QCOMPARE(storyRow(lines[i].round, lines[i].text()), rows[qsizetype(i)]);

    // Saved, the file holds the older lines as they were written, the
    // game's own in no language.
    f->saveInto(2, QStringLiteral("Mentett"));
    const QByteArray file = BoardFixture::fileBytes(saveStoryPath(2));
    QCOMPARE(file.size(), (storyHead(2) + rows.join() + storyTail()).size());
    QVERIFY(file == storyHead(2) + rows.join() + storyTail());
    // Loaded, the same lines and the load's own; saved again, the same
    // bytes but for that line.
    f->loadFrom(2);
    rows << loadedRow(3);
    if (rows.size() > qsizetype(StoryLineLimit)) rows.removeFirst();
    QCOMPARE(qsizetype(story().lines().size()), rows.size());
    f->saveInto(3, QStringLiteral("Újra"));
    QVERIFY(BoardFixture::fileBytes(saveStoryPath(3)) == storyHead(2) + rows.join() + storyTail());
}

void TestStory::statistics_data() {
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("link"); // a link to a file elsewhere at the chosen name
    QTest::newRow("saved as a picture") << true << false;
    QTest::newRow("a folder that is not there") << false << false;
    QTest::newRow("over a link to a file elsewhere") << true << true;
}

void TestStory::statistics() {
    QFETCH(bool, writable);
    QFETCH(bool, link);
    f->startGame({"Anna", "Béla", "Cili"});
    for (int round = 0; round < 2; ++round) {
        f->roll(1, 3);
        f->roll(2, 3);
        f->roll(2, 4);
    }
    const QString path = f->workDir() + (writable ? "/kep" : "/nincs/kep");
    platform().fileNames.enqueue(path);
    QTemporaryDir elsewhere;
    const QString named = elsewhere.filePath("mine.png");
    if (link) {
        QFile mine(named);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        QVERIFY(QFile::link(named, path + ".png"));
    }
    QStringList buttons;
    platform().scripts["frm_Statisztika"] = [&](QDialog& d) {
        auto& w = static_cast<frm_Statisztika&>(d);
        QCOMPARE(w.windowTitle(), QString("Játék statisztika"));
        buttons << w.cmd_Kep->text() << w.cmd_Bezar->text();
        w.cmd_Kep->click();
        w.cmd_Bezar->click();
    };
    QVERIFY(f->activateBoard());
    QTest::keyClick(&board(), Qt::Key_F7);
    QCOMPARE(platform().modalsRun.last(), QString("frm_Statisztika"));
    QCOMPARE(buttons, (QStringList{"Mentés &képként...", "&Bezár"}));
    // The chart: one line a player in his token's colour, a point a round.
    QCOMPARE(platform().charts.size(), 1);
    const WealthChart& chart = platform().charts[0];
    QCOMPARE(chart.players.size(), 3);
    QCOMPARE(chart.players[1].name, QString("Béla"));
    QCOMPARE(chart.players[2].colour, QColor(0x149A4B));
    QCOMPARE(chart.players[0].worth.size(), 3); // rounds 0, 1, 2
    QCOMPARE(chart.players[0].cash.last(), QPointF(2, story().history()[2].cash[1]));
    QVERIFY(!chart.players[0].bankrupt);
    // The picture: a whole PNG, or a message and no file.
    QCOMPARE(platform().fileDialogs, QStringList{"A statisztika mentése képként"});
    QFile png(path + ".png");
    if (writable) {
        QVERIFY(png.open(QIODevice::ReadOnly));
        QVERIFY(png.read(8).startsWith("\x89PNG"));
        QVERIFY(platform().messages.isEmpty());
        // The link itself is replaced; what it named is not written.
        QVERIFY(!QFileInfo(png.fileName()).isSymLink());
        if (link) QCOMPARE(BoardFixture::fileBytes(named), QByteArray("mine"));
    } else {
        QVERIFY(!png.exists());
        QCOMPARE(platform().messages.size(), 1);
        QVERIFY(platform().lastMessage().text.startsWith("A kép nem menthető ide:\n\n" + path));
    }
}

void TestStory::gameOverWindowOpensTheChart() {
    // A bankruptcy marks the chart where the player went out.
    f->startGame({"Anna", "Béla"});
    f->roll(1, 3);
    f->roll(2, 3);
    story().gameEvent(board().game(), ev::Bankrupt{2});
    const WealthChart chart = frm_Statisztika::chartOf(story());
    QCOMPARE(chart.players[1].bankrupt, std::optional<QPointF>(QPointF(2, 0)));
    QCOMPARE(chart.players[1].worth.last(), QPointF(2, 0));

    frm_vege window(board());
    window.show();
    platform().scripts["frm_Statisztika"] = [](QDialog& d) { d.accept(); };
    QCOMPARE(window.cmd_Statisztika->text(), QString("S&tatisztika"));
    window.cmd_Statisztika->click();
    QCOMPARE(platform().modalsRun.last(), QString("frm_Statisztika"));
    // The game-over window is still there, to be closed as before.
    QVERIFY(window.isVisible());
    QCOMPARE(window.result(), 0);
    window.close();
}

void TestStory::theChartModule() {
    // The program's own module draws the chart with Qt Charts.
    f->checkLeftovers = false;
    QtPlatform real;
    real.setModuleFolders({QStringLiteral(ZV_PROGRAM_DIR)});
    QVERIFY(real.hasModule("zorvanta_chart"));
    WealthChart chart;
    WealthSeries anna;
    anna.name = QStringLiteral("Anna");
    anna.colour = Qt::red;
    anna.worth = {QPointF(0, 15000), QPointF(1, 16000)};
    anna.cash = {QPointF(0, 15000), QPointF(1, 12000)};
    anna.bankrupt = QPointF(2, 0);
    chart.players << anna;
    QWidget owner;
    QWidget* view = real.wealthChart(chart, &owner);
    QCOMPARE(view->parent(), &owner);
    QCOMPARE(QByteArray(view->metaObject()->className()), QByteArray("QChartView"));
    // Without the module, a message in its place.
    QtPlatform none;
    none.setModuleFolders({f->workDir()});
    auto* message = qobject_cast<QLabel*>(none.wealthChart(chart, &owner));
    QVERIFY(message);
    QVERIFY(message->text().startsWith("A grafikon nem rajzolható meg"));
}

QTEST_MAIN(TestStory)
#include "tst_story.moc"
