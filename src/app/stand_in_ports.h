#pragma once

// Stand-ins for ports whose real implementations are not part of the program yet. Each does
// the least that keeps the program running and says so; main() replaces them one by one.

#include "core/ports.h"

namespace zelvan::app {

/// A player that plays nothing: every step reports failure, so every sound is skipped.
class SilentAudioPlayer final : public AudioPlayer {
public:
    void close() override { }
    bool setFile(const std::string &) override { return false; }
    bool open() override { return false; }
    bool play(EndHandler) override { return false; }
    bool stop() override { return false; }
    bool isOpen() const override { return false; }
};

} // namespace zelvan::app
