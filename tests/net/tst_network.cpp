// Network play through the windows: the join dialog, the names dialog of a
// hosted game and its waiting window, and a game played by a person at the
// host's board and one at a joined board in the same process, over the
// loopback interface.

#include "engine/turn_rules.h"
#include "fixture.h"
#include "net/host.h"
#include "net/joiner.h"
#include "net/snapshot.h"
#include "program/joined_game.h"
#include "table_kit.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/board/play_name.h"
#include "windows/cards/card_window.h"
#include "windows/cards/frm_telek.h"
#include "windows/network/host_lobby.h"
#include "windows/network/join_dialog.h"
#include "windows/network/network_hosting.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebSocket>
#include <cmath>
#include <memory>
#include <optional>

using namespace zv;

namespace {

std::uint64_t digestOf(const Game& game) {
    return net::stateDigest(net::snapshotOf(game));
}

} // namespace

class TestNetwork : public QObject {
    Q_OBJECT
private slots:
    void joinDialog_data();
    void joinDialog();
    void hostedGameWaitsForItsSeats();
    void aGameAcrossTwoBoards();
    void aComputersTermsOnTheJoinersScreen();
    void strangerSentAway();
    void silentSeatToTheComputer_data();
    void silentSeatToTheComputer();
    void networkNamesKeptApart();
    void accessKeysTheirOwn();
    void windowsGrowWithTheirOwnBoard();
    void joinedGameEndsUnderAnyWindow_data();
    void joinedGameEndsUnderAnyWindow();
    void hostQuitsUnderAnyQuestion_data();
    void hostQuitsUnderAnyQuestion();
    void noOtherGameUnderAQuestion();
    void handedOverUnderAQuestion();

private:
    // Opens "Játék indítása hálózaton…" and the names dialog for `names`
    // (an empty name: a network seat; "*Cili": a computer), then
    // "Rendben": the waiting window.
    HostLobby& host(BoardFixture& f, const QStringList& names);
};

void TestNetwork::joinDialog_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("taken"); // the address as it is tried
    QTest::newRow("all typed") << " 192.168.1.5 "
                               << "AEFHJK234"
                               << " Béla " << true << "192.168.1.5";
    QTest::newRow("a name of the network") << "jatek.example"
                                           << "aef hjk 234"
                                           << "Cili" << true << "jatek.example";
    QTest::newRow("IPv6 in brackets") << "[fe80::1%eth0]"
                                      << "AEF-HJK-234"
                                      << "Dani" << true << "fe80::1%eth0";
    QTest::newRow("no address") << ""
                                << "AEFHJK234"
                                << "Béla" << false << "";
    QTest::newRow("a command in the address") << "host; rm -rf ~"
                                              << "AEFHJK234"
                                              << "Béla" << false << "";
    QTest::newRow("a short code") << "10.0.0.2"
                                  << "AEFHJK23"
                                  << "Béla" << false << "";
    QTest::newRow("an old code of digits") << "10.0.0.2"
                                           << "123456"
                                           << "Béla" << false << "";
    QTest::newRow("no name") << "10.0.0.2"
                             << "AEFHJK234"
                             << "   " << false << "";
    QTest::newRow("an unseen character in the name")
        << "10.0.0.2"
        << "AEFHJK234" << QString::fromUtf8("Lali\u200B") << false << "";
}

void TestNetwork::joinDialog() {
    QFETCH(QString, address);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, ready);
    QFETCH(QString, taken);
    JoinDialog dialog(nullptr, 47300);
    QCOMPARE(dialog.tx_Port->value(), 47300);
    dialog.tx_Cim->setText(address);
    QTest::keyClicks(dialog.tx_Kod, code);
    dialog.tx_Nev->setText(name);
    QCOMPARE(dialog.cmd_Csatlakozas->isEnabled(), ready);
    QCOMPARE(dialog.lb_Hiba->text().isEmpty(), ready);
    dialog.cmd_Csatlakozas->click();
    QCOMPARE(dialog.request() != nullptr, ready);
    if (!ready) return;
    QCOMPARE(dialog.request()->address, taken);
    QCOMPARE(dialog.request()->code, QStringLiteral("AEFHJK234")); // as the host has it
    QCOMPARE(dialog.request()->name, name.trimmed());
    QCOMPARE(dialog.request()->port, quint16(47300));
}

