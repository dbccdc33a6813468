// Mortgage, house sale, trade, bankruptcy and the end of the game, through
// the real windows on the offscreen platform with the scripted seam.

#include "board_test.h"
#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_vege.h"
#include "windows/assets/frm_zalog.h"
#include "windows/cards/frm_telek.h"
#include "windows/common/board_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace zv;

namespace {

// The saved table file, whose bytes lastButOneGoesBankrupt compares before and after a bankruptcy.
const QString Table = QStringLiteral("SaveTab.dat");
// The colour a selected field takes on the dark half of its blink. Field 28 has this same colour
// of its own, so blinking cannot be seen there.
const QColor Grey(192, 192, 192);

} // namespace

class TestAssets : public BoardTest {
    Q_OBJECT
public:
    // The messages and labels checked below rely on these three players: 1 is Anna, 2 is Béla and
    // 3 is Cili, each starting with 15000.
    TestAssets() : BoardTest(ThreePlayers) {}

private slots:
    void init();

    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending, and
    // runs the latter once per row. Renaming one of the two alone breaks the pair.
    void priceReading_data();
    void priceReading();
    void mortgageAmounts_data();
    void mortgageAmounts();
    void mortgageLists();
    void houseSaleFromAHotel();
    void mortgageRefusals();
    void mortgageBlinking_data();
    void mortgageBlinking();
    void mortgageFromTheBoardAndTheCard();
    void listsFollowTheKeyboard();
    void tradePrices_data();
    void tradePrices();
    void tradeOptions();
    void tradeMessages();
    void tradeBlinking();
    void bankSaleOfAMortgagedStreet();
    void buyerGetsItAsItStands();
    void bankruptcyWindow();
    void gameOverWindow();
    void debtLoop_data();
    void debtLoop();
    void lastButOneGoesBankrupt();
    void newGameStopsTheMove();
    void keypadKeys();
    void namesAsTyped();
    void boardWindowsPauseTheMove();
};

// Qt Test calls this before each test and before each data row, so no row sees what another left
// behind. The base setup must come first, since it prepares the game whose state is changed here.
// Player 1 is then the one the mortgage window opens for.
void TestAssets::init() {
    BoardTest::init();
    state().currentPlayer = 1;
}

// The rows fix how a typed price is read: blanks are skipped, one sign and one decimal point are
// accepted, and reading stops at the first character that cannot go on. Text with no number in
// front gives 0 instead of an error, so an emptied price box counts as 0.
void TestAssets::priceReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("price");
    QTest::newRow("digits") << "8000" << 8000.0;
    QTest::newRow("blanks between the thousands") << " 8 000 " << 8000.0;
    QTest::newRow("a fraction") << "100.5" << 100.5;
    QTest::newRow("a sign") << "-250" << -250.0;
    QTest::newRow("stops at a letter") << "12abc3" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("a comma ends it") << "1,5" << 1.0;
    QTest::newRow("no exponent") << "1e9" << 1.0;
    // A double ends near 1.8e308, so 400 nines overflow to infinity. The reader must pass that on,
    // because infinity is above any cash and the price is then refused like other high ones.
    QTest::newRow("more digits than any cash")
        << QString(400, '9') << std::numeric_limits<double>::infinity();
}

void TestAssets::priceReading() {
    QFETCH(QString, text);
    QFETCH(double, price);
    QCOMPARE(readPrice(text), price);
}

// Mortgaging pays half the value; redeeming costs that half plus a tenth of it, and the player
// must have more than the cost. For 6000 that is 3000 and 3300, so 3300 in cash is refused and
// 3301 leaves 1. The new cash total is what gets rounded, halves going to the even number: 15000 +
// 500.5 gives 15500, but 15001 + 500.5 gives 15502.
void TestAssets::mortgageAmounts_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("mortgaged"); // at the start: redeem it, else mortgage it
    QTest::addColumn<int>("cash");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("cashAfter");
    QTest::newRow("6000 mortgaged") << 6000 << false << 15000 << true << 18000;
    QTest::newRow("6000 redeemed costs more than 3300") << 6000 << true << 3300 << false << 3300;
    QTest::newRow("6000 redeemed with 3301") << 6000 << true << 3301 << true << 1;
    // The cost is 525 + 52.5 = 577.5. From 15000 that leaves 14422.5, rounded down to 14422, while
    // 1001 in the next row leaves 423.5, rounded up to 424. Rounding the cost first would give a
    // wrong result in one of the two rows.
    QTest::newRow("1050 redeemed from 15000") << 1050 << true << 15000 << true << 14422;
    QTest::newRow("1050 redeemed from 1001") << 1050 << true << 1001 << true << 424;
    QTest::newRow("1001 mortgaged from 15000") << 1001 << false << 15000 << true << 15500;
    QTest::newRow("1001 mortgaged from 15001") << 1001 << false << 15001 << true << 15502;
    // 2000000000 + 1000000000 does not fit an int, so the cash stops at the largest int,
    // 2147483647, instead of wrapping round to a negative amount.
    QTest::newRow("mortgaged near the limit")
        << 2000000000 << false << 2000000000 << true << 2147483647;
}

void TestAssets::mortgageAmounts() {
    QFETCH(int, value);
    QFETCH(bool, mortgaged);
    QFETCH(int, cash);
    QFETCH(bool, enabled);
    QFETCH(int, cashAfter);
    // The arguments are field, owner, houses and mortgage mark. The table, the prices and the cash
    // have to be in place before the window is built, since it fills its lists and labels from
    // them.
    own(8, 1, 0, mortgaged);
    setPrices(8, value);
    state().players[1].cash = cash;
    frm_Zalog window(board());
    // The window opens in mortgage mode; this option switches it to redeeming, which has its own
    // list and its own button.
    if (mortgaged) window.op_Zalogbol->click();
    AssetList* list = mortgaged ? window.ListView2 : window.ListView1;
    QPushButton* action = mortgaged ? window.cmd_Kivalt : window.cmd_Zalogba;
    QCOMPARE(list->rows(), 1);
    list->clickRow(1);
    QCOMPARE(action->isEnabled(), enabled);
    if (enabled) action->click();
    QCOMPARE(state().players[1].cash, cashAfter);
    QCOMPARE(window.lb_Vagyon->text(), FormatCash(cashAfter));
    // A deal that goes through flips the mark and a refused one leaves it. With mortgaged true and
    // enabled true the result is false; with true and false it stays true.
    QCOMPARE(record(8).Mortgaged, mortgaged != enabled);
    QCOMPARE(list->rows(), enabled ? 0 : 1); // the property has left the list
    // Holds for both outcomes: a refused deal never had the button enabled, and after a completed
    // one the selected row is gone, so there is nothing left to act on.
    QVERIFY(!action->isEnabled());
}

