// The game's sounds are played by Qt Multimedia. Its libraries (the sound
// server's client, the codecs) take longer to load than the whole board
// takes to appear, so the program loads this module only when the first
// sound plays.
//
// A computer with no sound output stays silent and quiet: it is asked once
// whether there is one, and Qt Multimedia's complaints about the missing
// sound server or device ("No audio device detected", at every sound) are
// never called up. A device that appears later is heard from then on.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace {

// Asking for the devices the first time connects to the sound server; with
// none running, Qt's client writes a line of its own, which is no news to a
// player whose computer has no sound.
QtMessageHandler g_previous = nullptr;
void dropSoundServerNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
    if (g_previous) g_previous(type, context, message);
}

// The program's sound: a source, play and stop (as QSoundEffect has them),
// heard only while there is a device to hear it on.
class QuietSound : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource)
public:
    QuietSound() {
        g_previous = qInstallMessageHandler(dropSoundServerNotes);
        m_devices = std::make_unique<QMediaDevices>();
        m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(g_previous);
        connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, this,
                [this] { m_hasOutput = !QMediaDevices::audioOutputs().isEmpty(); });
    }

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source) { m_source = source; }

    Q_INVOKABLE void play() {
        if (!m_hasOutput) return;
        if (!m_effect) m_effect = std::make_unique<QSoundEffect>();
        if (m_effect->source() != m_source) m_effect->setSource(m_source);
        m_effect->play();
    }
    Q_INVOKABLE void stop() {
        if (m_effect) m_effect->stop();
    }

private:
    std::unique_ptr<QMediaDevices> m_devices;
    std::unique_ptr<QSoundEffect> m_effect;
    QUrl m_source;
    bool m_hasOutput = false;
};

} // namespace

// A new sound with no source; the program owns it and deletes it while the
// module is still loaded.
extern "C" Q_DECL_EXPORT QObject* zorvanta_new_sound_effect() {
    return new QuietSound;
}

#include "sound_module.moc"