HostLobby& TestNetwork::host(BoardFixture& f, const QStringList& names) {
    f.board->networkPort = 0;
    f.platform.answers.enqueue(Answer::Yes); // "Biztos hogy új játékot akarsz kezdeni?"
    f.board->mnu_HalozatiJatek_Click();
    PlayName& dialog = *f.board->playName();
    [&] {
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.networkGame());
        QVERIFY(dialog.JatekosSzam->isVisible());
        QVERIFY(!dialog.Label3->isVisible());
    }();
    dialog.JatekosSzam->setCurrentIndex(int(names.size()) - 2);
    emit dialog.JatekosSzam->activated(int(names.size()) - 2);
    for (int k = 0; k < int(names.size()); ++k) {
        if (names[k].isEmpty()) {
            dialog.Halozati[k]->setChecked(true);
        } else if (names[k].startsWith(QLatin1Char('*'))) { // a computer
            dialog.Text1[k]->setText(names[k].mid(1));
            dialog.Gep[k]->click();
        } else if (names[k].startsWith(QLatin1Char('~'))) { // a computer "Kezdő"
            dialog.Text1[k]->setText(names[k].mid(1));
            dialog.Gep[k]->click();
            dialog.Erosseg[k]->setCurrentIndex(dialog.Erosseg[k]->findData(int(SeatBeginner)));
        } else {
            dialog.Text1[k]->setText(names[k]);
        }
    }
    dialog.Command1->click();
    return *f.board->hosting()->lobby();
}

void TestNetwork::hostedGameWaitsForItsSeats() {
    BoardFixture f;
    HostLobby& lobby = host(f, {"Anna", "", "Cili"});
    QCOMPARE(f.state.playerCount, 3);
    QVERIFY(lobby.isVisible());
    QCOMPARE(lobby.lb_Kod->accessibleName().size(), 16); // "Kód: " and three groups of three
    // The invitation on the clipboard holds what the join dialog asks for.
    lobby.cmd_Meghivo->click();
    const QString invitation = QGuiApplication::clipboard()->text();
    QVERIFY(invitation.contains(lobby.lb_Kod->accessibleName()));
    QVERIFY(invitation.contains(QStringLiteral("Port: %1\n").arg(lobby.tx_Port->value())));
    QVERIFY(invitation.contains(QStringLiteral("127.0.0.1")));
    QVERIFY(lobby.lb_Hely[0]->text().endsWith("Anna (ezen a gépen)"));
    QCOMPARE(lobby.lb_Hely[1]->text(), QString("2. játékos: várakozás egy hálózati játékosra…"));
    QVERIFY(!lobby.lb_Hely[3]->isVisibleTo(&lobby));
    QVERIFY(!lobby.cmd_Inditas->isEnabled());
    QVERIFY(lobby.cmd_InditasMost->isEnabled());
    QCOMPARE(f.state.phase, Phase::None); // nothing begun while it waits

    // Started early: the seat nobody took is the computer's.
    lobby.cmd_InditasMost->click();
    QCOMPARE(f.state.phase, Phase::Playing);
    QCOMPARE(f.state.players[2].name, QString("Gép 2"));
    QCOMPARE(f.state.players[2].seat, SeatAdvanced);
    QCOMPARE(f.state.players[3].seat, SeatPerson);
    QVERIFY(!lobby.isVisible());
}

