// The street, railway and utility cards: rent, buying and house building,
// through the real windows with a fresh table for every test.

#include "board_test.h"
#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_zalog.h"
#include "windows/cards/frm_elektro.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_vasut.h"
#include "windows/common/board_widgets.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace zv;

namespace {

const QString Table = QStringLiteral("SaveTab.dat");

// Tests compare the result with values such as QColor(0xFFFF00), which Qt reads as 0xRRGGBB and
// treats as opaque, so a half-transparent text colour would not match.
QColor textColor(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}
// A label can carry a Window colour in its palette without painting it. Without auto-fill the
// result is an invalid QColor, which equals none of the expected colours, so only a fill that is
// really drawn counts as a highlight.
QColor background(const QLabel* l) {
    return l->autoFillBackground() ? l->palette().color(QPalette::Window) : QColor();
}

// An ownership of the table before a landing: field, owner, houses, mortgaged.
struct Holding {
    // `owner` is an index into state().players, 1 to 3 at this table. `houses` runs from 0 to 5,
    // and 5 means the hotel; railways and utilities leave it at 0.
    int field, owner, houses;
    bool mortgaged;
};

} // namespace

// QTest::addColumn and QFETCH pass the rows through Qt's meta-type system. The macro specialises a
// Qt template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(QList<Holding>)

class TestPropertyCards : public BoardTest {
    Q_OBJECT
public:
    // The expected sums rest on this table: Anna, Béla and Cili are players 1, 2 and 3, and each
    // starts with 15000.
    TestPropertyCards() : BoardTest(ThreePlayers) {}

private slots:
    // QTest runs each private slot as a test, and a slot with the suffix _data only fills the rows
    // for the slot of the same name. Renaming one of a pair means renaming both.
    void streetRent_data();
    void streetRent();
    void paymentLineText();
    void buying_data();
    void buying();
    void refusedBuyTellsWhy_data();
    void refusedBuyTellsWhy();
    void informationMode();
    void groupOfTwo();
    void buildingToAHotel();
    void buildingWithExactCash_data();
    void buildingWithExactCash();
    void buildingNotAllowed_data();
    void buildingNotAllowed();
    void mortgageButtonRechecks();
    void railwayRent_data();
    void railwayRent();
    void railwayPurchaseList();
    void utilityRent_data();
    void utilityRent();
    void utilityAnimations();
    void paymentLineBlinks();
    void cardColours();
    void throughTheSeam();

private:
    // Player's move ends on `fieldNo` (the dice `first` + `second`), and
    // `atCard` runs while the card of that landing is open.
    template <typename Card>
    void land(int player, int fieldNo, const std::function<void(Card&)>& atCard, int first = 1,
              int second = 2) {
        // The script stored below refers to this variable and to `atCard`, so it must not run once
        // land has returned. Another landing on the same kind of card replaces it; throughTheSeam
        // removes it before it opens a card again.
        bool opened = false;
        // The name has to belong to `Card`, because the script casts the dialog to that type
        // unchecked. Any type other than the two tested below keeps the name of the utility card,
        // so a new kind of card needs a line of its own here.
        QString name = QStringLiteral("frm_elektro");
        if constexpr (std::is_same_v<Card, frm_Telek>) name = QStringLiteral("frm_Telek");
        if constexpr (std::is_same_v<Card, frm_vasut>) name = QStringLiteral("frm_vasut");
        f->platform.scripts[name] = [&](QDialog& d) {
            opened = true;
            atCard(static_cast<Card&>(d));
        };
        // The dice need not add up to the distance moved: the default 1 + 2 is used for every
        // field. They matter where the rent depends on the throw, so utilityRent passes its own.
        f->moveTo(player, fieldNo, first, second);
        // Without this check a landing that opened no card would pass, since none of the checks in
        // `atCard` would have run. A failing QVERIFY or QCOMPARE returns only from the function or
        // lambda it stands in, so the calling test goes on after it.
        QVERIFY(opened);
    }
    // The same on a street, a railway or a utility, whichever `fieldNo` is.
    void landOnCard(int player, int fieldNo, const std::function<void(CardWindow&)>& atCard) {
        // A callback taking the base CardWindow fits all three calls, because a reference to each
        // card converts to it. Whatever is neither a street nor a railway is taken for a utility,
        // so callers must pass a field that has a card.
        const FieldKind kind = field(fieldNo).kind;
        if (kind == FieldKind::Street)
            land<frm_Telek>(player, fieldNo, atCard);
        else if (kind == FieldKind::Railway)
            land<frm_vasut>(player, fieldNo, atCard);
        else
            land<frm_elektro>(player, fieldNo, atCard);
    }
    // The card of a street opened for information, as a click on it opens it.
    void inform(int fieldNo, const std::function<void(frm_Telek&)>& atCard) {
        bool opened = false;
        f->platform.scripts["frm_Telek"] = [&](QDialog& d) {
            opened = true;
            atCard(static_cast<frm_Telek&>(d));
        };
        // The click handler counts from 0 while the fields count from 1: for field 13 it gets 12.
        board().telek_mezo_Click(fieldNo - 1);
        QVERIFY(opened);
    }
};

