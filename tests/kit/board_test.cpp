#include "board_test.h"

#include "engine/file_io.h"
#include "program/app_setup.h"

#include <QApplication>
#include <QTest>

namespace zv {

void BoardTest::initTestCase() {
    QVERIFY(setUpApplication(*qApp));
}

void BoardTest::init() {
    f = std::make_unique<BoardFixture>();
    if (!m_players.isEmpty()) f->startGame(m_players);
}

void BoardTest::cleanup() {
    // A failing file left behind would fail the next test's set-up.
    fileio::setFaultHook({});
    f.reset();
}

} // namespace zv