void TestNetwork::aGameAcrossTwoBoards() {
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby = host(f, {"Anna", ""});
    net::Host& hosted = f.board->hosting()->host();

    JoinRequest request{QStringLiteral("127.0.0.1"), hosted.port(), hosted.code(),
                        QStringLiteral("Béla"), false};
    JoinedGame joined(f.platform, request);
    QSignalSpy welcomed(&joined.joiner(), &net::Joiner::welcomed);
    QSignalSpy failed(&joined.joiner(), &net::Joiner::failed);
    QSignalSpy refused(&joined.joiner(), &net::Joiner::refused);
    QTRY_COMPARE(welcomed.size() + failed.size() + refused.size(), 1);
    if (!failed.isEmpty() || !refused.isEmpty())
        QFAIL(qPrintable((failed.isEmpty() ? refused : failed)[0][0].toString()));
    QCOMPARE(welcomed[0][0].toInt(), 2);
    QTRY_COMPARE(lobby.lb_Hely[1]->text(), QString("2. játékos: Béla csatlakozott (127.0.0.1)"));
    QVERIFY(lobby.cmd_Inditas->isEnabled());
    lobby.cmd_Inditas->click();
    QCOMPARE(f.state.players[2].name, QString("Béla"));
    QCOMPARE(f.state.players[2].seat, SeatNetwork);
    Tabla& theirs = joined.board();
    QTRY_COMPARE(joined.game().state().phase, Phase::Playing);
    QTRY_COMPARE(digestOf(joined.game()), digestOf(f.assembly->game()));

    // The tokens stand on both boards alike.
    const auto tokensAlike = [&] {
        for (int k = 1; k <= 2; ++k) {
            QVERIFY(theirs.Player[k]->isVisibleTo(&theirs));
            QCOMPARE(theirs.Player[k]->isVisibleTo(&theirs),
                     f.board->Player[k]->isVisibleTo(f.board));
            QCOMPARE(theirs.Player[k]->geometry(), f.board->Player[k]->geometry());
        }
    };
    tokensAlike();

    // What each decided at his own screen the other's board shows for a
    // moment, as a computer's decision: the card with what was done.
    QStringList shownThere, shownHere;
    f.platform.watchShown = [&](QDialog& window) {
        if (auto* card = dynamic_cast<CardWindow*>(&window))
            (window.parentWidget() == &theirs ? shownThere : shownHere) << card->lb_Gep->text();
    };

    // Anna's turn: her roll button here, none there.
    QVERIFY(f.board->Command1->isEnabled());
    QVERIFY(!theirs.Command1->isEnabled());
    // Of her roll his board hears its start and its throw; the faces on
    // the way it draws itself.
    struct Rolls : GameListener {
        int started = 0, faces = 0, thrown = 0;
        void gameEvent(const Game&, const GameEvent& e) override {
            started += std::holds_alternative<ev::RollStarted>(e);
            faces += std::holds_alternative<ev::DiceShown>(e);
            thrown += std::holds_alternative<ev::DiceRolled>(e);
        }
    } here, there;
    f.assembly->game().addListener(&here);
    joined.game().addListener(&there);
    f.roll(1, 2); // onto a street, whose card she closes
    QTRY_COMPARE(digestOf(joined.game()), digestOf(f.assembly->game()));
    tokensAlike();
    QTRY_COMPARE(shownThere, QStringList{QStringLiteral("Anna: nem veszi meg")});
    f.assembly->game().removeListener(&here);
    joined.game().removeListener(&there);
    QCOMPARE(here.faces, DiceTicksPerRoll);
    QCOMPARE(there.started, 1);
    QCOMPARE(there.faces, 0);
    QCOMPARE(there.thrown, 1);
    QCOMPARE(joined.game().state().dice1 + joined.game().state().dice2, 3);
    QVERIFY(shownHere.isEmpty());

    // Béla's turn: his roll button there, none here; his card opens there.
    QTRY_COMPARE(f.state.currentPlayer, 2);
    QTRY_VERIFY(theirs.Command1->isEnabled());
    QVERIFY(!f.board->Command1->isEnabled());
    QVERIFY(!f.board->cmd_advet->isEnabled());
    bool cardOpened = false;
    f.platform.scripts["frm_Telek"] = [&](QDialog& card) {
        cardOpened = true;
        static_cast<frm_Telek&>(card).cmd_Megvesz->click();
    };
    f.queueRoll(2, 4); // to field 6, a street
    theirs.Command1_Click();
    for (int i = 0; i < 200 && f.state.currentPlayer == 2; ++i) {
        f.runDice();
        f.runSteps();
        QTest::qWait(5);
    }
    QVERIFY(cardOpened);
    QTRY_COMPARE(digestOf(joined.game()), digestOf(f.assembly->game()));
    QCOMPARE(f.assembly->game().table().ownerOf(6), std::optional<int>(2));
    QCOMPARE(theirs.lb_Birtokos[6]->text(), f.board->lb_Birtokos[6]->text());
    QCOMPARE(shownHere, QStringList{QStringLiteral("Béla (hálózati játékos): megveszi")});
    QCOMPARE(shownThere.size(), 1); // his own card was his to decide

    // The end of the game, told in Anna's turn: his board shows it too,
    // for him to close.
    QCOMPARE(joined.game().state().currentPlayer, 1);
    bool endShown = false;
    f.platform.scripts["frm_vege"] = [&](QDialog& window) {
        endShown = window.parentWidget() == &theirs;
        window.close();
    };
    joined.game().mirrorEvent(ev::GameOver{1});
    QVERIFY(endShown);

    // Left: the host's game waits for him.
    QSignalSpy lost(&hosted, &net::Host::seatLost);
    f.platform.answers.enqueue(Answer::Yes); // "Kilépsz a hálózati játékból?"
    theirs.mnu_end_Click();
    QTRY_COMPARE(lost.size(), 1);
}

namespace {

// The letters a window's access keys take: its menus', its buttons' and
// its labels' ("&Rendben": r), once for every widget that has one.
QList<QChar> accessKeys(QWidget& window) {
    QStringList texts;
    if (auto* main = qobject_cast<QMainWindow*>(&window))
        for (QAction* menu : main->menuBar()->actions())
            if (menu->isVisible()) texts << menu->text();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) texts << label->text();
    }
    QList<QChar> keys;
    for (const QString& text : texts)
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (text[i + 1] != QLatin1Char('&')) keys << text[i + 1].toLower();
            ++i;
        }
    return keys;
}

} // namespace