void TestPropertyCards::streetRent_data() {
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("field");
    // With -1 player 1 lands on `field`. Any other value is the street whose card is opened for
    // information, and then nobody moves and `field` plays no part.
    QTest::addColumn<int>("infoField");
    QTest::addColumn<int>("paid");
    // The exact text counts, spaces included: an amount below 1000 follows "fizet" after three
    // spaces, a larger one after two, because the formatted amount brings its own padding.
    QTest::addColumn<QString>("line");
    // Field 1 asks 30, 150, 450, 1200, 1650, 2100; field 3 asks 40 ...
    QTest::newRow("group partly owned") << QList<Holding>{{1, 2, 0, false}} << 1 << -1 << 30
                                        << "ANNA fizet   30,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("complete group, no houses: double")
        << QList<Holding>{{1, 2, 0, false}, {3, 2, 0, false}} << 1 << -1 << 60
        << "ANNA fizet   60,-Ft-ot BÉLA tulajdonosnak";
    // Only the houses on the street landed on decide about doubling. The three houses on field 3
    // change nothing, and field 1 still asks 2 x 30 = 60.
    QTest::newRow("complete group, houses elsewhere: still double")
        << QList<Holding>{{1, 2, 0, false}, {3, 2, 3, false}} << 1 << -1 << 60
        << "ANNA fizet   60,-Ft-ot BÉLA tulajdonosnak";
    // Two houses pick the third rent of field 1, 450. Doubling it for the complete group would
    // give 900, so this row keeps the two rules apart.
    QTest::newRow("complete group, two houses: no doubling")
        << QList<Holding>{{1, 2, 2, false}, {3, 2, 0, false}} << 1 << -1 << 450
        << "ANNA fizet   450,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("hotel") << QList<Holding>{{39, 3, 5, false}, {37, 3, 0, false}} << 39 << -1
                           << 14000 << "ANNA fizet  14 000,-Ft-ot CILI tulajdonosnak";
    // The mortgage cancels the rent although Béla holds the whole group, and the notice takes the
    // place of the payment line.
    QTest::newRow("mortgaged") << QList<Holding>{{1, 2, 0, true}, {3, 2, 0, false}} << 1 << -1 << 0
                               << " ZÁLOGBAN VAN !";
    QTest::newRow("own street") << QList<Holding>{{1, 1, 0, false}, {3, 1, 0, false}} << 1 << -1
                                << 0 << "";
    QTest::newRow("nobody's") << QList<Holding>{} << 1 << -1 << 0 << "";
    QTest::newRow("information, an opponent's")
        << QList<Holding>{{6, 2, 1, false}} << 1 << 6 << 0 << " I N F O R M Á C I Ó !";
    // Both notices would apply here; the mortgage wins over the information text.
    QTest::newRow("information, an opponent's mortgaged")
        << QList<Holding>{{6, 2, 0, true}} << 1 << 6 << 0 << " ZÁLOGBAN VAN !";
}

void TestPropertyCards::streetRent() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, field);
    QFETCH(int, infoField);
    QFETCH(int, paid);
    QFETCH(QString, line);
    for (const Holding& h : holdings)
        own(h.field, h.owner, h.houses, h.mortgaged);
    board().game().showOwnerMarks();
    // The card must show this street: the one asked about, or else the one landed on.
    const int shown = infoField < 0 ? field : infoField;
    const auto atCard = [&](frm_Telek& card) {
        QCOMPARE(card.shownStreet(), shown);
        QCOMPARE(card.lb_fizetendo->text(), line);
        // The rent is already taken when the card is seen: after a rent of 30 it shows 14970, not
        // 15000.
        QCOMPARE(card.lb_Vagyon->text(), FormatCash(15000 - paid));
        // The row for the street's houses is highlighted, whatever is paid.
        const int houses = record(shown).Houses;
        // Rows 0 to 4 stand for that many houses and row 5 for the hotel. Comparing the two
        // conditions for every row proves that the right row is highlighted and that no other is.
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(background(card.lb_berlet[k]) == QColor(0xC0FFFF), k == houses);
            QCOMPARE(card.lb_berlet[k]->text(), FormatCash(record(shown).Rent[k]));
        }
        QCOMPARE(textColor(card.lb_berlet[houses]), QColor(Qt::black));
    };
    // Read after the holdings are set up, so that only a write during the landing or the click can
    // make the two copies differ.
    const QByteArray tableBefore = BoardFixture::fileBytes();
    if (infoField < 0)
        land<frm_Telek>(1, field, atCard);
    else
        inform(infoField, atCard);
    QCOMPARE(state().players[1].cash, 15000 - paid);
    // The owner is Béla in some rows and Cili in another, so their cash is added up: together they
    // must gain exactly what Anna lost.
    QCOMPARE(state().players[2].cash + state().players[3].cash, 30000 + paid);
    QCOMPARE(BoardFixture::fileBytes(), tableBefore); // rent writes nothing
}

