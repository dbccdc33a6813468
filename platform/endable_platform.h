#pragma once
// The way a game's windows reach the platform when the game can end under
// them (a game joined over the network: its host gone, the connection
// lost). Every window the game opens goes through here, so that an ending
// closes what the game has open, each as its own close box would (the
// question declined, nothing bought), and declines at once every window
// asked for afterwards; whoever tears the game down waits until no window
// of it is open any more, back at the event loop's top.

#include "platform/platform.h"

#include <QPointer>
#include <vector>

namespace zv {

class EndablePlatform : public Platform {
public:
    explicit EndablePlatform(Platform& inner) : m_inner(inner) {}

    // Closes every window open through here and declines those to come.
    void end();
    // Windows open again (the game goes on, joined again).
    void resume() { m_ended = false; }
    // How many of the game's windows are open now.
    int windowsOpen() const { return static_cast<int>(m_open.size()); }

    bool ending() const override { return m_ended || m_inner.ending(); }
    Answer messageBox(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                      Icon icon) override;
    QString inputBox(QWidget* parent, const QString& title, const QString& prompt,
                     const QString& defaultText) override;
    int runModal(QDialog& window) override;
    void showFor(QDialog& window, int ms, const std::function<void()>& finish) override;
    void noticeFor(QWidget* parent, const QString& title, const QString& text, Icon icon,
                   int ms) override;
    void playSound(const QString& path) override { m_inner.playSound(path); }
    double random() override { return m_inner.random(); }
    void printText(const QString& text, const QSizeF& pageTwips, const QString& fontFamily,
                   int points) override {
        m_inner.printText(text, pageTwips, fontFamily, points);
    }
    QString clockText() override { return m_inner.clockText(); }
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested) override;
    QWidget* wealthChart(const WealthChart& chart, QWidget* parent) override {
        return m_inner.wealthChart(chart, parent);
    }
    QString programFolder() override { return m_inner.programFolder(); }
    void exitProgram() override { m_inner.exitProgram(); }

private:
    // One window open through here while it lives: the window itself, or
    // the widget the platform opens its box over.
    class Opened {
    public:
        Opened(EndablePlatform& platform, QWidget* window);
        ~Opened();
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;

    private:
        EndablePlatform& m_platform;
    };

    Platform& m_inner;
    bool m_ended = false;
    std::vector<QPointer<QWidget>> m_open;
};

} // namespace zv