// The board's menus and buttons answer their access keys while one of its
// own windows is open, so the names dialog and the waiting window take
// letters of their own, each once.
void TestNetwork::accessKeysTheirOwn() {
    BoardFixture f;
    const QList<QChar> board = accessKeys(*f.board);
    QVERIFY(board.contains(QLatin1Char('h'))); // "&Help"
    const auto own = [&](QWidget& window) {
        const QList<QChar> keys = accessKeys(window);
        QVERIFY(keys.size() >= 3);
        for (const QChar key : keys) {
            QVERIFY2(!board.contains(key),
                     qPrintable(window.objectName() + QLatin1Char(' ') + key));
            QVERIFY2(keys.count(key) == 1,
                     qPrintable(window.objectName() + QLatin1Char(' ') + key));
        }
    };
    HostLobby& lobby = host(f, {"Anna", ""});
    own(*f.board->playName());
    own(lobby);
}

// Somebody the host did not invite takes the free seat: the waiting window
// shows him and where from, and "Elküld" sends him away, told why.
// A sale offered from the joiner's trade window to a computer of the host:
// the host's game asks it and refuses, and the joiner's window tells why in
// the computer's own terms, as the host's window would.
void TestNetwork::aComputersTermsOnTheJoinersScreen() {
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby = host(f, {"Anna", "", "~Cili"});
    net::Host& hosted = f.board->hosting()->host();
    JoinedGame joined(f.platform, {QStringLiteral("127.0.0.1"), hosted.port(), hosted.code(),
                                   QStringLiteral("Béla"), false});
    QSignalSpy welcomed(&joined.joiner(), &net::Joiner::welcomed);
    QTRY_COMPARE(welcomed.size(), 1);
    lobby.cmd_Inditas->click();
    QCOMPARE(f.state.players[3].seat, SeatBeginner);
    QTRY_COMPARE(joined.game().state().phase, Phase::Playing);
    // Béla's street in the host's table; his view has it with the table
    // sent after the next sale there (Anna's street to the bank).
    QVERIFY(own(6, 2, 0, false, f.state.tablePath));
    QVERIFY(own(8, 1, 0, false, f.state.tablePath));
    f.state.currentPlayer = 2; // a player offers a sale in his own turn
    QVERIFY(f.assembly->game().sellToBank(8, 1).done());
    QTRY_COMPARE(joined.game().table().read(6)->Owner, 2);
    QCOMPARE(joined.game().state().currentPlayer, 2);

    frm_AdVet window(joined.board());
    window.Op_PlayerElado[2]->click();
    window.Op_PlayerVevo[3]->click();
    window.ListView1->clickRow(1);
    window.tx_ar->setText(QStringLiteral("500"));
    const auto shown = f.platform.messages.size();
    window.cmd_Eladas->click();
    QCOMPARE(f.platform.messages.size(), shown + 1);
    QCOMPARE(f.platform.lastMessage().text,
             QString("Cili (gép) nem fogadta el az ajánlatot:\n"
                     "a telek és a pénz marad, ahol volt.\n\n"
                     "Kezdő gépként nem vásárol ajánlatból, csak a bankból."));
    QCOMPARE(record(6, f.state.tablePath).Owner, 2);
}

void TestNetwork::strangerSentAway() {
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby = host(f, {"Anna", ""});
    net::Host& hosted = f.board->hosting()->host();
    JoinedGame mallory(f.platform, {QStringLiteral("127.0.0.1"), hosted.port(), hosted.code(),
                                    QStringLiteral("Mallory"), false});
    QSignalSpy refused(&mallory.joiner(), &net::Joiner::refused);
    QTRY_COMPARE(lobby.lb_Hely[1]->text(), QString("2. játékos: Mallory csatlakozott (127.0.0.1)"));
    QVERIFY(lobby.cmd_Elkuld[1]->isVisibleTo(&lobby));
    QVERIFY(!lobby.cmd_Elkuld[0]->isVisibleTo(&lobby));
    QVERIFY(lobby.cmd_Inditas->isEnabled());
    lobby.cmd_Elkuld[1]->click();
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused[0][0].toString(), net::joinRefusalText(net::JoinRefusal::SentAway));
    QTRY_COMPARE(lobby.lb_Hely[1]->text(),
                 QString("2. játékos: várakozás egy hálózati játékosra…"));
    QVERIFY(!lobby.cmd_Elkuld[1]->isVisibleTo(&lobby));
    QVERIFY(!lobby.cmd_Inditas->isEnabled());
    QCOMPARE(f.state.phase, Phase::None);
}