void TestAssets::mortgageLists() {
    own(6, 1, 0, false);
    setPrices(6, 6000);
    // Five houses stand for a hotel. Such a street is still listed in mortgage mode, although it
    // cannot be mortgaged yet, because its houses are sold from the same list.
    own(8, 1, 5);
    own(9, 1, 0, true);
    own(12, 1, 0, true);
    own(13, 2); // someone else's
    frm_Zalog window(board());
    QCOMPARE(window.windowTitle(), QString("Zálog"));
    QCOMPARE(window.lb_PlayNeve->text(), QString("Anna   zálogba teheti"));
    QCOMPARE(window.Label1->text(), QString("az alábbi telkeket ha nincs rajta épület."));
    QCOMPARE(window.lb_Vagyon->text(), QString(" 15 000,-Ft"));
    QVERIFY(window.ListView1->isVisibleTo(&window) && !window.ListView2->isVisibleTo(&window));
    QCOMPARE(window.ListView1->rows(), 2);
    // Rows come in field order. The last column holds the number of houses, "Szálloda" for five of
    // them, and "Üres" in the list of mortgaged properties.
    QCOMPARE(window.ListView1->row(1), (QStringList{"6", "Nagykőrösi út", "   6 000 Ft.", "0"}));
    QCOMPARE(window.ListView1->row(2),
             (QStringList{"8", "Lestár tér", "   1 000 Ft.", "Szálloda"}));
    window.op_Zalogbol->click();
    QCOMPARE(window.lb_PlayNeve->text(), QString("Anna   kiválhatja"));
    QCOMPARE(window.Label1->text(), QString("az alábbi telkeket"));
    QVERIFY(!window.ListView1->isVisibleTo(&window) && window.ListView2->isVisibleTo(&window));
    QCOMPARE(window.ListView2->rows(), 2);
    QCOMPARE(window.ListView2->row(1), (QStringList{"9", "Kisfaludy út", "   1 200 Ft.", "Üres"}));
    QCOMPARE(window.ListView2->row(2),
             (QStringList{"12", "Elektromos művek", "   1 500 Ft.", "Üres"}));
    // Going back to mortgage mode writes another sentence into Label1 than the one shown at
    // opening, so the two texts have to be kept apart.
    window.op_Zalogba->click();
    QCOMPARE(window.Label1->text(), QString("a következő telkeit, ha nincs rajta épület."));

    // A player without property sees two empty lists; no player, no lists.
    state().currentPlayer = 3;
    frm_Zalog empty(board());
    QCOMPARE(empty.ListView1->rows(), 0);
    empty.op_Zalogbol->click();
    QCOMPARE(empty.ListView2->rows(), 0);
    state().currentPlayer = 0;
    // Player 0 means that nobody is on turn. The window must still open, with a placeholder for
    // the name and with no cash text, instead of reading the data of a player who does not exist.
    frm_Zalog nobody(board());
    QCOMPARE(nobody.lb_PlayNeve->text(), QString("Nincs játékos..."));
    QCOMPARE(nobody.Label1->text(), QString());
    QCOMPARE(nobody.lb_Vagyon->text(), QString());
    QCOMPARE(nobody.ListView1->rows(), 0);
}

// Sells a hotel down to bare ground, one house per click. Each sale here pays 2000, so five of
// them take the cash from 15000 to 25000, and the row shows 4 to 0 in turn. Field 39 is owned only
// to provide a second row to click away to.
void TestAssets::houseSaleFromAHotel() {
    own(37, 1, 5);
    own(39, 1, 0);
    frm_Zalog window(board());
    QCOMPARE(window.ListView1->row(1).value(3), QString("Szálloda"));
    window.ListView1->clickRow(1);
    QVERIFY(window.cmd_HazElad->isEnabled());
    // While a building stands, the two buttons exclude each other: houses can be sold, but the
    // street cannot be mortgaged.
    QVERIFY(!window.cmd_Zalogba->isEnabled());
    const QStringList counts{"4", "3", "2", "1", "0"};
    for (int sale = 0; sale < 5; ++sale) {
        window.cmd_HazElad->click();
        QCOMPARE(window.ListView1->row(1).value(3), counts[sale]);
        QCOMPARE(state().players[1].cash, 15000 + 2000 * (sale + 1));
        QCOMPARE(int(record(37).Houses), 4 - sale);
    }
    QVERIFY(!window.cmd_HazElad->isEnabled());
    // The mortgage button does not come with the last house, nor with a
    // second click on the same row; another row first, then this one.
    QVERIFY(!window.cmd_Zalogba->isEnabled());
    window.ListView1->clickRow(1);
    QVERIFY(!window.cmd_Zalogba->isEnabled());
    window.ListView1->clickRow(2);
    window.ListView1->clickRow(1);
    QVERIFY(window.cmd_Zalogba->isEnabled());
    // Field 39 was selected for a moment on the way back to row 1. Moving the selection off it
    // must leave it in its own colour.
    QCOMPARE(board().fieldColor(39), QColor::fromRgb(field(39).color));
}

// The buttons are enabled by what the row held when it was clicked, and that can be out of date by
// the time of the deal. Each action therefore has to look at the record again and refuse with a
// message.
void TestAssets::mortgageRefusals() {
    own(6, 1, 0);
    own(8, 1, 2);
    frm_Zalog window(board());
    // The table changes behind the window: a house appears, another goes.
    window.ListView1->clickRow(1);
    // Writes the table directly, so the window still has its mortgage button enabled from the
    // click on a bare street.
    own(6, 1, 1);
    window.cmd_Zalogba->click();
    QCOMPARE(f->platform.lastMessage().title, QString("!  H I B A  ! "));
    QCOMPARE(f->platform.lastMessage().text,
             QString("A kijelölt telken (még) van ház.\n\nÍgy nem tehető zálogba."));
    QCOMPARE(f->platform.lastMessage().icon, Icon::None);
    QCOMPARE(record(6).Mortgaged, false);
    window.ListView1->clickRow(2);
    own(8, 1, 0);
    window.cmd_HazElad->click();
    QCOMPARE(f->platform.lastMessage().text,
             QString("A kijelölt telken (már) nincs ház.\n\nZálogba tehető."));
    // Neither refused action paid anything: no mortgage money for field 6 and no house price for
    // field 8.
    QCOMPARE(state().players[1].cash, 15000);
}

