#pragma once
// The game's seven sound effects. Each starts its WAV file from the
// program's folder and returns at once. The game reports a sound only
// while sounds are on.

namespace zv {

class Platform;

void PlayKockaSound(Platform& platform);  // a tick of the dice
void PlayStepSound(Platform& platform);   // a step of a token
void PlayLuckySound(Platform& platform);  // a card is drawn
void PlayBortonSound(Platform& platform); // off to jail
void PlayVonatSound(Platform& platform);  // landing on a railway
void PlayVizSound(Platform& platform);    // landing on the water works
void PlayAdoSound(Platform& platform);    // a tax

} // namespace zv
