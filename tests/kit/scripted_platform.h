#pragma once
// The seam as the tests drive it: message and input boxes answered from
// queues and recorded, modal windows handed to per-window scripts, sounds
// recorded, random numbers (dice, cards) from a queue, a fixed clock.

#include "platform/platform.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <functional>

namespace zv {

// The scripts of the windows a test expects to open, by window name. A
// script set with [] is owed a run: it counts as unused until its window has
// opened. A standing one may run any number of times, or never.
class ScriptTable {
public:
    using Script = std::function<void(QDialog&)>;
    Script& operator[](const QString& name) {
        m_owed.insert(name);
        return m_scripts[name];
    }
    Script& standing(const QString& name) {
        m_owed.remove(name);
        return m_scripts[name];
    }
    // Removing a script does not settle what it was owed.
    void remove(const QString& name) { m_scripts.remove(name); }
    void clear() { m_scripts.clear(); }
    bool contains(const QString& name) const { return m_scripts.contains(name); }
    Script value(const QString& name) const { return m_scripts.value(name); }
    void ran(const QString& name) { m_owed.remove(name); }
    // Scripts set for windows that never opened since.
    QStringList unused() const {
        QStringList names(m_owed.begin(), m_owed.end());
        names.sort();
        return names;
    }
    void forgetUnused() { m_owed.clear(); }

private:
    QHash<QString, Script> m_scripts;
    QSet<QString> m_owed;
};

class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString title, text;
        Buttons buttons;
        Icon icon;
        int shownMs = 0; // a computer player's: how long it stays
    };
    struct PrintJob {
        QString text;
        QSizeF pageTwips;
        QString fontFamily;
        int points;
    };
    struct Input {
        QString title, prompt, defaultText;
    };
    using Script = std::function<void(QDialog&)>;

    // Shown and asked for.
    QList<Message> messages;
    QList<Input> inputs;
    QStringList modalsRun; // object names, in order
    // Windows a computer player met, shown and closed by themselves: object
    // names and for how long.
    QStringList shownFor;
    QList<int> shownMs;
    // Looks at each such window while it is shown, if set.
    std::function<void(QDialog&)> watchShown;
    QStringList sounds;
    QList<PrintJob> printed;
    // The charts the statistics window asked for, and the save dialogs'
    // titles.
    QList<WealthChart> charts;
    QStringList fileDialogs;
    int exits = 0;
    // Windows shown for a moment that refused to close when their moment
    // was over (counted as left over by unused()).
    QStringList stuckShown;
    int unanswered = 0; // boxes that found no answer queued
    int unscriptedRandom = 0;

    // Answers and scripts.
    QQueue<Answer> answers;
    QQueue<QString> inputAnswers;
    // The paths the save dialogs answer with; empty is a cancel.
    QQueue<QString> fileNames;
    QQueue<double> randoms;
    ScriptTable scripts;
    // Who answers a question once the queue is empty, if anyone.
    std::function<Answer(const Message&)> answerer;
    // Where random numbers come from once the queue is empty, if anywhere.
    std::function<double()> moreRandom;
    QString clock = QStringLiteral("2026.12.13 - 18:00:05");
    QString folder;

    // A random number that makes the game's 6 x r + 1 give this face.
    void queueDie(int face) { randoms.enqueue((face - 0.5) / 6.0); }
    void queueDice(int first, int second) {
        queueDie(first);
        queueDie(second);
    }
    const Message& lastMessage() const { return messages.last(); }
    // What the test scripted and the game never asked for: dice and cards,
    // answers, typed answers, window scripts; empty when all was used.
    QStringList unused() const;

    Answer messageBox(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                      Icon icon) override;
    QString inputBox(QWidget* parent, const QString& title, const QString& prompt,
                     const QString& defaultText) override;
    int runModal(QDialog& window) override;
    void showFor(QDialog& window, int ms, const std::function<void()>& finish) override;
    void noticeFor(QWidget*, const QString& title, const QString& text, Icon icon,
                   int ms) override {
        messages.append({title, text, Buttons::Ok, icon, ms});
    }
    void playSound(const QString& path) override { sounds << path; }
    double random() override;
    void printText(const QString& text, const QSizeF& pageTwips, const QString& fontFamily,
                   int points) override {
        printed.append({text, pageTwips, fontFamily, points});
    }
    QString clockText() override { return clock; }
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested) override;
    // A plain widget of a chart's size in its place: what a test checks is
    // what it was asked to draw.
    QWidget* wealthChart(const WealthChart& chart, QWidget* parent) override;
    QString programFolder() override { return folder; }
    // The program's event loops end when it exits, as they do for real,
    // once a test asks for it.
    bool exitForReal = false;
    void exitProgram() override {
        ++exits;
        if (exitForReal) QCoreApplication::exit(0);
    }
};

} // namespace zv