// The payment line trims both names and puts them in capitals, accented letters too ("  ödön "
// becomes "ÖDÖN"), while the player's own label is only trimmed. The single railway gives the 250.
void TestPropertyCards::paymentLineText() {
    state().players[1].name = QStringLiteral("  ödön ");
    state().players[2].name = QStringLiteral("Béla");
    own(5, 2);
    land<frm_vasut>(1, 5, [](frm_vasut& card) {
        QCOMPARE(card.lb_fizetendo->text(), QString("ÖDÖN fizet   250,-Ft-ot BÉLA tulajdonosnak"));
        QCOMPARE(card.lb_PlayerNeve->text(), QString("ödön"));
    });
}

// Buying needs more cash than the price, not just as much, so each kind of card is tried on both
// sides of that limit.
void TestPropertyCards::buying_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("cashOverPrice");
    QTest::newRow("street, cash equal to the price") << 3 << 0;
    QTest::newRow("street, one forint more") << 3 << 1;
    QTest::newRow("railway, cash equal to the price") << 15 << 0;
    QTest::newRow("railway, one forint more") << 15 << 1;
    QTest::newRow("utility, cash equal to the price") << 28 << 0;
    QTest::newRow("utility, one forint more") << 28 << 1;
}

void TestPropertyCards::buying() {
    QFETCH(int, field);
    QFETCH(int, cashOverPrice);
    const int price = record(field).Value;
    state().players[2].cash = price + cashOverPrice;
    const auto atCard = [&](CardWindow& card) {
        QCOMPARE(card.cmd_Megvesz->isEnabled(), cashOverPrice > 0);
        QCOMPARE(card.lb_Tulajdonos->text(), QString("ELADÓ"));
        // Greyed, it says why on hover.
        const QString why = card.cmd_Megvesz->toolTip();
        // Cash equals the price in this case, so one argument fills both %1 places. The amount is
        // trimmed because FormatCash pads it in front.
        if (!cashOverPrice) {
            QCOMPARE(why, QString("Nincs elég pénzed: az ára %1, a vagyonod %1.")
                              .arg(FormatCash(price).trimmed()));
            // This leaves only the callback. The owner is still checked after the landing, and
            // must then be 0.
            return;
        }
        QVERIFY(why.isEmpty());
        card.cmd_Megvesz->click();
        QCOMPARE(record(field).Owner, 2);
        QCOMPARE(board().lb_Birtokos[field]->text(), QString("2"));
        // The player came with the price and one forint more, so exactly 1 is left, on the card's
        // label too, which has to refresh while the card is open.
        QCOMPARE(state().players[2].cash, cashOverPrice);
        QCOMPARE(card.lb_Vagyon->text(), FormatCash(cashOverPrice));
        QCOMPARE(card.lb_Tulajdonos->text(), QString("Béla"));
        QVERIFY(!card.cmd_Megvesz->isEnabled());
    };
    landOnCard(2, field, atCard);
    QCOMPARE(record(field).Owner, cashOverPrice ? 2 : 0);
}

void TestPropertyCards::refusedBuyTellsWhy_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("street") << 3;
    QTest::newRow("railway") << 15;
    QTest::newRow("utility") << 28;
}

void TestPropertyCards::refusedBuyTellsWhy() {
    // The buy button was offered at the opening; the cash went below the
    // price while the card stood open (a redemption from its "&Zálog").
    QFETCH(int, field);
    const int price = record(field).Value;
    state().players[2].cash = price + 1;
    const auto atCard = [&](CardWindow& card) {
        QVERIFY(card.cmd_Megvesz->isEnabled());
        // The cash changes without the card being told, so the button stays enabled and the press
        // itself has to check the cash again.
        state().players[2].cash = price - 1;
        // Counting the messages proves that this click showed exactly one; lastMessage() alone
        // could still be an earlier one.
        const auto shown = f->platform.messages.size();
        card.cmd_Megvesz->click();
        QCOMPARE(f->platform.messages.size(), shown + 1);
        QCOMPARE(f->platform.lastMessage().title, QString("Hiba!"));
        QCOMPARE(f->platform.lastMessage().text, QString("Nincs hozzá elég pénz."));
        QCOMPARE(f->platform.lastMessage().icon, Icon::Exclamation);
        QCOMPARE(card.lb_Tulajdonos->text(), QString("ELADÓ"));
        QVERIFY(!card.cmd_Megvesz->isEnabled());
    };
    landOnCard(2, field, atCard);
    QCOMPARE(record(field).Owner, 0);
    QCOMPARE(state().players[2].cash, price - 1);
}

