// Drawing the pictures: what the main window pays at start-up for its background, and what
// a day change pays for a weekday and a month plaque. The cache is cleared for each run.
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

namespace {

void drawPicture(benchmark::State &state, const char *name)
{
    for (auto _ : state) {
        QPixmapCache::clear();
        benchmark::DoNotOptimize(zelvan::ui::picture(QString::fromLatin1(name)));
    }
}

BENCHMARK_CAPTURE(drawPicture, main_background, "main_background")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, about, "about")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, weekday, "D4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawPicture, button_menu, "button_menu")->Unit(benchmark::kMillisecond);

void drawCachedBackground(benchmark::State &state)
{
    zelvan::ui::picture(QStringLiteral("main_background"));
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvan::ui::picture(QStringLiteral("main_background")));
}
BENCHMARK(drawCachedBackground);

void programIcon(benchmark::State &state)
{
    for (auto _ : state) {
        QPixmapCache::clear();
        benchmark::DoNotOptimize(zelvan::ui::programIcon());
    }
}
BENCHMARK(programIcon)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