void TestAssets::mortgageBlinking_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("closed with the close box") << "close";
    QTest::newRow("closed with Vissza") << "vissza";
    QTest::newRow("mortgaged") << "mortgage";
    QTest::newRow("another row") << "other";
    QTest::newRow("a row of the other list") << "redeem";
}

// Each row ends the selection in another way while the field is grey, the moment at which a missed
// restore would leave the board discoloured. The timer slots are called by hand, so the test does
// not wait for the real 500 ms ticks: the first tick paints grey, the second brings the colour
// back, the third paints grey again.
void TestAssets::mortgageBlinking() {
    QFETCH(QString, path);
    own(6, 1);
    own(8, 1);
    own(9, 1, 0, true);
    const QColor own6 = board().fieldColor(6), own8 = board().fieldColor(8);
    // Held by pointer so that closing and destroying can be checked apart: the colour has to be
    // back after the close, and the destruction later on must not change it again.
    auto window = std::make_unique<frm_Zalog>(board());
    window->show();
    window->ListView1->clickRow(1);
    QVERIFY(window->Timer1.isActive());
    QCOMPARE(window->Timer1.interval(), 500);
    window->Timer1_Timer();
    QCOMPARE(board().fieldColor(6), Grey);
    window->Timer1_Timer();
    QCOMPARE(board().fieldColor(6), own6);
    window->Timer1_Timer();
    QCOMPARE(board().fieldColor(6), Grey); // grey at the moment the selection ends
    if (path == "close") {
        window->close();
    } else if (path == "vissza") {
        window->Command1->click();
    } else if (path == "mortgage") {
        window->cmd_Zalogba->click();
    } else if (path == "other") {
        window->ListView1->clickRow(2);
        window->Timer1_Timer();
        QCOMPARE(board().fieldColor(8), Grey);
        window->close();
        QCOMPARE(board().fieldColor(8), own8);
    } else {
        // Redeem mode leaves it blinking until a row of the other list is
        // clicked.
        window->op_Zalogbol->click();
        window->Timer1_Timer();
        QCOMPARE(board().fieldColor(6), own6);
        window->Timer1_Timer();
        QCOMPARE(board().fieldColor(6), Grey);
        // Each list has its own timer. Choosing a row in the second list stops the first timer,
        // restores its field and hands the blinking over to Timer2, so two fields do not blink at
        // once.
        window->ListView2->clickRow(1);
        QVERIFY(!window->Timer1.isActive() && window->Timer2.isActive());
        QCOMPARE(board().fieldColor(6), own6);
        window->Timer2_Timer();
        QCOMPARE(board().fieldColor(9), Grey);
        window->close();
        QCOMPARE(board().fieldColor(9), QColor::fromRgb(field(9).color));
    }
    QCOMPARE(board().fieldColor(6), own6);
    window.reset();
    QCOMPARE(board().fieldColor(6), own6);

    // The water works is as grey as the blink itself: no visible blink.
    own(28, 1);
    frm_Zalog water(board());
    // Takes the last row instead of a fixed number, since the list differs by data row. After the
    // "mortgage" path field 6 has left it and field 28 is row 2; otherwise it is row 3.
    water.ListView1->clickRow(water.ListView1->rows());
    water.Timer1_Timer();
    QCOMPARE(board().fieldColor(28), Grey);
    water.Timer1_Timer();
    QCOMPARE(board().fieldColor(28), Grey);
}

// Checks that a move by arrow key does the same work as a click: the old field gets its colour
// back, the new one becomes the target, and the buttons and the price follow it.
void TestAssets::listsFollowTheKeyboard() {
    // The row the arrow keys move to is the one the buttons act on, and the
    // one that blinks.
    own(3, 1);
    own(6, 1);
    const QColor own3 = board().fieldColor(3);
    frm_Zalog mortgage(board());
    mortgage.show();
    mortgage.ListView1->clickRow(1);
    mortgage.ListView1->setFocus();
    QTest::keyClick(mortgage.ListView1, Qt::Key_Down);
    QCOMPARE(mortgage.mortgageField(), 6);
    // Only the new selection may blink, so field 3 must have its own colour as soon as the row is
    // left.
    QCOMPARE(board().fieldColor(3), own3);
    mortgage.Timer1_Timer();
    QCOMPARE(board().fieldColor(6), Grey);
    QVERIFY(mortgage.cmd_Zalogba->isEnabled());
    mortgage.cmd_Zalogba->click();
    QCOMPARE(record(6).Mortgaged, true);
    QCOMPARE(record(3).Mortgaged, false);
    mortgage.close();

    own(9, 2, 2, false);
    setPrices(9, 6000, 1000);
    frm_AdVet trade(board());
    trade.show();
    trade.Op_PlayerElado[1]->click();
    trade.Op_PlayerVevo[2]->click();
    trade.ListView1->setFocus();
    QTest::keyClick(trade.ListView1, Qt::Key_Down); // the first row, from none
    // The second press reaches field 6, which was mortgaged above. Its price is still preset to
    // the full value, as the mark takes nothing off in a trade.
    QTest::keyClick(trade.ListView1, Qt::Key_Down);
    QCOMPARE(trade.tradeField(), 6);
    QCOMPARE(trade.tx_ar->text(), QString::number(record(6).Value));
    QVERIFY(trade.cmd_Eladas->isEnabled());
    QTest::keyClick(trade.ListView1, Qt::Key_Up);
    QCOMPARE(trade.tradeField(), 3);
    trade.cmd_bank->click();
    // The sale goes to the row reached last, field 3. Field 6, selected one key press earlier,
    // stays with its owner.
    QCOMPARE(record(3).Owner, 0);
    QCOMPARE(record(6).Owner, 1);
    trade.close();
}

