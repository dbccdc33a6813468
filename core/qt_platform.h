#pragma once
// The seam on the real desktop: Qt's message and input boxes, modal dialogs,
// sound effects and a clock-seeded generator.

#include "platform.h"

#include <QRandomGenerator>
#include <memory>

class QSoundEffect;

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
    void playSound(const QString& path) override;
    double random() override;
    void printText(const QString& text, const QSizeF& pageTwips, const QString& fontFamily,
                   int points) override;
    QString clockText() override;
    QString programFolder() override;
    // Where the delivered files were found at start; until then, the
    // executable's own folder.
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    void exitProgram() override;

private:
    QRandomGenerator m_random;
    std::unique_ptr<QSoundEffect> m_sound;
    QString m_programFolder;
};

} // namespace zv
