#pragma once
// The seam as the tests drive it: message and input boxes answered from
// queues and recorded, modal windows handed to per-window scripts, sounds
// recorded, random numbers (dice, cards) from a queue, a fixed clock.

#include "platform.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace zv {

class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString title, text;
        Buttons buttons;
        Icon icon;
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
    QStringList sounds;
    QList<PrintJob> printed;
    int exits = 0;
    int unanswered = 0; // boxes that found no answer queued
    int unscriptedRandom = 0;

    // Answers and scripts.
    QQueue<Answer> answers;
    QQueue<QString> inputAnswers;
    QQueue<double> randoms;
    QHash<QString, Script> scripts;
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

    Answer messageBox(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                      Icon icon) override;
    QString inputBox(QWidget* parent, const QString& title, const QString& prompt,
                     const QString& defaultText) override;
    int runModal(QDialog& window) override;
    void playSound(const QString& path) override { sounds << path; }
    double random() override;
    void printText(const QString& text, const QSizeF& pageTwips, const QString& fontFamily,
                   int points) override {
        printed.append({text, pageTwips, fontFamily, points});
    }
    QString clockText() override { return clock; }
    QString programFolder() override { return folder; }
    void exitProgram() override { ++exits; }
};

} // namespace zv