void TestAssets::mortgageFromTheBoardAndTheCard() {
    own(1, 1);
    own(3, 1);
    state().players[1].cash = 100; // less than a house
    // A script stands for the user: it runs when a window of that class is opened modally. It
    // mortgages the first property listed and leaves with Command1, and it serves each of the
    // three openings in this test.
    f->platform.scripts["frm_Zalog"] = [](QDialog& w) {
        auto& window = static_cast<frm_Zalog&>(w);
        window.ListView1->clickRow(1);
        window.cmd_Zalogba->click();
        window.Command1->click();
    };
    // From the board: cash labels refreshed, the roll button focused.
    QVERIFY(f->activateBoard());
    board().cmd_Zalog->click();
    // Field 1 brings 300, half of its value of 600, on top of the 100 in cash.
    QCOMPARE(state().players[1].cash, 400);
    QCOMPARE(board().lb_vagyon[1][1]->text(), FormatCash(400));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(board().Command1));
    // From the street card of a landing: with the money raised, building is
    // possible.
    own(1, 1); // unmortgaged again, to mortgage it from the card
    state().players[1].cash = 100;
    // Runs while the street card is open, and its mortgage button opens a second modal window
    // whose script raises the money. On return the card must read the cash again; its label would
    // otherwise still show 100.
    f->platform.scripts["frm_Telek"] = [&](QDialog& d) {
        auto& card = static_cast<frm_Telek&>(d);
        QVERIFY(!card.cmd_Telek[0]->isEnabled());
        card.cmd_Zalog->click();
        QCOMPARE(state().players[1].cash, 400);
        QCOMPARE(card.lb_Vagyon->text(), FormatCash(400));
    };
    f->moveTo(1, 3);
    f->platform.scripts.remove("frm_Telek");
    board().cmd_Zalog->setEnabled(true);
    // With the game over the focus stays where it was.
    board().Command1->setEnabled(false);
    board().cmd_Zalog->click();
    // Three openings: from the board, from the street card, and from the board with the roll
    // button disabled.
    QCOMPARE(f->platform.modalsRun.count("frm_Zalog"), 3);
}

// An empty price leaves the preset worth alone. A price equal to the buyer's cash is accepted,
// unlike the cost of redeeming a mortgage, which must be below the cash. A negative price turns
// the payment round: -500 gives the buyer 500 of the seller's money.
void TestAssets::tradePrices_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("buyerCash");
    QTest::addColumn<int>("sellerCash");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("buyerAfter"); // the sale's result; unchanged when none
    QTest::addColumn<int>("sellerAfter");
    QTest::addColumn<QString>("message");
    QTest::newRow("the preset worth, equal to the cash")
        << "" << 8000 << 15000 << true << 0 << 23000 << "";
    QTest::newRow("one forint above the cash")
        << "8001" << 8000 << 15000 << false << 8000 << 15000 << "";
    QTest::newRow("given away") << "0" << 8000 << 15000 << true << 8000 << 15000 << "";
    QTest::newRow("the seller pays the buyer")
        << "-500" << 8000 << 15000 << true << 8500 << 14500 << "";
    // Each side is rounded on its own, halves to the even number: 15001 - 100.5 gives 14900 and
    // 15000 + 100.5 gives 15100. One forint of the 30001 disappears, which is the expected result.
    QTest::newRow("a fraction, each side rounded")
        << "100.5" << 15001 << 15000 << true << 14900 << 15100 << "";
    QTest::newRow("blanks between the thousands")
        << "1 000" << 8000 << 15000 << true << 7000 << 16000 << "";
    // 2147000000 + 1000000 is past the largest int, 2147483647. The whole sale is refused with a
    // message and both sides keep their cash; it is not cut off at the limit as a mortgage is.
    QTest::newRow("past the seller's limit")
        << "1000000" << 2000000 << 2147000000 << true << 2000000 << 2147000000 << "Hiba!";
    QTest::newRow("past the buyer's limit")
        << "-2000000000" << 2000000000 << 2000000000 << true << 2000000000 << 2000000000 << "Hiba!";
}

void TestAssets::tradePrices() {
    QFETCH(QString, price);
    QFETCH(int, buyerCash);
    QFETCH(int, sellerCash);
    QFETCH(bool, enabled);
    QFETCH(int, buyerAfter);
    QFETCH(int, sellerAfter);
    QFETCH(QString, message);
    own(6, 2, 2, false);
    // The worth is the value plus the houses at their price: 6000 + 2 * 1000 = 8000. This is the
    // amount the list shows and the price box takes over when the row is clicked.
    setPrices(6, 6000, 1000); // worth 8000
    state().players[1].cash = buyerCash;
    state().players[2].cash = sellerCash;
    frm_AdVet window(board());
    QCOMPARE(window.tx_ar->text(), QString("0"));
    window.Op_PlayerElado[2]->click();
    QCOMPARE(window.lb_EladVagyon->text(), FormatCash(sellerCash));
    QCOMPARE(window.ListView1->row(1), (QStringList{"6", "Nagykőrösi út", "   8 000 Ft.", "2"}));
    window.Op_PlayerVevo[1]->click();
    QCOMPARE(window.lb_VevoVagyon->text(), FormatCash(buyerCash));
    // Before a property is chosen the game judges the price alone.
    if (!price.isEmpty()) {
        window.tx_ar->setText(price);
        QCOMPARE(window.cmd_Eladas->toolTip(), QString(enabled ? "" : "Nincs hozzá elég pénz."));
    }
    window.ListView1->clickRow(1);
    QCOMPARE(window.tx_ar->text(), QString("8000"));
    // Typed again, because the click on the row has just replaced the text with the preset worth.
    if (!price.isEmpty()) window.tx_ar->setText(price);
    QCOMPARE(window.cmd_Eladas->isEnabled(), enabled);
    // Greyed, it tells the game's reason on hover.
    QCOMPARE(window.cmd_Eladas->toolTip(), QString(enabled ? "" : "Nincs hozzá elég pénz."));
    // A second click on the selected row enables the button whatever the
    // price; the sale still looks at it.
    window.ListView1->clickRow(1);
    QVERIFY(window.cmd_Eladas->isEnabled());
    // For the price of 8001 the button is now enabled although the cash is short. The sale itself
    // refuses, without a message, and owner and cash stay as they were.
    window.cmd_Eladas->click();
    QCOMPARE(state().players[1].cash, buyerAfter);
    QCOMPARE(state().players[2].cash, sellerAfter);
    // A sale is recognised by the cash it moved. A gift moves none, so the price "0" has to be
    // named separately.
    const bool sold = buyerAfter != buyerCash || sellerAfter != sellerCash || price == "0";
    QCOMPARE(record(6).Owner, sold ? 1 : 2);
    // Without a sale the mark stays empty although player 2 owns the field: the test wrote the
    // owner straight into the table and did not have the marks drawn.
    QCOMPARE(board().lb_Birtokos[6]->text(), QString(sold ? "1" : ""));
    QCOMPARE(window.ListView1->rows(), sold ? 0 : 1);
    QCOMPARE(f->platform.messages.isEmpty(), message.isEmpty());
    if (!message.isEmpty()) QCOMPARE(f->platform.lastMessage().title, message);
    if (!sold) return;
    QCOMPARE(window.lb_VevoVagyon->text(), FormatCash(buyerAfter));
    QCOMPARE(window.lb_EladVagyon->text(), FormatCash(sellerAfter));
    QCOMPARE(window.tx_ar->text(), QString());
    // With an empty price the button comes back, and says there is nothing
    // selected.
    QCOMPARE(window.cmd_Eladas->isEnabled(), buyerAfter >= 0);
    window.cmd_Eladas->click();
    QCOMPARE(f->platform.lastMessage().title, QString("Hiba!"));
    QCOMPARE(f->platform.lastMessage().text, QString("Nincs kijelölve telek a listán."));
}

