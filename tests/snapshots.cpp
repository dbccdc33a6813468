// Renders the game's windows in typical states into PNG files, so they can
// be looked at without playing up to them:  zv_snapshots OUTPUT_FOLDER

#include "app_setup.h"
#include "fixture.h"
#include "play_name.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

using namespace zv;

namespace {

QDir out;

void shoot(QWidget& w, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!w.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zv_snapshots OUTPUT_FOLDER\n");
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    BoardFixture f;
    shoot(*f.board, QStringLiteral("board-start"));

    f.choosePlayers({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    shoot(*f.board, QStringLiteral("board-players"));
    shoot(*f.board->playName(), QStringLiteral("names-dialog"));

    f.board->playName()->Command1->click();
    // A game under way: a few owners, so every kind of owner mark shows.
    const int owned[][2] = {{1, 1}, {3, 1}, {5, 2}, {8, 3}, {12, 2}, {15, 1}, {24, 3}, {28, 1}, {32, 2}, {39, 3}};
    for (const auto& [fieldNo, owner] : owned) f.board->setOwnerMark(fieldNo, owner);
    shoot(*f.board, QStringLiteral("board-game"));
    return 0;
}
