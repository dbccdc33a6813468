/*
 * Each public function names one WAV file, and play() makes a path in the program's folder from it
 * and hands that to the platform.
 */
#include "windows/board/sounds.h"

#include "platform/platform.h"

namespace zv {
namespace {

// Letter case counts on some file systems: "borton.wav" alone begins with a small letter.
void play(Platform& platform, const char* file) {
    platform.playSound(platform.programFolder() + QLatin1Char('/') + QLatin1String(file));
}

} // namespace

void PlayKockaSound(Platform& platform) {
    play(platform, "Kocka.wav");
}
void PlayStepSound(Platform& platform) {
    play(platform, "Step.wav");
}
void PlayLuckySound(Platform& platform) {
    play(platform, "Lucky.wav");
}
void PlayBortonSound(Platform& platform) {
    play(platform, "borton.wav");
}
void PlayVonatSound(Platform& platform) {
    play(platform, "Vonat.wav");
}
void PlayVizSound(Platform& platform) {
    play(platform, "Viz.wav");
}
void PlayAdoSound(Platform& platform) {
    play(platform, "Ado.wav");
}

} // namespace zv
