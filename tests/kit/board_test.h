#pragma once
// What every test of the board shares: the application set up as the
// program sets it up, a fresh board before each test (with a game of the
// class's players already started, where it names any) and none after it.

#include "fixture.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace zv {

class BoardTest : public QObject {
    Q_OBJECT
public:
    explicit BoardTest(QStringList players = {}) : m_players(std::move(players)) {}

protected slots:
    // A test class that needs more around each test declares its own and
    // calls these.
    void initTestCase();
    void init();
    void cleanup();

protected:
    Tabla& board() { return *f->board; }
    GameState& state() { return f->state; }
    std::unique_ptr<BoardFixture> f;

private:
    QStringList m_players;
};

// The three players most tests start with.
inline const QStringList ThreePlayers{QStringLiteral("Anna"), QStringLiteral("Béla"),
                                      QStringLiteral("Cili")};

} // namespace zv
