#pragma once

#include "core/ports.h"

namespace zelvan::ui {

class MainWindow;

/// What the program shows in the main window: it paints the texts and pictures the program
/// hands it onto the window's labels, and keeps nothing itself.
class MainWindowView final : public MainView {
public:
    explicit MainWindowView(MainWindow &window);

    void setCity(const std::string &name) override;
    void setDate(const std::string &text, int weekday) override;
    void setHijriDate(const std::string &text, int month) override;
    void setDayTimes(const DayTimeTexts &texts) override;
    void setClockToggleCaption(const std::string &caption) override;
    void setIndicator(const std::string &elapsedCaption, const std::string &elapsedWording,
        const std::string &remainingCaption, const std::string &remainingWording) override;
    void setTitle(const std::string &title) override;

private:
    MainWindow &m_window;
};

} // namespace zelvan::ui
