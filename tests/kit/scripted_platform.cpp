#include "scripted_platform.h"

#include <QDialog>
#include <QWidget>

namespace zv {

Answer ScriptedPlatform::messageBox(QWidget*, const QString& title, const QString& text,
                                    Buttons buttons, Icon icon) {
    messages.append({title, text, buttons, icon});
    // A box with one button asks nothing: the queued answers are for
    // questions.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (!answers.isEmpty()) return answers.dequeue();
    if (answerer) return answerer(messages.last());
    // A question asked again and again with no answer queued would keep a
    // test waiting for ever: a loop the test did not mean.
    if (++unanswered > 1000)
        qFatal("A question was left unanswered a thousand times: %s", qPrintable(title));
    return Answer::No;
}

QString ScriptedPlatform::inputBox(QWidget*, const QString& title, const QString& prompt,
                                   const QString& defaultText) {
    inputs.append({title, prompt, defaultText});
    if (!inputAnswers.isEmpty()) return inputAnswers.dequeue();
    ++unanswered;
    return QString();
}

int ScriptedPlatform::runModal(QDialog& window) {
    modalsRun << window.objectName();
    window.setResult(0);
    window.show();
    if (const auto script = scripts.value(window.objectName())) {
        scripts.ran(window.objectName());
        script(window);
    }
    // What the script left open is closed as its close box would close it.
    if (window.isVisible()) window.close();
    // A window that refuses to close would wait for a person for ever.
    if (window.isVisible()) window.hide();
    return window.result();
}

void ScriptedPlatform::showFor(QDialog& window, int ms, const std::function<void()>& finish) {
    // Shown, and at once as closed by itself: no script answers it.
    shownFor << window.objectName();
    shownMs << ms;
    window.setResult(0);
    window.show();
    if (watchShown) watchShown(window);
    if (finish) finish();
    if (window.isVisible()) window.close();
    // Shown for a moment means closing by itself: a window that refuses
    // would keep the real game waiting for a person to press it.
    if (window.isVisible()) {
        stuckShown << window.objectName();
        window.hide();
    }
}

QStringList ScriptedPlatform::unused() const {
    QStringList left;
    if (!randoms.isEmpty()) left << QStringLiteral("%1 random numbers").arg(randoms.size());
    if (!answers.isEmpty()) left << QStringLiteral("%1 answers").arg(answers.size());
    if (!inputAnswers.isEmpty())
        left << QStringLiteral("%1 typed answers").arg(inputAnswers.size());
    if (!fileNames.isEmpty()) left << QStringLiteral("%1 file names").arg(fileNames.size());
    if (unscriptedRandom > 0 && !moreRandom)
        left << QStringLiteral("%1 random numbers asked for that were not queued")
                    .arg(unscriptedRandom);
    for (const QString& name : stuckShown)
        left << QStringLiteral("%1 shown for a moment that would not close by itself").arg(name);
    for (const QString& name : scripts.unused())
        left << QStringLiteral("the script of %1").arg(name);
    return left;
}

QString ScriptedPlatform::saveFileName(QWidget*, const QString& title, const QString&) {
    fileDialogs << title;
    if (fileNames.isEmpty()) {
        ++unanswered;
        return QString();
    }
    return fileNames.dequeue();
}

QWidget* ScriptedPlatform::wealthChart(const WealthChart& chart, QWidget* parent) {
    charts << chart;
    auto* placeholder = new QWidget(parent);
    placeholder->setObjectName(QStringLiteral("chart"));
    placeholder->setMinimumSize(560, 360);
    return placeholder;
}

double ScriptedPlatform::random() {
    if (!randoms.isEmpty()) return randoms.dequeue();
    if (moreRandom) return moreRandom();
    ++unscriptedRandom;
    return 0.0;
}

} // namespace zv
