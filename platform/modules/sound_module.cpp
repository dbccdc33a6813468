// The game's sounds are played by Qt Multimedia. Its libraries (the sound
// server's client, the codecs) take longer to load than the whole board
// takes to appear, so the program loads this module only when the first
// sound plays.

#include <QSoundEffect>

// A new sound effect with no source; the program owns it and deletes it
// while the module is still loaded.
extern "C" Q_DECL_EXPORT QObject* zorvanta_new_sound_effect() {
    return new QSoundEffect;
}
