#include "core/store/prayer_store.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace zelvan;

struct Folders {
    Folders()
    {
        std::filesystem::create_directory(program);
        std::filesystem::copy_file(
            std::filesystem::path(ZELVAN_PROGRAM_DIR) / "Data_", program / "Data_");
    }
    test::TempDir root;
    std::filesystem::path program = root / "program";
    std::filesystem::path user = root / "Vivivu Zuza";
    test::FakeWindows windows;
};

// The first start: the working copy is made, opened and checked.
void PrepareStoreWithCopy(benchmark::State &state)
{
    Folders f;
    PrayerStore store(f.program, f.user, f.windows);
    for (auto _ : state) {
        state.PauseTiming();
        store.CloseStore();
        std::filesystem::remove(store.workingPath());
        state.ResumeTiming();
        store.PrepareStore();
    }
}
BENCHMARK(PrepareStoreWithCopy)->Unit(benchmark::kMillisecond);

// Every later start: the working copy is in place, opened and checked.
void PrepareStoreWithoutCopy(benchmark::State &state)
{
    Folders f;
    PrayerStore store(f.program, f.user, f.windows);
    store.PrepareStore();
    for (auto _ : state) {
        store.CloseStore();
        store.PrepareStore();
    }
}
BENCHMARK(PrepareStoreWithoutCopy)->Unit(benchmark::kMillisecond);

// One day's row on an open connection, as at the change of date.
void LoadDayRow(benchmark::State &state)
{
    Folders f;
    PrayerStore store(f.program, f.user, f.windows);
    store.PrepareStore();
    store.SelectCity("طرابلس");
    DateTime day = DateTime::fromDate(2026, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.LoadDayRow(day));
        day = day + 1;
    }
}
BENCHMARK(LoadDayRow)->Unit(benchmark::kMicrosecond);

// A month's rows for the timetable.
void MonthRows(benchmark::State &state)
{
    Folders f;
    PrayerStore store(f.program, f.user, f.windows);
    store.PrepareStore();
    int month = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.monthRows(month % 12 + 1));
        ++month;
    }
}
BENCHMARK(MonthRows)->Unit(benchmark::kMicrosecond);

} // namespace