void TestNetwork::silentSeatToTheComputer_data() {
    QTest::addColumn<bool>("pressed"); // "Gép veszi át", or the host's patience out
    QTest::newRow("the host presses") << true;
    QTest::newRow("by itself") << false;
}

// Béla's program answers pings and nothing else: the host's board shows
// him thinking, the clock running, and offers his seat to the computer,
// which takes it at the press or by itself; Béla is told.
void TestNetwork::silentSeatToTheComputer() {
    QFETCH(bool, pressed);
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby = host(f, {"", "Anna"});
    net::Host& hosted = f.board->hosting()->host();
    hosted.setAnswerTimes({200, pressed ? 600000 : 1500, 50});
    QWebSocket bela;
    std::optional<net::JoinRefusal> told;
    connect(&bela, &QWebSocket::binaryMessageReceived, &lobby, [&](const QByteArray& frame) {
        const net::FrameResult read = net::readFrame(frame, net::Sender::Host);
        if (const auto* messages = std::get_if<std::vector<net::Message>>(&read))
            for (const net::Message& m : *messages) {
                if (const auto* ping = std::get_if<net::Ping>(&m))
                    bela.sendTextMessage(
                        QString::fromUtf8(net::encodeMessage(net::Pong{ping->token})));
                if (const auto* refused = std::get_if<net::Refused>(&m)) told = refused->reason;
            }
    });
    bela.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(hosted.port())));
    QTRY_COMPARE(bela.state(), QAbstractSocket::ConnectedState);
    bela.sendTextMessage(QString::fromUtf8(
        net::encodeMessage(net::Hello{net::ProtocolVersion, net::programVersion(), hosted.code(),
                                      QStringLiteral("Béla"), net::Role::Player})));
    QTRY_VERIFY(hosted.seatTaken(1));
    lobby.cmd_Inditas->click();
    QCOMPARE(f.state.currentPlayer, 1);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = f.board->findChild<QMessageBox*>(QStringLiteral("frm_Kapcsolat"))) &&
                box->isVisible());
    QVERIFY2(box->text().startsWith(QStringLiteral("Béla gondolkodik… 0:0")),
             qPrintable(box->text()));
    if (pressed) box->findChild<QPushButton*>(QStringLiteral("cmd_GepVesziAt"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(f.state.players[1].seat, SeatAdvanced, 5000);
    QTRY_VERIFY(told.has_value());
    QCOMPARE(*told, net::JoinRefusal::HandedOver);
    QVERIFY(!box->isVisible());
    QVERIFY(!hosted.seatConnected(1));
}

// Names that read the same are one name in a network game's names dialog,
// and a name typed on a network row keeps the seat for that player alone.
void TestNetwork::networkNamesKeptApart() {
    BoardFixture f;
    f.checkLeftovers = false;
    f.board->networkPort = 0;
    f.platform.answers.enqueue(Answer::Yes); // "Biztos hogy új játékot akarsz kezdeni?"
    f.board->mnu_HalozatiJatek_Click();
    PlayName& dialog = *f.board->playName();
    dialog.JatekosSzam->setCurrentIndex(0);
    emit dialog.JatekosSzam->activated(0);
    dialog.Text1[0]->setText(QStringLiteral("Lali"));
    dialog.Halozati[1]->setChecked(true);
    const std::pair<QString, QString> refusedNames[] = {
        {QStringLiteral(" LALI "), QStringLiteral("A(z) 1. és a(z) 2. játékos neve ugyanúgy "
                                                  "olvasható: adj nekik különböző nevet.")},
        {QString::fromUtf8("L\xD0\xB0li"), QStringLiteral("A(z) 1. és a(z) 2. játékos neve "
                                                          "ugyanúgy olvasható: adj nekik különböző "
                                                          "nevet.")},
        {QString::fromUtf8("B\xC3\xA9la\xE2\x80\x8B"),
         QStringLiteral("A(z) 2. játékos neve láthatatlan karaktert tartalmaz: írd be újra, csak "
                        "látható betűkkel.")},
    };
    for (const auto& [name, why] : refusedNames) {
        dialog.Text1[1]->setText(name);
        dialog.Command1->click();
        QVERIFY(!f.board->hosting());
        QCOMPARE(f.platform.lastMessage().text, why);
    }
    dialog.Text1[1]->setText(QStringLiteral("Béla"));
    dialog.Command1->click();
    QVERIFY(f.board->hosting());
    net::Host& hosted = f.board->hosting()->host();
    JoinedGame stranger(f.platform, {QStringLiteral("127.0.0.1"), hosted.port(), hosted.code(),
                                     QStringLiteral("Mallory"), false});
    QSignalSpy refused(&stranger.joiner(), &net::Joiner::refused);
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused[0][0].toString(), net::joinRefusalText(net::JoinRefusal::GameFull));
    QVERIFY(!hosted.seatTaken(2));
}

