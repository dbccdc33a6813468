#pragma once
// Everything that waits for a person, makes noise, reads the clock or rolls
// dice goes through this seam; the real one uses Qt, the tests script it.

#include "platform/wealth_chart.h"

#include <QSizeF>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace zv {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Stop, Question, Exclamation };
enum class Answer { Ok, Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    // A message box; the text's line breaks are "\n".
    virtual Answer messageBox(QWidget* parent, const QString& title, const QString& text,
                              Buttons buttons, Icon icon) = 0;
    // An input box; empty on Cancel.
    virtual QString inputBox(QWidget* parent, const QString& title, const QString& prompt,
                             const QString& defaultText) = 0;
    // Runs a window modally: returns when it has closed. The window is known
    // by its object name (frm_Telek, frm_HandPlay, ...).
    virtual int runModal(QDialog& window) = 0;
    // What a computer player meets, shown to the people watching: the window
    // runs modally for about `ms` milliseconds and closes by itself; they may
    // close it sooner. `finish` runs once, before the window closes (it may
    // press the window's button) or after a person closed it.
    virtual void showFor(QDialog& window, int ms, const std::function<void()>& finish) = 0;
    // A message a computer player acknowledges itself after `ms`.
    virtual void noticeFor(QWidget* parent, const QString& title, const QString& text, Icon icon,
                           int ms) = 0;
    // Starts a WAV file and returns at once; a new sound cuts off the last.
    virtual void playSound(const QString& path) = 0;
    // Uniform in [0, 1), from a clock-seeded generator.
    virtual double random() = 0;
    // Prints plain text on the default printer, with no dialog: the page
    // size in twips, one font by family and points. A failure (no printer)
    // prints nothing and says nothing.
    virtual void printText(const QString& text, const QSizeF& pageTwips, const QString& fontFamily,
                           int points) = 0;
    // The date, " - " and the time in the short Hungarian formats, as a save
    // slot keeps them: "2026.12.13 - 18:00:05".
    virtual QString clockText() = 0;
    // Where to save a file: the chosen path, or empty when the player
    // cancelled. `suggested` is the name offered.
    virtual QString saveFileName(QWidget* parent, const QString& title,
                                 const QString& suggested) = 0;
    // A chart of the players' cash and worth, as a widget owned by `parent`;
    // a plain message in its place when charts cannot be drawn here.
    virtual QWidget* wealthChart(const WealthChart& chart, QWidget* parent) = 0;
    // The folder the program and its delivered files live in.
    virtual QString programFolder() = 0;
    // Ends the program at once; nothing is saved.
    virtual void exitProgram() = 0;
    // Whether the windows asked for now would never be seen: the program
    // is ending, or the game they belong to. Every window is then declined
    // at once, and a question that would be asked again and again takes
    // the answer that ends it.
    virtual bool ending() const { return false; }
};

} // namespace zv
