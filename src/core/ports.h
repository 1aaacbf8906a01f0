#pragma once

// The interfaces through which the core reaches the desktop. Each has a real
// implementation under src/platform or src/ui and a fake under tests/support.

#include "core/calendar/date_time.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelvan {

/// Local date and time now.
class Clock {
public:
    virtual ~Clock() = default;
    /// The local wall-clock time as a date-time value.
    virtual DateTime now() const = 0;
};

/// One media player (the athan player or the secondary player). Every step
/// reports whether it worked; nothing throws.
class AudioPlayer {
public:
    /// Called once per play: true only when the recording played to its end.
    using EndHandler = std::function<void(bool reachedEnd)>;

    virtual ~AudioPlayer() = default;
    /// Closes whatever is open; a playing recording stops without reaching its end.
    virtual void close() = 0;
    /// Names the file the next open() uses (a bare name resolves in the program folder).
    virtual bool setFile(const std::string &fileName) = 0;
    /// Opens the named file for playing.
    virtual bool open() = 0;
    /// Starts playing the open file; onEnd is called once when playing stops.
    virtual bool play(EndHandler onEnd) = 0;
    /// Stops playing; the end handler reports false.
    virtual bool stop() = 0;
    /// Whether a recording is open.
    virtual bool isOpen() const = 0;
};

enum class BalloonIcon { None, Warning };

/// The notification-area icon.
class Tray {
public:
    virtual ~Tray() = default;
    /// Sets the icon's tooltip text.
    virtual void setToolTip(const std::string &text) = 0;
    /// Shows a balloon (carriage returns are line breaks); an empty text takes it down.
    virtual void showBalloon(const std::string &text, BalloonIcon icon, int seconds) = 0;
    /// Enables or disables the menu item that stops the athan.
    virtual void setStopAthanEnabled(bool enabled) = 0;
};

/// The program's top-level windows, named by their window class.
enum class WindowKind {
    ExitConfirmation, // "TChkFrm"
    Athan, // "THasab"
    Dua, // "TDoaFrm"
    Timetable, // "TForm4"
    Options, // "TForm6"
    CityMap, // "TCityMap"
    CannotShutDown, // "TForm10"
    Muezzin, // "TForm1"
    Update, // "TFrm_Update_Win"
};

/// The window class name of a kind ("THasab" for Athan, ...).
const char *windowClassName(WindowKind kind);

/// What an update notice shows, and what its download button acts on.
struct UpdateNotice {
    std::string version; // as the document writes it
    std::string text;
    std::string link;
    /// The mobile announcement's number; "0" for a desktop notice.
    std::string mobileId = "0";
};

/// Which of the two faces the cannot-shut-down notice shows.
enum class CannotShutDownForm {
    Design, // picture and help link: hibernation is not available
    Failure, // text only: the system refused to power off
};

/// Creating, finding and taking down windows. Failures are the implementation's to ignore.
class Windows {
public:
    virtual ~Windows() = default;
    /// Whether a live window of that kind exists.
    virtual bool exists(WindowKind kind) const = 0;
    /// Destroys the window of that kind, if any.
    virtual void takeDown(WindowKind kind) = 0;
    /// Creates and shows (not modal) an athan window for the prayer name.
    virtual void openAthanWindow(const std::string &prayerName) = 0;
    /// Creates and shows (not modal) a du'a window with its top edge at `top`,
    /// keeping the keyboard with the window that had it.
    virtual void openDuaWindow(int top) = 0;
    /// Height of the screen in pixels (for placing pop-ups).
    virtual int screenHeight() const = 0;
    /// Replaces any cannot-shut-down notice with a new one in the given form (not modal).
    virtual void showCannotShutDown(CannotShutDownForm form) = 0;
    /// The small modal notice with two lines and an OK button; width 0 keeps the default.
    virtual void showNotice(const std::string &line1, const std::string &line2, int width = 0) = 0;
    /// Brings the application to the front.
    virtual void bringToFront() = 0;
    /// Replaces any update notice with a new one showing `notice` (not modal).
    virtual void showUpdateNotice(const UpdateNotice &notice) { (void)notice; }
    /// The application's error report: a message box with the failure's text, for failures
    /// that are reported without ending the operation that met them.
    virtual void showErrorReport(const std::string &text) { (void)text; }
};

/// Powering off or hibernating the computer.
class Power {
public:
    virtual ~Power() = default;
    virtual bool canHibernate() = 0;
    virtual bool hibernate() = 0;
    virtual bool powerOff() = 0;
};

/// One element of an update document: its name and text.
struct UpdateElement {
    std::string name;
    std::string text;
};

/// The publisher's update documents.
class UpdateSource {
public:
    /// The direct children of the document's root element, in document order, or nothing
    /// when the fetch or the parse failed.
    using FetchResult = std::optional<std::vector<UpdateElement>>;
    using FetchHandler = std::function<void(FetchResult)>;

    virtual ~UpdateSource() = default;
    /// Whether the computer is connected to a network; true when the system cannot tell.
    virtual bool connected() = 0;
    /// Starts fetching one channel's document ("/Zelvan_Win.XML" or "/Zelvan_Mob.XML")
    /// and returns at once; `done` is called exactly once, later, from the event loop,
    /// with the result (a failure when no answer came within the source's time limit).
    virtual void fetch(const std::string &documentPath, FetchHandler done) = 0;
};

/// The desktop's "open" action.
class Shell {
public:
    virtual ~Shell() = default;
    /// Opens a local file (relative names resolve in the program folder) or a web address.
    virtual bool open(const std::string &target) = 0;
};

/// Which picture of a set the main window shows.
struct DayTimeTexts {
    // In the order Fajer, Sherook, Dahor, Aser, Makrib, Esha.
    std::string times[6];
    std::string letters[6];
};

/// What the main window shows. The core computes the texts; the window paints them.
class MainView {
public:
    virtual ~MainView() = default;
    virtual void setCity(const std::string &name) = 0;
    /// Gregorian date text ("yyyy/mm/dd") and weekday picture, 1 = Sunday .. 7 = Saturday.
    virtual void setDate(const std::string &text, int weekday) = 0;
    /// Hijri date text and month picture, 1..12 (0 keeps the picture shown before).
    virtual void setHijriDate(const std::string &text, int month) = 0;
    virtual void setDayTimes(const DayTimeTexts &texts) = 0;
    /// Caption of the clock toggle ("12" or "24").
    virtual void setClockToggleCaption(const std::string &caption) = 0;
    virtual void setIndicator(const std::string &elapsedCaption, const std::string &elapsedWording,
        const std::string &remainingCaption, const std::string &remainingWording)
        = 0;
    /// The window's caption (title bar text).
    virtual void setTitle(const std::string &title) { (void)title; }
};

} // namespace zelvan