// A joiner's program holds two boards, its own hidden and the joined
// game's: a card opened from one grows with that one only.
void TestNetwork::windowsGrowWithTheirOwnBoard() {
    BoardFixture f;
    f.checkLeftovers = false;
    JoinedGame joined(f.platform,
                      JoinRequest{QStringLiteral("127.0.0.1"), 1, QStringLiteral("123456"),
                                  QStringLiteral("Béla"), false});
    Tabla& theirs = joined.board();
    for (Tabla* board : {f.board, &theirs}) {
        board->show();
        board->resize(board->size() * 2);
    }
    QCoreApplication::processEvents();
    PropertyVisit visit;
    visit.field = 6;
    visit.table = f.assembly->game().table().readAll();
    QDialog& card = theirs.propertyCard(visit);
    const QSize built = card.size();
    card.show();
    QCoreApplication::processEvents();
    // The board's scale, as far as the test's small screen holds the card.
    const double scale = card.property("zvScale").toDouble();
    QVERIFY(scale > 1.1);
    QVERIFY(std::abs(card.width() - built.width() * scale) <= 2);
    card.close();
    // With a computer's strip and without, as the card is opened again, it
    // keeps the board's size.
    auto& shown = dynamic_cast<CardWindow&>(theirs.propertyCard(visit));
    shown.showComputerDecision(QStringLiteral("Anna: megveszi"));
    shown.show();
    // (A strip that would carry it past the small screen's edge shows it a
    // little smaller, all of it at one scale.)
    const double shownScale = shown.property("zvScale").toDouble();
    QVERIFY(shownScale > 1.1 && shownScale <= scale);
    QVERIFY(std::abs(shown.width() - built.width() * shownScale) <= 2);
    QVERIFY(shown.height() > built.height() * shownScale);
    shown.close();
    QDialog& again = theirs.propertyCard(visit);
    again.show();
    QVERIFY(std::abs(again.width() - built.width() * scale) <= 2);
    QVERIFY(std::abs(again.height() - built.height() * scale) <= 2);
    again.close();

    // The waiting window grows with the host's board as it shows, and
    // stands over the board's middle at the size it grew to.
    HostLobby& lobby = host(f, {"Anna", ""});
    QVERIFY(lobby.property("zvScale").toDouble() > 1.5);
    const QPoint off = lobby.frameGeometry().center() - f.board->frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2 from the middle").arg(off.x()).arg(off.y())));
}

namespace {

// The ways a joined game ends under its player.
enum class Ending { HostQuits, HostSilent, ConnectionDropped };

// Each window a joiner can have open, and the host's question that opens
// it there ("watched": another player's card, shown for a moment).
const QStringList joinerWindows{
    "frm_Telek", "frm_vasut", "frm_elektro",  "frmTip",      "frm_borton",
    "frm_Zalog", "frm_AdVet", "frm_HandPlay", "frm_Ajanlat", "watched",
};

std::function<void()> questionFor(const QString& window, Game& game, Decisions& seat) {
    const auto visit = [&game, &seat](int field) {
        return [&game, &seat, field] {
            PropertyVisit v;
            v.field = field;
            v.table = game.table().readAll();
            seat.propertyVisit(game, v);
        };
    };
    if (window == "frm_Telek") return visit(6);
    if (window == "frm_vasut") return visit(5);
    if (window == "frm_elektro") return visit(12);
    if (window == "frmTip")
        return [&] {
            seat.cardDrawn(game, DrawnCard{true,
                                           1,
                                           QStringLiteral("Szerencse-kártya"),
                                           QStringLiteral("Lépj a STARTra!"),
                                           {}});
        };
    if (window == "frm_borton") return [&] { seat.jailChoice(game); };
    if (window == "frm_Zalog") return [&] { seat.raiseCash(game); };
    if (window == "frm_AdVet") return [&] { seat.trade(game); };
    if (window == "frm_HandPlay") return [&] { seat.manualDice(game); };
    return [&] { seat.acceptsDeal(game, 2, Deal{3, {Sale{1, 3, 2, 1000}}}); };
}

// Whether any window of the board is still open.
bool anyWindowOpen(QWidget& board) {
    for (QDialog* window : board.findChildren<QDialog*>())
        if (window->isVisible()) return true;
    return false;
}

} // namespace

// A joined game that ends while one of its windows is open (the host gone,
// silent or cut off) closes the window as its close box would, ends only
// once back at the event loop's top, and says what happened: the host who
// said goodbye has left; a connection lost may be joined again, with one
// press, and the game goes on.
void TestNetwork::joinedGameEndsUnderAnyWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("ending");
    for (const QString& window : joinerWindows)
        for (const auto& [name, ending] : {std::pair{"host quits", Ending::HostQuits},
                                           {"host silent", Ending::HostSilent},
                                           {"connection dropped", Ending::ConnectionDropped}})
            QTest::addRow("%s, %s", qPrintable(window), name) << window << int(ending);
}