void TestPropertyCards::informationMode() {
    // Fields 11, 13 and 14 form a complete group, and player 1 has plenty of cash. On a landing he
    // could build here, so the greyed buttons below are due to the information mode alone.
    own(13, 1);
    own(11, 1);
    own(14, 1);
    board().game().showOwnerMarks();
    const QByteArray before = BoardFixture::fileBytes();
    inform(13, [&](frm_Telek& card) {
        QVERIFY(card.informationMode());
        QCOMPARE(card.lb_TelekNeve->text(), QString("Színház tér"));
        QCOMPARE(card.lb_fizetendo->text(), QString(" I N F O R M Á C I Ó !"));
        for (QPushButton* b : card.cmd_Telek)
            QVERIFY(!b->isEnabled());
        QVERIFY(!card.cmd_Zalog->isEnabled());
        // These keys are the shortcuts of the three building buttons; a greyed button must not
        // react to them either.
        for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
            QTest::keyClick(&card, key);
        card.cmd_Telek_Click(0); // even a press that got through builds nothing
        QCOMPARE(BoardFixture::fileBytes(), before);
        QCOMPARE(state().players[1].cash, 15000);
    });
    // An unowned street with cash enough: buying is offered, and refused.
    inform(16, [&](frm_Telek& card) {
        QVERIFY(card.cmd_Megvesz->isEnabled());
        card.cmd_Megvesz->click();
        const auto& m = f->platform.lastMessage();
        QCOMPARE(m.title, QString(" INFORMÁCIÓ !"));
        QCOMPARE(m.text, QString("Információ kérés esetén a telek\nnem vásárolható meg.\n\n"
                                 "Majd ha belépsz a mezőbe és lesz elég pénzed\n"
                                 "és még eladó lesz és még..., akkor meg veheted."));
        QCOMPARE(m.buttons, Buttons::Ok);
        QCOMPARE(m.icon, Icon::Stop);
        QVERIFY(!card.cmd_Megvesz->isEnabled());
        card.cmd_Vissza->click();
    });
    // Compared once more after both cards are closed, so neither the building attempts nor the
    // refused purchase may have reached the table file.
    QCOMPARE(BoardFixture::fileBytes(), before);
    QCOMPARE(state().players[1].cash, 15000);
    QVERIFY(board().lb_Birtokos[16]->text().isEmpty());
}

void TestPropertyCards::groupOfTwo() {
    own(37, 1);
    own(39, 1);
    const QByteArray before = BoardFixture::fileBytes();
    land<frm_Telek>(1, 37, [&](frm_Telek& card) {
        QCOMPARE(card.cmd_Telek[0]->text(), QString("&1   Vörösmarty tér"));
        QCOMPARE(card.cmd_Telek[1]->text(), QString("&2   Dunakorzó"));
        QVERIFY(!card.cmd_Telek[2]->isVisibleTo(&card));
        QVERIFY(!card.lb_szomszed[2]->isVisibleTo(&card));
        // A group of two leaves 0 in the third place. The extra parentheses keep the commas
        // between the braces from splitting the macro's arguments.
        QCOMPARE(card.groupFields(), (std::array<std::int16_t, 3>{37, 39, 0}));
        QVERIFY(card.groupOwned());
        QVERIFY(card.cmd_Telek[2]->isEnabled()); // enabled, hidden, and it does nothing
        // The group is complete and there is cash enough, so only the missing third street keeps
        // this key from building.
        QTest::keyClick(&card, Qt::Key_3);
    });
    QCOMPARE(BoardFixture::fileBytes(), before);
    QCOMPARE(state().players[1].cash, 15000);
}

