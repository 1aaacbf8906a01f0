#pragma once

// Everything a command needs: the request, the settings, the city and the moment asked about.

#include "core/calendar/date_time.h"
#include "core/store/prayer_store.h"
#include "times/command_line.h"
#include "times/times_settings.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zelvan::times {

struct Context {
    Request request;
    TimesSettings settings;
    CityChoice city;
    /// The date of --date (or today) with the time of --time (or now).
    DateTime moment;
    std::filesystem::path programFolder;
    std::filesystem::path userFolder;

    /// The Hijri correction of --correction, else the settings'.
    std::int8_t hijriCorrection() const;
};

/// The prayer-time store opened for reading only on the chosen city's table: the working
/// copy when it is there and readable, else the packaged database. Nothing is created,
/// copied or mended. Throws StoreError when neither can be read.
class ReadOnlyStore {
public:
    explicit ReadOnlyStore(const Context &context);
    ~ReadOnlyStore();
    ReadOnlyStore(const ReadOnlyStore &) = delete;
    ReadOnlyStore &operator=(const ReadOnlyStore &) = delete;

    PrayerStore &operator*() { return *m_store; }
    PrayerStore *operator->() { return m_store.get(); }

private:
    std::unique_ptr<Windows> m_windows;
    std::unique_ptr<PrayerStore> m_store;
};

} // namespace zelvan::times
