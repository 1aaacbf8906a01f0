#pragma once

// Stand-ins for ports whose real implementations are not part of the program yet. Each does
// the least that keeps the program running and says so; main() replaces them one by one.

#include "core/ports.h"

class QWidget;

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

/// A tray without an icon: tooltips and balloons go nowhere.
class StandInTray final : public Tray {
public:
    void setToolTip(const std::string &) override { }
    void showBalloon(const std::string &, BalloonIcon, int) override { }
    void setStopAthanEnabled(bool) override { }
};

/// Windows found among the live top-level widgets by their object name (the window class);
/// notices show; the windows that are not part of the program yet do not open.
class StandInWindows final : public Windows {
public:
    explicit StandInWindows(QWidget &mainWindow);

    bool exists(WindowKind kind) const override;
    void takeDown(WindowKind kind) override;
    void openAthanWindow(const std::string &) override { }
    void openDuaWindow(int) override { }
    int screenHeight() const override;
    void showCannotShutDown(CannotShutDownForm) override { }
    void showNotice(const std::string &line1, const std::string &line2, int width) override;
    void bringToFront() override;
    void showErrorReport(const std::string &text) override;

private:
    QWidget &m_mainWindow;
};

} // namespace zelvan::app