void TestAssets::tradeOptions() {
    frm_AdVet window(board());
    QCOMPARE(window.windowTitle(), QString("Adás-Vétel"));
    for (int k = 1; k <= 4; ++k) {
        // Slots 1 to 4 exist whatever the number of players. With three in the game the fourth
        // pair is hidden.
        QCOMPARE(window.Op_PlayerElado[k]->isVisibleTo(&window), k <= 3);
        QCOMPARE(window.Op_PlayerVevo[k]->isVisibleTo(&window), k <= 3);
    }
    QCOMPARE(window.Op_PlayerElado[2]->text(), QString("Béla"));
    QVERIFY(!window.cmd_Eladas->isEnabled() && !window.cmd_bank->isEnabled());
    window.Op_PlayerElado[2]->click();
    // The seller cannot be his own buyer. Choosing another seller must also give the former one
    // back as a buyer, which the lines below check.
    QVERIFY(!window.Op_PlayerVevo[2]->isEnabled());
    QVERIFY(window.Op_PlayerVevo[1]->isEnabled() && window.Op_PlayerVevo[3]->isEnabled());
    window.Op_PlayerElado[3]->click();
    QVERIFY(window.Op_PlayerVevo[2]->isEnabled());
    QVERIFY(!window.Op_PlayerVevo[3]->isEnabled());
    // A bankrupt player keeps his name and is still offered.
    state().players[2].active = false;
    state().players[2].onBoard = false;
    board().placeTokens();
    frm_AdVet again(board());
    QVERIFY(again.Op_PlayerElado[2]->isVisibleTo(&again));
    QVERIFY(again.Op_PlayerVevo[2]->isVisibleTo(&again));
}

// Goes through the refusals of the sale buttons. The window normally keeps these buttons disabled
// in such states, so the test enables them by hand to reach the checks behind them.
void TestAssets::tradeMessages() {
    own(6, 2);
    frm_AdVet window(board());
    // No seller: the list is empty, and the bank button disables itself.
    window.cmd_bank->setEnabled(true);
    window.cmd_bank->click();
    QVERIFY(!window.cmd_bank->isEnabled());
    QVERIFY(f->platform.messages.isEmpty());
    window.Op_PlayerElado[2]->click();
    window.cmd_bank->setEnabled(true);
    window.cmd_bank->click();
    QCOMPARE(f->platform.lastMessage().title, QString("Hiba"));
    QCOMPARE(f->platform.lastMessage().text, QString("Nincs kijelölve telek a listán."));
    window.ListView1->clickRow(1);
    QVERIFY(!window.cmd_Eladas->isEnabled()); // no buyer chosen
    window.cmd_Eladas->setEnabled(true);
    window.cmd_Eladas->click();
    QCOMPARE(f->platform.lastMessage().title, QString("Hiba!"));
    QCOMPARE(f->platform.lastMessage().text, QString(" Nincs kijelölve VEVŐ !"));
    QVERIFY(!window.cmd_Eladas->isEnabled());
    QCOMPARE(record(6).Owner, 2);
    // A row clicked with no seller chosen.
    frm_AdVet fresh(board());
    fresh.Op_PlayerElado[2]->click();
    // Qt ignores unchecking the checked button of an exclusive group. The exclusiveness has to go
    // first; then the window has a filled list but no seller.
    fresh.Op_PlayerElado[2]->setAutoExclusive(false);
    fresh.Op_PlayerElado[2]->setChecked(false);
    fresh.ListView1->clickRow(1);
    QCOMPARE(f->platform.lastMessage().title, QString("Figyelem"));
    QCOMPARE(f->platform.lastMessage().text, QString("Nincs kijelölve ELADÓ így nincs üzlet..."));
    // The refused click must not leave a selection behind, or a later sale would act on a field
    // without a seller.
    QCOMPARE(fresh.tradeField(), 0);
}

void TestAssets::tradeBlinking() {
    own(6, 2);
    own(8, 2);
    const QColor own6 = board().fieldColor(6);
    {
        // The inner block destroys the window while field 8 is still grey and without a close
        // before it. The destructor alone has to bring the colour back.
        frm_AdVet window(board());
        window.Op_PlayerElado[2]->click();
        window.ListView1->clickRow(1);
        QVERIFY(window.cmd_bank->isEnabled());
        window.Timer1_Timer();
        QCOMPARE(board().fieldColor(6), Grey);
        // Another seller ends the selection: colour back, bank button off.
        window.Op_PlayerElado[1]->click();
        QCOMPARE(board().fieldColor(6), own6);
        QVERIFY(!window.cmd_bank->isEnabled());
        QVERIFY(!window.Timer1.isActive());
        window.Op_PlayerElado[2]->click();
        window.ListView1->clickRow(2);
        window.Timer1_Timer();
        QCOMPARE(board().fieldColor(8), Grey);
    }
    QCOMPARE(board().fieldColor(8), QColor::fromRgb(field(8).color));
    // Opened again: nothing selected, both sale buttons off.
    frm_AdVet again(board());
    QCOMPARE(again.tradeField(), 0);
    QVERIFY(!again.cmd_Eladas->isEnabled() && !again.cmd_bank->isEnabled());
}

