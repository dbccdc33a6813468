#pragma once
// The seam on the real desktop: Qt's message and input boxes, modal dialogs,
// sound effects and a clock-seeded generator. Sounds, printing and charts
// live in three modules of the program (libzorvanta_sound.so,
// libzorvanta_print.so, libzorvanta_chart.so), loaded when first needed:
// their Qt libraries would slow every start.

#include "platform/platform.h"

#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <memory>

namespace zv {

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    Answer messageBox(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                      Icon icon) override;
    QString inputBox(QWidget* parent, const QString& title, const QString& prompt,
                     const QString& defaultText) override;
    int runModal(QDialog& window) override;
    void showFor(QDialog& window, int ms, const std::function<void()>& finish) override;
    void noticeFor(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   int ms) override;
    void playSound(const QString& path) override;
    double random() override;
    void printText(const QString& text, const QSizeF& pageTwips, const QString& fontFamily,
                   int points) override;
    QString clockText() override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested) override;
    QWidget* wealthChart(const WealthChart& chart, QWidget* parent) override;
    QString programFolder() override;
    // Where the delivered files were found at start; until then, the
    // executable's own folder.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // The folders the modules are looked for in, in order; until set, the
    // executable's own folder. A module missing from them all is silence,
    // or a page not printed.
    void setModuleFolders(const QStringList& folders) { m_moduleFolders = folders; }
    void exitProgram() override;
    bool ending() const override { return m_ending; }
    // Whether a module ("zorvanta_print") is where the program looks for it.
    bool hasModule(const char* module) const;

private:
    // A function of a module, or null when the module cannot be loaded.
    QFunctionPointer moduleFunction(const char* module, const char* name) const;

    QRandomGenerator m_random;
    std::unique_ptr<QObject> m_sound; // the module's sound effect, once loaded
    bool m_soundLoaded = false;
    bool m_ending = false; // exitProgram was called
    QString m_programFolder;
    QStringList m_moduleFolders;
};

} // namespace zv
