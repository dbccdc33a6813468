/*
 * Builds the complete game inside a temporary folder and drives it without waiting for real time.
 * Dice, cards and dialog scripts are handed to the platform first, then a handler of the board is
 * called as a click would, and the run methods call the timer slots themselves until the timers
 * report that they have stopped. The constructor moves the process into the temporary folder and
 * the destructor moves it back, so relative file names mean the test's own copies in between.
 */
#include "fixture.h"

#include "engine/board.h"
#include "engine/money.h"
#include "engine/turn_rules.h"
#include "table_kit.h"
#include "windows/board/play_name.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace zv {
namespace {

// The offscreen platform says at every window shown that it cannot raise
// windows; nothing a test looks at depends on it.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()")) return;
    if (previousHandler) previousHandler(type, context, message);
}

} // namespace

// The old directory has to be read before assemble() changes it, and the platform has to exist
// before the assembly that is given it. The initialisers run in the order the members are
// declared, so moving a declaration can break this.
BoardFixture::BoardFixture()
    : m_oldDir(QDir::currentPath()), assembly(assemble()), state(assembly->state()),
      board(&assembly->board()) {
    board->show();
}

std::unique_ptr<GameAssembly> BoardFixture::assemble() {
    // The static makes the handler go in once per process, however many fixtures are built. A
    // second installation would return quietHandler itself as the previous handler, and each
    // forwarded message would then recurse without end.
    static const bool quiet = (previousHandler = qInstallMessageHandler(quietHandler), true);
    Q_UNUSED(quiet);
    QDir::setCurrent(m_dir.path());
    // The delivered working-directory files: the property table and pictures.
    const QDir seed(QStringLiteral(ZV_WORK_DIR));
    // The bare name as copy target lands in the current directory, which is why setCurrent comes
    // first. A copy takes over the permissions of its source, so owner read and write are set in
    // case the source is read-only.
    for (const QString& name : seed.entryList(QDir::Files)) {
        if (!QFile::copy(seed.filePath(name), name) ||
            !QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner))
            failTest(QStringLiteral("%1 could not be copied into the test's folder").arg(name));
    }
    platform.folder = QStringLiteral(ZV_PROGRAM_DIR);
    return std::make_unique<GameAssembly>(platform);
}

bool BoardFixture::activateBoard() {
    // A window the board keeps hidden between openings can still be the
    // active one on the offscreen platform, so activation is asked for
    // whatever the board believes.
    if (QWindow* handle = board->windowHandle()) handle->requestActivate();
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == board; });
}

BoardFixture::~BoardFixture() {
    // A test leaves nothing behind that it meant the game to use, and no
    // move going on.
    if (QTest::currentTestFunction() && checkLeftovers) {
        // The leftovers are gathered while the board still exists. qFail only records the failure
        // and returns, so the teardown below still runs.
        QStringList left = platform.unused();
        if (board && board->Timer1.isActive()) left << QStringLiteral("the dice timer running");
        if (board && board->lepes_timer.isActive())
            left << QStringLiteral("the step timer running");
        if (board && board->computerTimer.isActive())
            left << QStringLiteral("a computer player's pause running");
        if (!left.isEmpty())
            QTest::qFail(
                qPrintable(QStringLiteral("the test left ") + left.join(QStringLiteral(", "))),
                __FILE__, __LINE__);
    }
    // The board belongs to the assembly, so the pointer goes first. The assembly is destroyed
    // while its folder is still current, and the old directory is restored before m_dir, destroyed
    // after this body, removes the folder.
    board = nullptr;
    assembly.reset();
    QDir::setCurrent(m_oldDir);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray BoardFixture::fileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BoardFixture::choosePlayers(const QStringList& names) {
    // No menu is really opened, so the signal that an opening would send is emitted by hand.
    emit board->mnu_player_num->aboutToShow();
    QAction* const items[] = {board->mnu_2jatekos, board->mnu_3jatekos, board->mnu_4jatekos};
    // Takes two to four names: three names give index 1, which is mnu_3jatekos.
    items[names.size() - 2]->trigger();
    for (int k = 0; k < names.size(); ++k)
        board->playName()->Text1[k]->setText(names[k]);
}

void BoardFixture::startGame(const QStringList& names) {
    choosePlayers(names);
    QTest::mouseClick(board->playName()->Command1, Qt::LeftButton);
}

void BoardFixture::computerRoll(int first, int second, int card) {
    if (!board->computerTimer.isActive()) failTest(QStringLiteral("no computer player is to roll"));
    queueRoll(first, second);
    if (card > 0) queueCard(card);
    // Stopped before its slot is called by hand, so that the same pause cannot also run out by
    // itself later.
    board->computerTimer.stop();
    board->computerTimer_Timer();
    runDice();
    runSteps();
}

} // namespace zv