void TestPropertyCards::buildingToAHotel() {
    own(37, 1, 5);
    own(39, 1, 4);
    // Opening the card enables the three buttons together, even for a street that already has its
    // hotel. A button is greyed on its own only after a press finds or completes the hotel, as the
    // steps below show.
    land<frm_Telek>(1, 39, [&](frm_Telek& card) {
        QCOMPARE(card.lb_HazDb->text(), QString("4 db. ház"));
        QCOMPARE(card.lb_szomszed[0]->text(), QString("Szálloda"));
        QCOMPARE(card.lb_szomszed[1]->text(), QString("4"));
        for (QPushButton* b : card.cmd_Telek)
            QVERIFY(b->isEnabled());

        QTest::keyClick(&card, Qt::Key_2); // the fifth house on Dunakorzó is the hotel
        QCOMPARE(record(39).Houses, 5);
        // A house here costs 2000, and the hotel costs the same as any other house: 15000 - 2000 =
        // 13000.
        QCOMPARE(state().players[1].cash, 13000);
        QCOMPARE(card.lb_Vagyon->text(), QString(" 13 000,-Ft"));
        QCOMPARE(card.lb_HazDb->text(), QString("Szálloda"));
        QCOMPARE(card.lb_szomszed[1]->text(), QString("Szálloda"));
        QVERIFY(!card.cmd_Telek[1]->isEnabled());
        QVERIFY(card.cmd_Telek[0]->isEnabled());

        // Vörösmarty tér has its hotel already: a press only marks it.
        card.cmd_Telek[0]->click();
        QCOMPARE(record(37).Houses, 5);
        QCOMPARE(state().players[1].cash, 13000);
        QVERIFY(!card.cmd_Telek[0]->isEnabled());
        QCOMPARE(card.lb_HazDb->text(), QString("Szálloda"));
    });
}

// Building is allowed with cash equal to the price, unlike buying, which needs more. One price in
// hand leaves 0 after the house and greys the buttons; two prices leave exactly one, which is
// still enough.
void TestPropertyCards::buildingWithExactCash_data() {
    QTest::addColumn<int>("cashInPrices"); // cash before building, in house prices
    QTest::addColumn<bool>("enabledAfter");
    QTest::newRow("cash equal to the house price: builds once") << 1 << false;
    QTest::newRow("twice the house price: equal after, still enabled") << 2 << true;
}

void TestPropertyCards::buildingWithExactCash() {
    QFETCH(int, cashInPrices);
    QFETCH(bool, enabledAfter);
    for (int fieldNo : {6, 8, 9})
        own(fieldNo, 1);
    const int price = record(8).HousePrice;
    state().players[1].cash = cashInPrices * price;
    land<frm_Telek>(1, 8, [&](frm_Telek& card) {
        QVERIFY(card.cmd_Telek[1]->isEnabled());
        // The buttons follow the order of the group, 6, 8, 9, so index 0 builds on field 6 while
        // the card shows field 8. The neighbour's count must change and the shown street's own
        // count must not.
        card.cmd_Telek[0]->click(); // a house on Nagykőrösi út, not the shown street
        QCOMPARE(record(6).Houses, 1);
        QCOMPARE(card.lb_szomszed[0]->text(), QString("1"));
        QCOMPARE(card.lb_HazDb->text(), QString("0 db. ház"));
        QCOMPARE(state().players[1].cash, (cashInPrices - 1) * price);
        for (QPushButton* b : card.cmd_Telek)
            QCOMPARE(b->isEnabled(), enabledAfter);
    });
}

void TestPropertyCards::buildingNotAllowed_data() {
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("cash");
    QTest::newRow("a street of the group is an opponent's")
        << QList<Holding>{{16, 1, 0, false}, {18, 1, 0, false}, {19, 2, 0, false}} << 15000;
    QTest::newRow("a street of the group is nobody's")
        << QList<Holding>{{16, 1, 0, false}, {18, 1, 0, false}} << 15000;
    // The whole group is his in this row, so the cash is the only thing that stops him. In the
    // other two rows he has cash enough and the group is what is missing.
    QTest::newRow("cash below the house price")
        << QList<Holding>{{16, 1, 0, false}, {18, 1, 0, false}, {19, 1, 0, false}} << 999;
}

void TestPropertyCards::buildingNotAllowed() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, cash);
    for (const Holding& h : holdings)
        own(h.field, h.owner, h.houses, h.mortgaged);
    state().players[1].cash = cash;
    land<frm_Telek>(1, 16, [&](frm_Telek& card) {
        for (QPushButton* b : card.cmd_Telek)
            QVERIFY(!b->isEnabled());
        // Coming back from that window makes the card decide about its buttons anew, so the same
        // conditions have to hold on that path as at the opening.
        card.cmd_Zalog->click(); // nor after the mortgage window
        for (QPushButton* b : card.cmd_Telek)
            QVERIFY(!b->isEnabled());
    });
}