void TestNetwork::joinedGameEndsUnderAnyWindow() {
    QFETCH(QString, window);
    QFETCH(int, ending);
    const auto how = Ending(ending);
    const bool watching = window == "watched";
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby =
        host(f, watching ? QStringList{"Anna", ""} : QStringList{"Anna", "", "*Cili"});
    net::Host& hosted = f.board->hosting()->host();
    if (how == Ending::HostSilent) hosted.setKeepAlive({1000000, 1000000}); // never a ping
    const JoinRequest request{QStringLiteral("127.0.0.1"), hosted.port(), hosted.code(),
                              QStringLiteral("Béla"), watching};
    auto joined = std::make_unique<JoinedGame>(f.platform, request);
    Tabla* theirs = &joined->board();
    joined->joiner().setSilenceLimit(how == Ending::HostSilent ? 800 : 60000);
    QSignalSpy welcomed(&joined->joiner(), &net::Joiner::welcomed);
    QSignalSpy ended(joined.get(), &JoinedGame::ended);
    QTRY_COMPARE(welcomed.size(), 1);
    if (watching)
        lobby.cmd_InditasMost->click();
    else
        lobby.cmd_Inditas->click();
    QTRY_COMPARE(joined->game().state().phase, Phase::Playing);
    Game& game = f.assembly->game();

    // Inside the window: the ending comes, and the window closes under it
    // with the game still there.
    int opened = 0;
    bool closedInside = false;
    int endedInside = -1;
    const auto inside = [&](QDialog& w) {
        if (w.parentWidget() != theirs || ++opened > 1) return;
        if (how == Ending::HostQuits) f.board->endProgram();
        if (how == Ending::ConnectionDropped)
            for (QWebSocket* socket : hosted.findChildren<QWebSocket*>())
                socket->abort();
        closedInside = QTest::qWaitFor([&] { return !w.isVisible(); }, 5000);
        endedInside = int(ended.size());
    };
    // Joining again is one press.
    if (how != Ending::HostQuits) f.platform.answers.enqueue(Answer::Yes);
    if (watching) {
        f.platform.watchShown = [&](QDialog& w) {
            if (dynamic_cast<CardWindow*>(&w)) inside(w);
        };
        f.roll(1, 2); // Anna onto a street: the watcher sees her card
        QTRY_VERIFY(opened >= 1);
    } else {
        f.roll(1, 2); // Béla's turn
        QTRY_COMPARE(joined->game().state().currentPlayer, 2);
        f.platform.scripts[window] = inside;
        // The host's question waits until it is answered: by the joiner
        // back again, or by nobody once the host has closed.
        questionFor(window, game, hosted.seat(2))();
    }
    QVERIFY(opened >= 1);
    QVERIFY(closedInside);
    QCOMPARE(endedInside, 0);

    if (how == Ending::HostQuits) {
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toString(),
                 QStringLiteral("A játék gazdája kilépett, a hálózati játéknak vége."));
        QVERIFY(!anyWindowOpen(*theirs));
        joined.reset(); // torn down as the program does, at the top
        return;
    }
    // Lost, not left: told so, and joined again with the same code and name.
    QTRY_COMPARE(welcomed.size(), 2);
    QTRY_VERIFY(joined->joiner().connected());
    QCOMPARE(ended.size(), 0);
    const auto asked =
        std::find_if(f.platform.messages.begin(), f.platform.messages.end(),
                     [](const auto& m) { return m.text.contains("Újra csatlakozol"); });
    QVERIFY(asked != f.platform.messages.end());
    QVERIFY2(asked->text.startsWith("Megszakadt a kapcsolat a játék gazdájával"),
             qPrintable(asked->text));
    QVERIFY(!asked->text.contains("kilépett"));
    QTRY_COMPARE(digestOf(joined->game()), digestOf(game));
    QVERIFY(!anyWindowOpen(*theirs));
}

// The host that quits while a joiner's question is open says goodbye to
// every joiner and ends: the question waits no more, and nothing spins.
void TestNetwork::hostQuitsUnderAnyQuestion_data() {
    QTest::addColumn<QString>("window");
    for (const QString& window : joinerWindows)
        if (window != "watched") QTest::newRow(qPrintable(window)) << window;
}