// The bank pays the full worth, 6000 + 2 * 1000 = 8000, even for a mortgaged street. The record
// then loses its owner and its houses but keeps the mortgage mark. Houses and a mortgage together
// are written straight into the table here, as the mortgage window refuses that combination.
void TestAssets::bankSaleOfAMortgagedStreet() {
    own(6, 2, 2, true);
    setPrices(6, 6000, 1000);
    // Draws the owner marks first, so that the empty mark checked after the sale shows that the
    // sale removed it.
    board().game().showOwnerMarks();
    frm_AdVet window(board());
    window.Op_PlayerElado[2]->click();
    window.ListView1->clickRow(1);
    window.cmd_bank->click();
    QCOMPARE(state().players[2].cash, 15000 + 8000);
    QCOMPARE(window.lb_EladVagyon->text(), FormatCash(23000));
    const TelekRecord r = record(6);
    QCOMPARE(r.Owner, 0);
    QCOMPARE(r.Houses, 0);
    QCOMPARE(r.Mortgaged, true); // back to the bank still marked
    QCOMPARE(board().lb_Birtokos[6]->text(), QString());
    QCOMPARE(window.ListView1->rows(), 0);
    QCOMPARE(window.tx_ar->text(), QString());
}

void TestAssets::buyerGetsItAsItStands() {
    own(8, 3, 3);
    own(9, 3, 0, true);
    frm_AdVet window(board());
    window.Op_PlayerElado[3]->click();
    QCOMPARE(window.ListView1->rows(), 2);
    window.Op_PlayerVevo[1]->click();
    // The lower row goes first. Selling row 1 first would move the other property up, and row 2
    // would no longer exist.
    for (int row : {2, 1}) {
        window.ListView1->clickRow(row);
        // Comes after the click, which presets the worth. Two sales at 100 move 200 in all: 15000
        // becomes 14800 for the buyer and 15200 for the seller.
        window.tx_ar->setText("100");
        window.cmd_Eladas->click();
    }
    QCOMPARE(record(8).Owner, 1);
    QCOMPARE(record(8).Houses, 3);
    QCOMPARE(record(9).Owner, 1);
    QCOMPARE(record(9).Mortgaged, true);
    QCOMPARE(board().lb_Birtokos[8]->text(), QString("1"));
    QCOMPARE(state().players[1].cash, 14800);
    QCOMPARE(state().players[3].cash, 15200);
}

void TestAssets::bankruptcyWindow() {
    f->roll(1, 2); // Anna's roll: Béla's turn, his name in the status area
    frm_csod window(board());
    window.show();
    QCOMPARE(window.windowTitle(), QString("Csődeljárás vége..."));
    QCOMPARE(window.Label2->text(), QString("KEDVES"));
    QCOMPARE(window.lb_PlayNeve->text(), QString("Béla"));
    QCOMPARE(
        window.Label1->text(),
        QString("Sajnos minden vagyonodat elveszítetted, így csődbe mentél.\n"
                "Remélem azért nem ment el a kedved és legközelebb több szerencsével jársz. "));
    // Every other way out is refused, each time with the same message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        window.close();
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
    }
    QCOMPARE(f->platform.messages.size(), 4);
    QCOMPARE(f->platform.lastMessage().title, QString("Sorry!"));
    QCOMPARE(f->platform.lastMessage().text,
             QString("Csak a  ''Tudomásul vettem''  gombbal lehet \n bezárni az ablakot..."));
    QCOMPARE(f->platform.lastMessage().icon, Icon::None);
    // The name runs from right to left and comes in again at 5200 twips.
    QCOMPARE(window.nameLeft(), 1920.0);
    QVERIFY(window.Timer1.isActive());
    QCOMPARE(window.Timer1.interval(), 100);
    window.Timer1_Timer();
    QCOMPARE(window.nameLeft(), 1820.0);
    QCOMPARE(window.lb_PlayNeve->x(), twipsToPixels(1820));
    // One pixel is 15 twips here, so this puts the label's width into the unit in which the
    // position is kept.
    const double width = window.lb_PlayNeve->width() * 15.0;
    int ticks = 0;
    // Runs the name out to the left until it jumps back in on the right. The limit of 1000 ticks
    // ends the loop should the jump never come.
    while (window.nameLeft() < 5000 && ticks < 1000) {
        window.Timer1_Timer();
        ++ticks;
    }
    QCOMPARE(window.nameLeft(), 5200.0);
    // The name returns on the tick that takes its right edge past the window's left border. With a
    // width of 600 twips, 24 ticks bring it from 1820 to -580, still partly inside; the 25th
    // passes -600, and the formula gives 24 + 1.
    QCOMPARE(ticks, int(std::floor((1820 + width) / 100)) + 1);
    window.cmd_csod->click();
    QVERIFY(!window.isVisible());
}