void TestPropertyCards::mortgageButtonRechecks() {
    own(21, 1, 5);
    own(23, 1);
    own(24, 1);
    own(5, 1);
    board().game().showOwnerMarks();
    state().players[1].cash = 1000; // a house costs 1500 here
    // The mortgage window raises money with a mortgage, or spends it on a
    // redemption, as each opening's script does.
    QList<std::function<void(frm_Zalog&)>> inTheMortgageWindow;
    f->platform.scripts["frm_Zalog"] = [&](QDialog& d) {
        if (!inTheMortgageWindow.isEmpty())
            inTheMortgageWindow.takeFirst()(static_cast<frm_Zalog&>(d));
    };
    const auto mortgage = [](int fieldNo) {
        // The field number is captured by value because the returned script runs long after this
        // call has ended. The rows of the list count from 1, and their first column holds the
        // field number.
        return [fieldNo](frm_Zalog& w) {
            for (int row = 1; row <= w.ListView1->rows(); ++row)
                if (w.ListView1->row(row).value(0) == QString::number(fieldNo))
                    w.ListView1->clickRow(row);
            w.cmd_Zalogba->click();
        };
    };
    land<frm_Telek>(1, 23, [&](frm_Telek& card) {
        QVERIFY(card.cmd_Zalog->isEnabled());
        for (QPushButton* b : card.cmd_Telek)
            QVERIFY(!b->isEnabled());

        // The mortgage window raised money: building opens again, the
        // hotel's button too, and the board shows the cash as it is now.
        inTheMortgageWindow << mortgage(5);
        card.cmd_Zalog->click();
        // The mortgage on the railway brought in 1000: 1000 + 1000 = 2000, which covers a house at
        // 1500.
        QCOMPARE(state().players[1].cash, 2000);
        for (QPushButton* b : card.cmd_Telek)
            QVERIFY(b->isEnabled());
        QCOMPARE(card.lb_Vagyon->text(), QString(" 2 000,-Ft"));
        QCOMPARE(board().lb_Vagyon->text(), QString(" 2 000,-Ft"));
        QCOMPARE(board().lb_vagyon[1][1]->text(), QString(" 2 000,-Ft"));
        // Field 21 already has its hotel, so this press costs nothing and only greys its button,
        // which the next opening of the mortgage window has to undo.
        card.cmd_Telek[0]->click();
        QCOMPARE(card.lb_szomszed[0]->text(), QString("Szálloda"));
        QVERIFY(!card.cmd_Telek[0]->isEnabled());
        // Nothing is queued for this opening. The cash stays the same, and the return alone
        // enables the hotel's button again.
        card.cmd_Zalog->click();
        QVERIFY(card.cmd_Telek[0]->isEnabled());

        // A redemption took the cash below the house price.
        inTheMortgageWindow << [](frm_Zalog& w) {
            w.op_Zalogbol->click();
            // The only mortgaged property is the railway from the step above, so it stands in the
            // first row.
            w.ListView2->clickRow(1);
            w.cmd_Kivalt->click();
        };
        card.cmd_Zalog->click();
        // Redeeming costs 1100, more than the 1000 the mortgage gave: 2000 - 1100 = 900, which is
        // below the price of a house.
        QCOMPARE(state().players[1].cash, 900);
        for (QPushButton* b : card.cmd_Telek)
            QVERIFY(!b->isEnabled());
    });
}

void TestPropertyCards::railwayRent_data() {
    // The rent doubles with each railway the owner holds: 250, 500, 1000, 2000. A mortgaged one
    // still counts towards the number; only a mortgage on the railway landed on cancels the
    // payment.
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("paid");
    QTest::addColumn<QString>("line");
    QTest::newRow("one railway") << QList<Holding>{{15, 2, 0, false}} << 250
                                 << "ANNA fizet   250,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("two, one of them mortgaged")
        << QList<Holding>{{15, 2, 0, false}, {35, 2, 0, true}} << 500
        << "ANNA fizet   500,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("three") << QList<Holding>{{5, 3, 0, false}, {15, 3, 0, false}, {25, 3, 0, false}}
                           << 1000 << "ANNA fizet  1 000,-Ft-ot CILI tulajdonosnak";
    QTest::newRow("all four") << QList<Holding>{{5, 2, 0, false},
                                                {15, 2, 0, false},
                                                {25, 2, 0, false},
                                                {35, 2, 0, false}}
                              << 2000 << "ANNA fizet  2 000,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("the one landed on is mortgaged")
        << QList<Holding>{{15, 2, 0, true}, {5, 2, 0, false}} << 0 << " ZÁLOGBAN VAN !";
    QTest::newRow("own railway") << QList<Holding>{{15, 1, 0, false}} << 0 << "";
    // Béla's railway at field 5 must not matter here, because the one landed on, field 15, is
    // still for sale.
    QTest::newRow("nobody's") << QList<Holding>{{5, 2, 0, false}} << 0 << "";
}