void TestNetwork::hostQuitsUnderAnyQuestion() {
    QFETCH(QString, window);
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby = host(f, {"Anna", "", "*Cili"});
    net::Host& hosted = f.board->hosting()->host();
    JoinedGame joined(f.platform, JoinRequest{QStringLiteral("127.0.0.1"), hosted.port(),
                                              hosted.code(), QStringLiteral("Béla"), false});
    QSignalSpy welcomed(&joined.joiner(), &net::Joiner::welcomed);
    QSignalSpy gone(&joined.joiner(), &net::Joiner::hostGone);
    QTRY_COMPARE(welcomed.size(), 1);
    lobby.cmd_Inditas->click();
    QTRY_COMPARE(joined.game().state().phase, Phase::Playing);
    f.roll(1, 2);
    QTRY_COMPARE(joined.game().state().currentPlayer, 2);
    Game& game = f.assembly->game();

    // "Kilép" agreed to while the question is open on the joiner's screen:
    // the program's event loops stop for good.
    f.platform.exitForReal = true;
    f.platform.scripts[window] = [&](QDialog&) { f.board->endProgram(); };
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &hosted, [&] { questionFor(window, game, hosted.seat(2))(); });
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(f.platform.exits, 1);
    QTRY_COMPARE(gone.size(), 1);
}

// While the game waits for a player elsewhere, its turn's call is under way
// beneath the host's own clicks: no game begins, loads or is edited then.
void TestNetwork::noOtherGameUnderAQuestion() {
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby = host(f, {"Anna", ""});
    net::Host& hosted = f.board->hosting()->host();
    JoinedGame joined(f.platform, JoinRequest{QStringLiteral("127.0.0.1"), hosted.port(),
                                              hosted.code(), QStringLiteral("Béla"), false});
    QSignalSpy welcomed(&joined.joiner(), &net::Joiner::welcomed);
    QTRY_COMPARE(welcomed.size(), 1);
    lobby.cmd_Inditas->click();
    QTRY_COMPARE(joined.game().state().phase, Phase::Playing);
    f.roll(1, 2);
    QTRY_COMPARE(joined.game().state().currentPlayer, 2);
    QStringList refused;
    f.platform.scripts["frm_Telek"] = [&](QDialog&) {
        f.board->mnu_UjParti_Click();
        f.board->mnu_betolt_Click();
        f.board->mnu_ment_Click();
        f.board->mnu_adatbazis_Click();
        for (const auto& m : f.platform.messages)
            if (m.text.startsWith("A játék most egy hálózati játékos válaszára vár."))
                refused << m.title;
    };
    PropertyVisit visit;
    visit.field = 6;
    visit.table = f.assembly->game().table().readAll();
    hosted.seat(2).propertyVisit(f.assembly->game(), visit);
    QCOMPARE(refused, (QStringList{" Új játék kezdése ", " Betöltés ", " Mentés ", "Adatbázis"}));
    QCOMPARE(f.state.phase, Phase::Playing);
    QCOMPARE(f.state.players[2].name, QString("Béla"));
    QVERIFY(f.platform.modalsRun.count("frm_FileBetolt") +
                f.platform.modalsRun.count("frm_adatbazis") ==
            0);
}

// A seat handed to the computer ("Gép veszi át") while its player's
// question waits: the seat that shows his choices on this board is under
// that very call, and lives on until the call is over.
void TestNetwork::handedOverUnderAQuestion() {
    BoardFixture f;
    f.checkLeftovers = false;
    HostLobby& lobby = host(f, {"Anna", ""});
    net::Host& hosted = f.board->hosting()->host();
    JoinedGame joined(f.platform, JoinRequest{QStringLiteral("127.0.0.1"), hosted.port(),
                                              hosted.code(), QStringLiteral("Béla"), false});
    QSignalSpy welcomed(&joined.joiner(), &net::Joiner::welcomed);
    QTRY_COMPARE(welcomed.size(), 1);
    lobby.cmd_Inditas->click();
    QTRY_COMPARE(joined.game().state().phase, Phase::Playing);
    f.roll(1, 2);
    QTRY_COMPARE(joined.game().state().currentPlayer, 2);
    QTRY_VERIFY(joined.board().Command1->isEnabled());
    bool handed = false;
    f.platform.scripts["frm_Telek"] = [&](QDialog& card) {
        if (card.parentWidget() != &joined.board() || handed) return;
        handed = true;
        f.board->hosting()->handOver(2);
    };
    f.queueRoll(2, 4); // Béla to field 6, a street: its card opens on his board
    joined.board().Command1_Click();
    for (int i = 0; i < 200 && f.state.currentPlayer == 2; ++i) {
        f.runDice();
        f.runSteps();
        QTest::qWait(5);
    }
    QVERIFY(handed);
    QCOMPARE(f.state.players[2].seat, SeatAdvanced);
    QCOMPARE(f.state.currentPlayer, 1);
}

QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
