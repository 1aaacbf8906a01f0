#pragma once

// Fakes of the ports: each records what it was asked and can be told to fail.

#include "core/ports.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zelvan::test {

class FakeAudioPlayer final : public AudioPlayer {
public:
    void close() override;
    bool setFile(const std::string &fileName) override;
    bool open() override;
    bool play(EndHandler onEnd) override;
    bool stop() override;
    bool isOpen() const override { return m_open; }

    /// Ends the current play as if the recording reached its end (or not).
    void finish(bool reachedEnd = true);

    std::vector<std::string> calls; // "close", "setFile:NAME", "open", "play", "stop"
    std::vector<std::string> played; // file names that started playing
    std::string file;
    bool playing = false;
    bool failOpen = false;
    bool failPlay = false;

private:
    bool m_open = false;
    EndHandler m_onEnd;
};

class FakeTray final : public Tray {
public:
    struct Balloon {
        std::string text;
        BalloonIcon icon;
        int seconds;
    };
    void setToolTip(const std::string &text) override { toolTips.push_back(text); }
    void showBalloon(const std::string &text, BalloonIcon icon, int seconds) override
    {
        balloons.push_back({text, icon, seconds});
    }
    void setStopAthanEnabled(bool enabled) override { stopAthanEnabled = enabled; }

    std::vector<std::string> toolTips;
    std::vector<Balloon> balloons;
    bool stopAthanEnabled = false;
};

class FakeWindows final : public Windows {
public:
    bool exists(WindowKind kind) const override { return open.count(kind) != 0; }
    void takeDown(WindowKind kind) override;
    void openAthanWindow(const std::string &prayerName) override;
    void openDuaWindow(int top) override;
    int screenHeight() const override { return height; }
    void showCannotShutDown(CannotShutDownForm form) override;
    void showNotice(const std::string &line1, const std::string &line2, int width) override;
    void bringToFront() override { ++broughtToFront; }
    void showUpdateNotice(const UpdateNotice &notice) override { updateNotices.push_back(notice); }
    void showErrorReport(const std::string &text) override { errorReports.push_back(text); }

    std::set<WindowKind> open;
    std::vector<std::string> athans; // prayer names, in order
    std::vector<int> duaTops; // top edges of du'a windows opened
    std::vector<WindowKind> takenDown; // windows that existed and were taken down
    std::vector<CannotShutDownForm> cannotShutDown;
    std::vector<std::string> notices;       // "line1|line2"
    std::vector<int> noticeWidths;          // their outer widths (0: the default)
    std::vector<std::string> errorReports;
    std::function<void(const std::string &)> onAthanOpened; // runs inside openAthanWindow
    std::vector<UpdateNotice> updateNotices;
    int height = 768;
    int broughtToFront = 0;
};

class FakePower final : public Power {
public:
    bool canHibernate() override { return hibernateAllowed; }
    bool hibernate() override
    {
        ++hibernations;
        return !fail;
    }
    bool powerOff() override
    {
        ++powerOffs;
        return !fail;
    }
    bool hibernateAllowed = true;
    bool fail = false;
    int hibernations = 0;
    int powerOffs = 0;
};

class FakeUpdateSource final : public UpdateSource {
public:
    bool connected() override { return isConnected; }
    /// Records the fetch; it is answered by answer() (or at once when `answerAtOnce`).
    void fetch(const std::string &documentPath, FetchHandler done) override;
    /// Answers the oldest fetch still waiting with its document (a failure when the path
    /// has no document). False when no fetch is waiting.
    bool answer();

    bool isConnected = true;
    bool answerAtOnce = true;
    std::map<std::string, std::vector<UpdateElement>> documents; // missing = failure
    std::vector<std::string> fetched;
    std::vector<std::pair<std::string, FetchHandler>> waiting;
};

class FakeShell final : public Shell {
public:
    bool open(const std::string &target) override
    {
        opened.push_back(target);
        return !fail;
    }
    std::vector<std::string> opened;
    bool fail = false;
};

class FakeMainView final : public MainView {
public:
    void setCity(const std::string &name) override { city = name; }
    void setDate(const std::string &text, int day) override
    {
        date = text;
        weekday = day;
    }
    void setHijriDate(const std::string &text, int month) override
    {
        hijri = text;
        hijriMonth = month;
    }
    void setDayTimes(const DayTimeTexts &texts) override
    {
        times = texts;
        ++dayTimeUpdates;
    }
    void setClockToggleCaption(const std::string &caption) override { toggle = caption; }
    void setTitle(const std::string &text) override { title = text; }
    void setIndicator(const std::string &m1, const std::string &m2, const std::string &b1,
        const std::string &b2) override
    {
        elapsedCaption = m1;
        elapsedWording = m2;
        remainingCaption = b1;
        remainingWording = b2;
        ++indicatorUpdates;
    }

    std::string city, date, hijri, toggle, elapsedCaption, elapsedWording, remainingCaption,
        remainingWording, title;
    int weekday = 0;
    int indicatorUpdates = 0;
    int hijriMonth = 0;
    int dayTimeUpdates = 0;
    DayTimeTexts times;
};

} // namespace zelvan::test