void TestPropertyCards::railwayRent() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, paid);
    QFETCH(QString, line);
    for (const Holding& h : holdings)
        own(h.field, h.owner, h.houses, h.mortgaged);
    land<frm_vasut>(1, 15, [&](frm_vasut& card) {
        QCOMPARE(card.lb_TelekNeve->text(), QString("Nyugati Pu."));
        QCOMPARE(card.lb_fizetendo->text(), line);
        // The labels and the field numbers below run in parallel, so a change of order in one
        // needs the same change in the other.
        const QLabel* const list[] = {card.lb_DeliPu, card.lb_NyugatiPu, card.lb_EszakiPu,
                                      card.lb_KeletiPu};
        const int fields[] = {5, 15, 25, 35};
        for (int i = 0; i < 4; ++i) {
            const int owner = record(fields[i]).Owner;
            QCOMPARE(list[i]->text(), owner ? state().players[owner].name : QString("ELADÓ"));
            QCOMPARE(textColor(list[i]), QColor(0x00FF00));
        }
    });
    QCOMPARE(state().players[1].cash, 15000 - paid);
    QCOMPARE(state().players[2].cash + state().players[3].cash, 30000 + paid);
}

void TestPropertyCards::railwayPurchaseList() {
    own(5, 2);
    board().game().showOwnerMarks();
    // The list of owners has to follow a purchase while the card is open: the bought railway
    // changes from "ELADÓ" to the buyer's name, and Béla's row stays as it was.
    land<frm_vasut>(3, 25, [&](frm_vasut& card) {
        QCOMPARE(card.lb_EszakiPu->text(), QString("ELADÓ"));
        card.cmd_Megvesz->click();
        QCOMPARE(card.lb_EszakiPu->text(), QString("Cili"));
        QCOMPARE(card.lb_DeliPu->text(), QString("Béla"));
        QCOMPARE(card.lb_fizetendo->text(), QString());
    });
    QCOMPARE(board().lb_Birtokos[25]->text(), QString("3"));
    QCOMPARE(textColor(board().lb_Birtokos[25]), QColor(0xFFFF00));
}

void TestPropertyCards::utilityRent_data() {
    // The throw is 6 + 5 = 11. One utility asks 100 times that, 1100, and an owner of both asks
    // 200 times, 2200, even if the other one is mortgaged.
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("paid");
    QTest::addColumn<QString>("line");
    QTest::newRow("one utility") << QList<Holding>{{12, 2, 0, false}} << 12 << 1100
                                 << "ANNA fizet  1 100,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("both") << QList<Holding>{{12, 2, 0, false}, {28, 2, 0, false}} << 28 << 2200
                          << "ANNA fizet  2 200,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("both, the other mortgaged")
        << QList<Holding>{{12, 2, 0, true}, {28, 2, 0, false}} << 28 << 2200
        << "ANNA fizet  2 200,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("mortgaged") << QList<Holding>{{12, 2, 0, true}, {28, 2, 0, false}} << 12 << 0
                               << " ZÁLOGBAN VAN !";
    QTest::newRow("own utility") << QList<Holding>{{12, 1, 0, false}} << 12 << 0 << "";
}

void TestPropertyCards::utilityRent() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, field);
    QFETCH(int, paid);
    QFETCH(QString, line);
    for (const Holding& h : holdings)
        own(h.field, h.owner, h.houses, h.mortgaged);
    land<frm_elektro>(
        1, field,
        [&](frm_elektro& card) {
            QCOMPARE(card.lb_fizetendo->text(), line);
            QCOMPARE(card.lb_berlet[0]->text(), QString("A dobott érték 100 szorosa"));
            // On this card these two labels, named like those of the railway card, show the owners
            // of the utilities on fields 12 and 28.
            for (auto [label, fieldNo] :
                 {std::pair{card.lb_DeliPu, 12}, std::pair{card.lb_NyugatiPu, 28}}) {
                const int owner = record(fieldNo).Owner;
                QCOMPARE(label->text(), owner ? state().players[owner].name : QString("ELADÓ"));
            }
        },
        6, 5);
    QCOMPARE(state().players[1].cash, 15000 - paid);
    // In every row that pays, the owner is Béla, so his cash alone shows where the money went.
    QCOMPARE(state().players[2].cash, 15000 + paid);
}

