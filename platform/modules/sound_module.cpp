// The game's sounds are played by Qt Multimedia. Its libraries (the sound
// server's client, the codecs) take longer to load than the whole board
// takes to appear, so the program loads this module only when the first
// sound plays.
//
// A computer with no sound output stays silent and quiet: it is asked once
// whether there is one, and Qt Multimedia's complaints about the missing
// sound server or device ("No audio device detected", at every sound) are
// never called up. A device that appears later is heard from then on.

#include "platform/modules/sound_module.h"

#include <QAudioDevice>

namespace zv {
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

} // namespace

QuietSound::QuietSound() {
    g_previous = qInstallMessageHandler(dropSoundServerNotes);
    m_devices = std::make_unique<QMediaDevices>();
    m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(g_previous);
    connect(m_devices.get(), &QMediaDevices::audioOutputsChanged, this,
            [this] { m_hasOutput = !QMediaDevices::audioOutputs().isEmpty(); });
}

void QuietSound::play() {
    if (!m_hasOutput) return;
    if (!m_effect) m_effect = std::make_unique<QSoundEffect>();
    if (m_effect->source() != m_source) m_effect->setSource(m_source);
    m_effect->play();
}

void QuietSound::stop() {
    if (m_effect) m_effect->stop();
}

} // namespace zv

// A new sound with no source; the program owns it and deletes it while the
// module is still loaded.
extern "C" Q_DECL_EXPORT QObject* zorvanta_new_sound_effect() {
    return new zv::QuietSound;
}
