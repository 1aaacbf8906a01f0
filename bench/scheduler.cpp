// The cost of the scheduler's work for one wall-clock second: outside the check window it
// only counts; inside it compares the clock texts and runs the indicator.

#include "core/scheduler/scheduler.h"
#include "core/scheduler/indicator.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zelvan;

class BenchHost final : public SchedulerHost {
public:
    explicit BenchHost(ProgramState &state)
        : m_state(state)
    {
    }
    void ReloadDay(DateTime now) override
    {
        m_state.lastLoadedDate = static_cast<int>(now.value());
    }
    void RunIndicator() override { ComputeIndicator(m_state, DateTime::fromTime(12, 0)); }
    void EnableUpdateTimer() override { }

private:
    ProgramState &m_state;
};

void processSecondAt(benchmark::State &bench, int second)
{
    test::TempDir folder;
    ProgramState state;
    state.settings.STYTim = 0; // no du'a windows piling up in the fake
    state.today = {DateTime::fromTime(6, 0), DateTime::fromTime(4, 30), DateTime::fromTime(12, 30),
        DateTime::fromTime(15, 45), DateTime::fromTime(18, 20), DateTime::fromTime(19, 45)};
    test::FakeAudioPlayer athan, secondary;
    test::FakeTray tray;
    test::FakeWindows windows;
    test::FakePower power;
    BenchHost host(state);
    Scheduler scheduler(state, {athan, secondary, tray, windows, power}, host, folder.path(),
        folder / "Qor_File.ini");
    const DateTime now = DateTime::fromCivil({2026, 3, 13, 10, 7, second});
    state.lastLoadedDate = static_cast<int>(now.value());
    for (auto _ : bench) {
        scheduler.ProcessSecond(now);
        benchmark::DoNotOptimize(state.quietMinuteCount);
    }
}

void OutsideTheCheckWindow(benchmark::State &bench)
{
    processSecondAt(bench, 30);
}
BENCHMARK(OutsideTheCheckWindow);

void InsideTheCheckWindow(benchmark::State &bench)
{
    processSecondAt(bench, 59);
}
BENCHMARK(InsideTheCheckWindow);

} // namespace