void TestPropertyCards::utilityAnimations() {
    land<frm_elektro>(1, 12, [](frm_elektro& card) {
        QVERIFY(card.Image1->loadedPath().endsWith("Elektro.jpg"));
        QVERIFY(card.Image2->isVisibleTo(&card) && !card.Image3->isVisibleTo(&card));
        QVERIFY(card.Timer3.isActive() && !card.Timer4.isActive());
        QCOMPARE(card.Timer3.interval(), 50);
        QFile::remove("izzo2.jpg"); // a picture that cannot be loaded is skipped
        QStringList shown;
        // The handler is called directly, so the test need not wait for the 50 ms ticks. The
        // second tick finds izzo2.jpg gone and leaves izzo1.jpg in place, but the count goes on:
        // the third tick shows izzo3.jpg and the fourth starts again at izzo0.jpg.
        for (int tick = 0; tick < 5; ++tick) {
            card.Timer3_Timer();
            shown << card.Image2->loadedPath();
            QVERIFY(card.Timer3.isActive());
        }
        QCOMPARE(shown,
                 (QStringList{"izzo1.jpg", "izzo1.jpg", "izzo3.jpg", "izzo0.jpg", "izzo1.jpg"}));
    });
    land<frm_elektro>(1, 28, [](frm_elektro& card) {
        QVERIFY(card.Image1->loadedPath().endsWith("vizmü.jpg"));
        QVERIFY(!card.Image2->isVisibleTo(&card) && card.Image3->isVisibleTo(&card));
        QVERIFY(!card.Timer3.isActive() && card.Timer4.isActive());
        QCOMPARE(card.Timer4.interval(), 200);
        QStringList shown;
        for (int tick = 0; tick < 4; ++tick) {
            card.Timer4_Timer();
            shown << card.Image3->loadedPath();
        }
        // Three pictures take turns here. The first tick shows number 1, and after number 2 the
        // count returns to 0.
        QCOMPARE(shown, (QStringList{"csepp1.jpg", "csepp2.jpg", "csepp0.jpg", "csepp1.jpg"}));
    });
}

void TestPropertyCards::paymentLineBlinks() {
    land<frm_Telek>(1, 1, [](frm_Telek& card) {
        // Both timers run at the opening, and from the first tick on they take turns: Timer1 turns
        // the text black and hands over to Timer2, which turns it yellow and hands back.
        QVERIFY(card.Timer1.isActive() && card.Timer2.isActive());
        QCOMPARE(card.Timer1.interval(), 500);
        card.Timer1_Timer();
        QCOMPARE(textColor(card.lb_fizetendo), QColor(Qt::black));
        QVERIFY(!card.Timer1.isActive() && card.Timer2.isActive());
        card.Timer2_Timer();
        QCOMPARE(textColor(card.lb_fizetendo), QColor(0xFFFF00));
        QVERIFY(card.Timer1.isActive() && !card.Timer2.isActive());
    });
}

void TestPropertyCards::cardColours() {
    // A yellow-text group: yellow on the field's colour, the highlighted row
    // black on light cyan.
    land<frm_Telek>(1, 21, [](frm_Telek& card) {
        QCOMPARE(card.palette().color(QPalette::Window), QColor(0xC00000));
        for (QLabel* l : {card.lb_TelekNeve, card.lb_Tulajdonos, card.lb_fizetendo, card.Label1[13],
                          card.lb_szomszed[2], card.lb_berlet[5]})
            QCOMPARE(textColor(l), QColor(0xFFFF00));
        QCOMPARE(background(card.Label1[4]), QColor(0xC00000));
        // The street has no houses, so row 0 is the highlighted one and is left out of the yellow
        // labels above, while row 5 is among them.
        QCOMPARE(textColor(card.lb_berlet[0]), QColor(Qt::black));
    });
    // A black-text group, on whatever colour its field has on the board now.
    board().setFieldColor(11, QColor(0xFFFFFF));
    land<frm_Telek>(1, 11, [](frm_Telek& card) {
        QCOMPARE(card.palette().color(QPalette::Window), QColor(0xFFFFFF));
        QCOMPARE(textColor(card.lb_TelekNeve), QColor(Qt::black));
        QCOMPARE(textColor(card.Label1[12]), QColor(Qt::black));
    });
}

void TestPropertyCards::throughTheSeam() {
    // Opened modally through the seam, scripted as a player would use it.
    land<frm_Telek>(2, 26, [](frm_Telek& card) {
        QVERIFY(card.isVisible());
        card.cmd_Megvesz->click();
        card.cmd_Vissza->click();
        QVERIFY(!card.isVisible());
    });
    // The whole list is compared, so this also proves that the landing opened just one modal
    // window.
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_Telek"});
    QCOMPARE(record(26).Owner, 2);
    QCOMPARE(state().players[2].cash, 15000 - 2600);

    // An unscripted card is closed as its close box would close it.
    f->platform.scripts.remove("frm_Telek");
    // Index 26 is field 27, so this opens the neighbouring street's card for information. The
    // second entry in modalsRun shows that the window did run and came back without a script.
    board().telek_mezo_Click(26);
    QCOMPARE(f->platform.modalsRun, (QStringList{"frm_Telek", "frm_Telek"}));
}

// Creates the application object that the widgets need and runs the test slots. The class is
// declared in a .cpp file, so the moc file has to be included after it for Q_OBJECT to link.
QTEST_MAIN(TestPropertyCards)
#include "tst_property_cards.moc"
