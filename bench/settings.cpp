#include "core/settings/live_settings.h"
#include "core/settings/settings_store.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

/// A settings file holding all 43 keys, as a first start leaves it.
std::filesystem::path fullFile(const zelvan::test::TempDir &dir)
{
    const auto file = zelvan::settingsFilePath(dir.path());
    zelvan::LiveSettings live;
    zelvan::LoadAndRewriteSettings(zelvan::SettingsStore(file), live);
    return file;
}

} // namespace

// The start-up reading of a complete file (nothing to change, so nothing is written).
static void LoadAndRewriteFullFile(benchmark::State &state)
{
    zelvan::test::TempDir dir;
    const auto file = fullFile(dir);
    zelvan::LiveSettings live;
    for (auto _ : state) {
        const auto startup = zelvan::LoadAndRewriteSettings(zelvan::SettingsStore(file), live);
        benchmark::DoNotOptimize(startup.cityName);
    }
}
BENCHMARK(LoadAndRewriteFullFile);

// The start-up reading of a complete file where one value needs normalising, so the whole file
// is replaced on disk every time.
static void LoadAndRewriteFullFileWithChange(benchmark::State &state)
{
    zelvan::test::TempDir dir;
    const auto file = fullFile(dir);
    zelvan::LiveSettings live;
    for (auto _ : state) {
        state.PauseTiming();
        zelvan::SettingsStore(file).WriteString(zelvan::keys::HijriDef, "+1");
        state.ResumeTiming();
        const auto startup = zelvan::LoadAndRewriteSettings(zelvan::SettingsStore(file), live);
        benchmark::DoNotOptimize(startup.cityName);
    }
}
BENCHMARK(LoadAndRewriteFullFileWithChange);

// One key written into a complete file: read, change, write a new file, flush, rename.
static void WriteStringIntoFullFile(benchmark::State &state)
{
    zelvan::test::TempDir dir;
    const auto file = fullFile(dir);
    int n = 0;
    for (auto _ : state) {
        zelvan::SettingsStore(file).WriteString("Pray", "Number", std::to_string(++n % 174 + 1));
    }
}
BENCHMARK(WriteStringIntoFullFile);
