#include "program/command_line.h"
#include "program/game_folder.h"
#include "program/game_program.h"
#include "windows/board/tabla.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

int printed(const zv::CommandLine& line) {
    const bool fault = line.action == zv::CommandLine::Action::Fail;
    std::fputs(line.text.toLocal8Bit().constData(), fault ? stderr : stdout);
    return fault ? 2 : 0;
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    // Read before any display is opened: "--help" and "--version" answer in
    // a terminal with none, and a mistyped option says so there.
    const zv::CommandLine first = zv::readCommandLine(argumentsOf(argc, argv));
    if (first.action == zv::CommandLine::Action::Print ||
        (first.action == zv::CommandLine::Action::Fail && !first.displayOptions))
        return printed(first);
    QApplication app(argc, argv);
    // Qt has taken its own options by now.
    const zv::CommandLine line = zv::readCommandLine(QApplication::arguments());
    if (line.action != zv::CommandLine::Action::Play) return printed(line);
    const std::unique_ptr<zv::GameProgram> program = zv::GameProgram::open(app, line.options);
    if (!program) return 1;
    program->board().show();
    QTimer::singleShot(0, &program->board(), [] { qCInfo(zv::lcStart) << "board shown"; });
    return app.exec();
}
