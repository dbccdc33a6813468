#pragma once
// The sound module's sound: a source, play and stop (as QSoundEffect has
// them, which the program calls by name), heard only while the computer has
// a device to hear it on: asked once, and again when Qt says the devices
// changed.

#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace zv {

class QuietSound : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource)
public:
    QuietSound();

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source) { m_source = source; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

private:
    std::unique_ptr<QMediaDevices> m_devices;
    std::unique_ptr<QSoundEffect> m_effect;
    QUrl m_source;
    bool m_hasOutput = false;
};

} // namespace zv
