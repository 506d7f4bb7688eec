#pragma once

#include "parlotune/platform/SoundPlayer.h"

namespace Tovrin::Parlotune {

/// The platform's player: the engine synthesizes nothing, so it accepts every call and plays
/// nothing.
class WpSoundPlayer : public ::Parlotune::Platform::SoundPlayer
{
public:
    using SoundPlayer::SoundPlayer;

    void play(const std::shared_ptr<::Parlotune::Synthesis>& synthesis) override { (void)synthesis; }
    void prepare() override {}
    void playSynthesis(const std::shared_ptr<::Parlotune::Synthesis>& synthesis) override { (void)synthesis; }
};

} // namespace Tovrin::Parlotune