// The winner is the player still active, not the one on turn: init set the turn to player 1, who
// is bankrupt here. The property total counts houses at their price and a mortgaged field in full:
// 6000 + 5 * 1000 + 4000 = 15000.
void TestAssets::gameOverWindow() {
    // Players 1 and 3 bankrupt, player 2 wins a three-player game.
    state().players[1].active = false;
    state().players[3].active = false;
    state().players[2].cash = 14000;
    own(24, 2, 5, false);
    setPrices(24, 6000, 1000);
    own(5, 2, 0, true);
    setPrices(5, 4000);
    frm_vege window(board());
    QCOMPARE(window.windowTitle(), QString("Játék vége."));
    QCOMPARE(window.Label2->text(), QString("A mai játékot"));
    QCOMPARE(window.lb_PlayNeve->text(), QString("Béla"));
    QCOMPARE(window.lb_PlayNeve->palette().color(QPalette::WindowText), QColor(0xC00000));
    QCOMPARE(window.Label1->text(), QString("Nyerte meg, vagyona készpénzben:\n"
                                            " 14 000,-Ft\n"
                                            "Ingatlanokban pedig: \n"
                                            "  15 000,-Ft\n"
                                            "\n"
                                            "Remélem azért nem bízod el magad..."));
    window.cmd_end->click();
    QVERIFY(!window.isVisible());
    // Nothing owned: the pattern written for 0.
    own(24, 0);
    own(5, 0);
    frm_vege poor(board());
    // The number pattern writes no digit for 0, so just blanks and the currency ending remain. The
    // test keeps that text as it is.
    QVERIFY(poor.Label1->text().contains("Ingatlanokban pedig: \n   ,-Ft\n"));
}

// The debt is 300 in each row. Raising 300 brings the cash to exactly 0, which is enough to roll
// on; raising 100 leaves -200. The question comes after the trade window: Yes ends in bankruptcy,
// No opens both windows again.
void TestAssets::debtLoop_data() {
    QTest::addColumn<int>("raised");      // what the mortgage window raises
    QTest::addColumn<QString>("answers"); // to " C S Ő D ! "
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<bool>("bankrupt");
    QTest::newRow("the mortgage window pays the debt")
        << 300 << "" << QStringList{"frm_Zalog"} << false;
    QTest::newRow("not enough: the trade window, then bankruptcy")
        << 100 << "Y" << QStringList{"frm_Zalog", "frm_AdVet", "frm_csod"} << true;
    QTest::newRow("No: round again, then bankruptcy")
        << 0 << "NY" << QStringList{"frm_Zalog", "frm_AdVet", "frm_Zalog", "frm_AdVet", "frm_csod"}
        << true;
}

void TestAssets::debtLoop() {
    QFETCH(int, raised);
    QFETCH(QString, answers);
    QFETCH(QStringList, windows);
    QFETCH(bool, bankrupt);
    // Anna threw a double on her last roll and ended it in debt.
    f->roll(1, 3); // the income tax
    // The roll passed the turn on, so Anna is put back before her second one. That one goes from
    // field 4 to field 10 with a double, which makes the double counter show 1.
    state().currentPlayer = 1;
    f->queueRoll(3, 3); // on to the jail, visiting
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QCOMPARE(board().lb_akt_player[1]->text(), QString("1"));
    state().players[1].cash = -300;
    if (bankrupt)
        f->platform.scripts["frm_csod"] = [](QDialog& w) {
            static_cast<frm_csod&>(w).cmd_csod->click();
        };
    // Raises the money once: the captured amount is set to 0 afterwards, so another opening of the
    // window adds nothing.
    f->platform.scripts["frm_Zalog"] = [&](QDialog&) {
        addCash(state().players[1].cash, raised);
        raised = 0;
    };
    for (QChar a : answers)
        f->platform.answers.enqueue(a == 'Y' ? Answer::Yes : Answer::No);
    board().Command1_Click();
    QCOMPARE(f->platform.modalsRun, windows);
    // No question was asked without a prepared answer, so the loop took just the course that the
    // row describes.
    QCOMPARE(f->platform.unanswered, 0);
    for (const auto& m : f->platform.messages) {
        QCOMPARE(m.title, QString(" C S Ő D ! "));
        QCOMPARE(m.text,
                 QString("Biztos hogy nincs több eladható\nvagy zálogba adható ingatlanod? \n"));
        QCOMPARE(m.buttons, Buttons::YesNo);
        QCOMPARE(m.icon, Icon::Question);
    }
    QCOMPARE(board().Timer1.isActive(), !bankrupt);
    QCOMPARE(state().players[1].active, !bankrupt);
    QCOMPARE(state().players[1].onBoard, !bankrupt);
    QCOMPARE(board().Player[1]->isVisible(), !bankrupt);
    if (!bankrupt) {
        board().stopMove(); // the dice were to roll: that is all this test asks
        return;
    }
    // The turn passes to the next player whose token is shown; the bankrupt
    // player's name stays.
    QCOMPARE(state().currentPlayer, 2);
    QCOMPARE(board().lb_akt_player[0]->text(), QString("2"));
    QCOMPARE(board().lb_PlayNeve->text(), QString("Béla"));
    QCOMPARE(board().lb_Vagyon->text(), FormatCash(15000));
    // Béla has thrown no double yet.
    QCOMPARE(state().doubleCount, 0);
    QCOMPARE(board().lb_akt_player[1]->text(), QString("0"));
    QVERIFY(board().Command1->isEnabled());
    QCOMPARE(state().players[1].name, QString("Anna"));
}

// Follows the last bankruptcy of a game from the debt to the winner's window. One forint of debt
// is enough to start it, since neither the mortgage nor the trade window has a script here and no
// money is raised.
void TestAssets::lastButOneGoesBankrupt() {
    // Cili went bankrupt before; Anna now, so Béla wins.
    state().players[3].active = false;
    state().players[3].onBoard = false;
    board().placeTokens();
    own(39, 1, 2);
    own(5, 1, 0, true);
    own(37, 2, 1);
    board().game().showOwnerMarks();
    // Taken after the ownership is set up and before the bankruptcy, so that a later difference
    // comes from the bankruptcy alone.
    const QByteArray before = BoardFixture::fileBytes(Table);
    state().players[1].cash = -1;
    f->platform.answers.enqueue(Answer::Yes);
    QString winner;
    f->platform.scripts["frm_vege"] = [&](QDialog& w) {
        // The name has to be read inside the script, while the window is open; afterwards the test
        // no longer has the window to ask.
        winner = static_cast<frm_vege&>(w).lb_PlayNeve->text();
        static_cast<frm_vege&>(w).cmd_end->click();
    };
    f->platform.scripts["frm_csod"] = [](QDialog& w) {
        static_cast<frm_csod&>(w).cmd_csod->click();
    };
    board().Command1_Click();
    QCOMPARE(f->platform.modalsRun,
             (QStringList{"frm_Zalog", "frm_AdVet", "frm_csod", "frm_vege"}));
    QCOMPARE(winner, QString("Béla"));
    QVERIFY(!board().Command1->isEnabled());
    QVERIFY(!board().Timer1.isActive());
    // What Anna owned is the bank's again: bare, unmortgaged, unmarked, and
    // nothing else of the table changed. Béla keeps his.
    for (int n : {39, 5}) {
        QCOMPARE(record(n).Owner, 0);
        QCOMPARE(record(n).Houses, 0);
        QCOMPARE(record(n).Mortgaged, false);
        QCOMPARE(board().lb_Birtokos[n]->text(), QString());
    }
    QCOMPARE(record(37).Owner, 2);
    QCOMPARE(record(37).Houses, 1);
    QCOMPARE(board().lb_Birtokos[37]->text(), QString("2"));
    QByteArray after = BoardFixture::fileBytes(Table);
    for (int n : {39, 5})
        after.replace((n - 1) * 65 + 29, 6, before.mid((n - 1) * 65 + 29, 6));
    QCOMPARE(after, before);
    board().Command1->click(); // disabled: nothing happens
    QCOMPARE(f->platform.modalsRun.size(), 4);
}

