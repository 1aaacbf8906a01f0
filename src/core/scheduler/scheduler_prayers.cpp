#include "core/scheduler/scheduler.h"

#include "core/scheduler/ignore_failure.h"
#include "core/scheduler/prayer_table.h"

#include <cstddef>
#include <optional>

namespace zelvan {

namespace {

constexpr int kReminderBalloonSeconds = 12;

using OffsetField = double LiveSettings::*PrayerEntry::*;

// The reminder sound of a kind (0 Quran verse, 1 hadith, anything else none).
const char *reminderSound(int kind, const char *verse, const char *hadith)
{
    return kind == 0 ? verse : kind == 1 ? hadith : nullptr;
}

// The first prayer, in table order, whose reminder is due at `clock`: its time, nudged into
// second 01, moved by its offset (earlier when `sign` is -1, later when +1). A prayer whose
// offset is 0 has no reminder. Offsets are used unrounded.
std::optional<std::size_t> firstDueReminder(
    const ProgramState &state, const std::string &clock, OffsetField offset, int sign)
{
    for (std::size_t i = 0; i < kPrayers.size(); ++i) {
        const double value = state.settings.*(kPrayers[i].*offset);
        if (value == 0)
            continue;
        const DateTime due = state.today.*(kPrayers[i].time) + (kReminderNudge + sign * value);
        if (due.clockText() == clock)
            return i;
    }
    return std::nullopt;
}

// The prayer that came before the one named in the indicator's next-prayer name.
std::optional<std::size_t> passedPrayer(const std::string &nextPrayerName)
{
    for (std::size_t i = 0; i < kPrayers.size(); ++i) {
        if (nextPrayerName == kPrayers[(i + 1) % kPrayers.size()].spacedName)
            return i;
    }
    return std::nullopt;
}

} // namespace

void Scheduler::BeforeReminder(const std::string &clock)
{
    if (!firstDueReminder(m_state, clock, &PrayerEntry::before, -1))
        return;
    m_state.quietMinuteCount = 0;
    ignoreFailure([&] { m_ports.windows.takeDown(WindowKind::Athan); });
    if (const char *sound
        = reminderSound(m_state.settings.AdnKindBF, "Before_A.mp3", "Before_H.mp3"))
        PlayOnAthanPlayer(sound);
    ArmBalloon();
    ignoreFailure([&] { m_ports.windows.takeDown(WindowKind::Dua); });
    // A pinned du'a window taken down here would otherwise stop the pop-ups for good.
    m_state.duaPinned = false;
    ignoreFailure([&] {
        m_ports.tray.showBalloon(
            "\r  " + m_state.remainingCaption + " " + m_state.wordings.remaining() + "  \r\r",
            BalloonIcon::None, kReminderBalloonSeconds);
    });
}

void Scheduler::AfterReminder(const std::string &clock)
{
    if (!firstDueReminder(m_state, clock, &PrayerEntry::after, +1))
        return;
    m_state.quietMinuteCount = 0;
    ignoreFailure([&] { m_ports.windows.takeDown(WindowKind::Athan); });
    if (const char *sound = reminderSound(m_state.settings.AdnKindAF, "After_A.mp3", "After_H.mp3"))
        PlayOnAthanPlayer(sound);
    // The passed prayer follows the indicator; when its name is unknown the phrase is empty
    // and the previous passed name stays.
    std::string phrase;
    if (const auto passed = passedPrayer(m_state.nextPrayerName)) {
        m_state.passedPrayerName = kPrayers[*passed].spacedName;
        phrase = m_state.settings.*(kPrayers[*passed].phrase);
    }
    ArmBalloon();
    ignoreFailure([&] {
        m_ports.tray.showBalloon(
            "\r   مضى " + phrase + "  على أذان " + m_state.passedPrayerName + "  \r",
            BalloonIcon::Warning, kReminderBalloonSeconds);
    });
}

void Scheduler::Athans(const std::string &clock)
{
    // Each prayer on its own: two prayers at the same time both open, the second replacing
    // the first.
    for (const PrayerEntry &prayer : kPrayers) {
        if ((m_state.today.*(prayer.time)).clockText() != clock)
            continue;
        m_state.quietMinuteCount = 0;
        ignoreFailure([&] { m_ports.windows.takeDown(WindowKind::Athan); });
        ignoreFailure([&] { m_ports.windows.bringToFront(); });
        ignoreFailure([&] { m_ports.windows.openAthanWindow(prayer.athanName); });
        ignoreFailure([&] { m_ports.windows.bringToFront(); });
    }
}

} // namespace zelvan
