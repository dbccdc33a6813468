#include "program/app_setup.h"
#include "program/command_line.h"
#include "program/game_folder.h"
#include "program/game_program.h"
#include "windows/board/tabla.h"
#include "windows/common/languages.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QTimer>
#include <cstdio>

namespace {

int printed(const zv::CommandLine& line) {
    const bool fault = line.action == zv::CommandLine::Action::Fail;
    std::fputs(line.text.toLocal8Bit().constData(), fault ? stderr : stdout);
    return fault ? 2 : 0;
}

// What the command line prints is told in the desktop's language, as
// everything before the player's settings are read.
void speakDesktopLanguage() {
    zv::useLanguage(zv::desktopLanguage(QProcessEnvironment::systemEnvironment()),
                    zv::programTranslationFolders());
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
        (first.action == zv::CommandLine::Action::Fail && !first.displayOptions)) {
        // A translation needs an application, though not a display.
        const QCoreApplication core(argc, argv);
        speakDesktopLanguage();
        return printed(zv::readCommandLine(argumentsOf(argc, argv)));
    }
    QApplication app(argc, argv);
    // Qt has taken its own options by now.
    const zv::CommandLine line = zv::readCommandLine(QApplication::arguments());
    if (line.action != zv::CommandLine::Action::Play) {
        speakDesktopLanguage();
        return printed(zv::readCommandLine(QApplication::arguments()));
    }
    const std::unique_ptr<zv::GameProgram> program = zv::GameProgram::open(app, line.options);
    if (!program) return 1;
    program->board().show();
    QTimer::singleShot(0, &program->board(), [] { qCInfo(zv::lcStart) << "board shown"; });
    return app.exec();
}