// Starts a new game in the middle of a walk. A walking timer left running would go on moving a
// token in the new game.
void TestAssets::newGameStopsTheMove() {
    f->queueRoll(3, 4);
    board().Command1_Click();
    // These ticks finish the dice, after which the walking timer takes over. One step is then
    // made, so the move is stopped with steps still to go.
    for (int tick = 0; tick < 16; ++tick)
        board().Timer1_Timer();
    QVERIFY(board().lepes_timer.isActive());
    board().lepes_timer_Timer();
    f->platform.answers.enqueue(Answer::Yes);
    board().mnu_UjParti->trigger();
    QVERIFY(!board().Timer1.isActive());
    QVERIFY(!board().lepes_timer.isActive());
    f->startGame({"Dóra", "Ede"});
    // The new game's first player starts from field 0 with 15000; the step made before the restart
    // does not carry over.
    QCOMPARE(state().players[1].field, 0);
    QCOMPARE(state().players[1].cash, 15000);
    QVERIFY(!board().lepes_timer.isActive());
    QVERIFY(board().Command1->isEnabled());
}

void TestAssets::keypadKeys() {
    // Keypad Enter rolls like Enter.
    QVERIFY(f->activateBoard());
    // Qt gives the keypad's Enter another key code than the main Return key, so it needs handling
    // of its own in the board.
    QTest::keyClick(&board(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(board().Timer1.isActive());
    board().stopMove(); // the dice would roll; this test looks at the key only
    // Keypad 1, 2, 3 build like their main-row twins.
    own(1, 1);
    own(3, 1);
    f->platform.scripts["frm_Telek"] = [](QDialog& card) {
        // The digit picks the property within the street in field order: 1 is field 1 and 2 is
        // field 3. Building on the second one first shows that the key chooses the field, not the
        // token's position.
        QTest::keyClick(&card, Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(record(3).Houses, 1);
        QTest::keyClick(&card, Qt::Key_1, Qt::KeypadModifier);
        QCOMPARE(record(1).Houses, 1);
    };
    f->moveTo(1, 1);
    // Checked again outside the script, since its own checks would be passed over in silence if
    // the card never opened.
    QCOMPARE(record(1).Houses + record(3).Houses, 2);
}

// Players may type characters that Qt treats as markup or as a shortcut sign. Labels are set to
// plain text for that reason, and a button text doubles the "&", which would otherwise vanish and
// underline the next letter.
void TestAssets::namesAsTyped() {
    f->startGame({"<b>Ödön</b>", "A&B"});
    QCOMPARE(board().lb_vagyon[1][0]->text(), QString("<b>Ödön</b>"));
    for (QLabel* label : {board().lb_vagyon[1][0], board().lb_PlayNeve, board().lb_Vagyon})
        QCOMPARE(label->textFormat(), Qt::PlainText);
    frm_AdVet window(board());
    QCOMPARE(window.Op_PlayerElado[2]->text(), QString("A&&B")); // shown as "A&B"
    state().currentPlayer = 1;
    frm_Zalog mortgage(board());
    QCOMPARE(mortgage.lb_PlayNeve->text(), QString("<b>Ödön</b>   zálogba teheti"));
    QCOMPARE(mortgage.lb_PlayNeve->textFormat(), Qt::PlainText);
    // A hover text shows the name as typed too.
    board().Player_MouseMove(1);
    // Qt takes a tool tip that looks like markup for rich text. The name with tags is therefore
    // escaped and wrapped, with white-space:pre keeping the blanks, while the harmless second name
    // goes in unchanged.
    QCOMPARE(board().Player[1]->toolTip(),
             QString("<p style='white-space:pre'>1. számú játékos - &lt;b&gt;Ödön&lt;/b&gt; </p>"));
    board().Player_MouseMove(2);
    QCOMPARE(board().Player[2]->toolTip(), QString("2. számú játékos - A&B "));
}

void TestAssets::boardWindowsPauseTheMove() {
    // Opened from the board while the token walks, the mortgage and trade
    // windows hold the move until they close.
    own(6, 1);
    f->queueRoll(3, 4);
    f->queueCard(1); // field 7: a Surprise card that only pays
    board().Command1_Click();
    f->runDice();
    // One of the seven steps by hand, so that the windows open in the middle of the walk.
    board().lepes_timer_Timer();
    QVERIFY(board().lepes_timer.isActive());
    int seen = 0;
    const auto script = [&](QDialog&) {
        ++seen;
        // Checked from inside the window: both the dice timer and the walking timer must be
        // stopped while it is open.
        QVERIFY(!board().lepes_timer.isActive() && !board().Timer1.isActive());
    };
    f->platform.scripts["frm_Zalog"] = script;
    f->platform.scripts["frm_AdVet"] = script;
    board().cmd_Zalog->click();
    board().cmd_advet->click();
    QCOMPARE(seen, 2);
    QVERIFY(board().lepes_timer.isActive());
    f->runSteps();
    // 3 + 4 steps from field 0. Arriving at 7 shows that the two pauses neither lost a step nor
    // added one.
    QCOMPARE(state().players[1].field, 7);
}

// Supplies main and runs the private slots. The class with Q_OBJECT is defined in this source file
// and not in a header, so the moc file has to be included after it.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