namespace zv {

void BoardFixture::queueRoll(int first, int second) {
    platform.queueDice(first, second);
}

// A roll takes sixteen ticks, a walk at most thirteen (twelve steps and the
// landing): a timer still running after forty never stops.
constexpr int TickBound = 40;

// The timer is looked at before each tick, so nothing happens if the dice were never started.
void BoardFixture::runDice() {
    for (int tick = 0; tick < TickBound && board->Timer1.isActive(); ++tick) {
        board->Timer1_Timer();
        if (afterTick) afterTick();
    }
    if (board->Timer1.isActive()) failTest(QStringLiteral("the dice never stopped"));
}

void BoardFixture::runSteps() {
    for (int tick = 0; tick < TickBound && board->lepes_timer.isActive(); ++tick) {
        board->lepes_timer_Timer();
        if (afterTick) afterTick();
    }
    if (board->lepes_timer.isActive()) failTest(QStringLiteral("the token never stopped"));
}

void BoardFixture::saveInto(int row, const QString& name) {
    // The script is registered before the click that opens the dialog and removed afterwards, so a
    // later save dialog does not replay it. The cast relies on the key naming the dialog's class.
    platform.scripts[QStringLiteral("frm_FileMent")] = [row, name](QDialog& d) {
        auto& w = static_cast<frm_FileMent&>(d);
        // An empty but non-null name is typed too, and clears the text; only a null one leaves it
        // alone.
        if (!name.isNull()) w.Text1[row]->setText(name);
        w.Option1[row]->click();
        w.cmd_ment->click();
    };
    board->mnu_ment_Click();
    platform.scripts.remove(QStringLiteral("frm_FileMent"));
}

void BoardFixture::loadFrom(int row) {
    platform.scripts[QStringLiteral("frm_FileBetolt")] = [row](QDialog& d) {
        auto& w = static_cast<frm_FileBetolt&>(d);
        w.Option1[row]->click();
        w.cmd_Betolt->click();
    };
    board->mnu_betolt_Click();
    platform.scripts.remove(QStringLiteral("frm_FileBetolt"));
}

void BoardFixture::moveTo(int player, int fieldNo, int first, int second, int card) {
    PlayerState& p = state.players[player];
    // FieldCount is added before the remainder to keep it from going negative: field 10 with 1 + 2
    // starts from 7, while field 2 starts from FieldCount - 1.
    const int from = (fieldNo - first - second + FieldCount) % FieldCount;
    const Step place = walkFromStart(player, from);
    p.field = from;
    p.tokenLeft = place.left;
    p.tokenTop = place.top;
    // A start number above the target means the walk wraps past the start.
    if (from > fieldNo) addCash(p.cash, -StartBonus);
    p.inJail = false;
    p.jailRounds = 0;
    state.currentPlayer = player;
    // Cleared so that an equal pair here counts as the first double, whatever was rolled before.
    state.doubleCount = 0;
    board->placeTokens();
    roll(first, second, card);
}

// The dice and card are queued before the press, since the roll and the landing take them from the
// platform. A card of 0 queues none.
void BoardFixture::roll(int first, int second, int card) {
    queueRoll(first, second);
    if (card > 0) queueCard(card);
    board->Command1_Click();
    runDice();
    runSteps();
}

} // namespace zv
