#pragma once

#include "tools/soundgen/dsp/Random.h"
#include "tools/soundgen/dsp/Signal.h"

// The makers of the game's sounds, one function a sound, by family.
namespace soundgen::sounds {

// Music.cpp: the four pieces of music (stereo).
Signal menuMusic(Random& random);
Signal victoryMusic(Random& random);
Signal defeatMusic(Random& random);
Signal bossMusic(Random& random);

// Crowds.cpp: the town's ambience (stereo) and the crowds of the results screen.
Signal townAmbience(Random& random);
Signal crowdBooing(Random& random);
Signal crowdApplause(Random& random);

// Voices.cpp: cries, laughs and the animals.
Signal boyHurt(Random& random);
Signal boyDeath(Random& random);
Signal officerHurt(Random& random);
Signal officerLaugh(Random& random);
Signal soldierDefeated(Random& random);
Signal scaredCry(Random& random);
Signal dogBark(Random& random);
Signal dogGrowl(Random& random);
Signal ratSqueak(Random& random);
Signal ratDeath(Random& random);

// Effects.cpp: everything struck, shot, opened and rung.
Signal ting(Random& random);
Signal magicSparkle(Random& random);
Signal blorp(Random& random);
Signal coinRegister(Random& random);
Signal bagZipper(Random& random);
Signal itemToggle(Random& random);
Signal barrelCrash(Random& random);
Signal cartCrash(Random& random);
Signal enemyCaptured(Random& random);
Signal cannonShot(Random& random);
Signal stickSwing(Random& random);
Signal musketShot(Random& random);
Signal waterSplash(Random& random);
Signal doorOpening(Random& random);
Signal levelUp(Random& random);

}  // namespace soundgen::sounds
