// Making the pictures: what a window pays for its background when the picture is not in the
// cache (decoding the form pre-rendered at build time), against drawing the same picture from
// its SVG, and what a day change pays for a weekday plaque. The cache is cleared for each run.
#include "ui/notice_window.h"
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

namespace {

// picture(): the pre-rendered form at the picture's own size.
void makePicture(benchmark::State &state, const char *name, qreal ratio)
{
    for (auto _ : state) {
        QPixmapCache::clear();
        benchmark::DoNotOptimize(zelvan::ui::picture(QString::fromLatin1(name), {}, ratio));
    }
}

// The same picture drawn from its SVG, as every start did before the pictures were
// pre-rendered (and as a size without a pre-rendered form still is).
void drawFromSvg(benchmark::State &state, const char *name, qreal ratio)
{
    const QString picture = QString::fromLatin1(name);
    const QSize pixels = zelvan::ui::pictureSize(picture) * ratio;
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvan::ui::drawPictureFromSvg(picture, pixels));
}

#define PICTURE_PAIR(label, name)                                                                  \
    BENCHMARK_CAPTURE(makePicture, label, name, 1.0)->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(drawFromSvg, label, name, 1.0)->Unit(benchmark::kMillisecond);

PICTURE_PAIR(main_background, "main_background")
PICTURE_PAIR(about, "about")
PICTURE_PAIR(weekday, "D4")
PICTURE_PAIR(month, "M9")
PICTURE_PAIR(button_menu, "button_menu")
PICTURE_PAIR(clock_face, "clock_face")
PICTURE_PAIR(options_background, "options_background")
PICTURE_PAIR(city_map, "city_map")
BENCHMARK_CAPTURE(makePicture, main_background_2x, "main_background", 2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawFromSvg, main_background_2x, "main_background", 2.0)
    ->Unit(benchmark::kMillisecond);

void drawCachedBackground(benchmark::State &state)
{
    zelvan::ui::picture(QStringLiteral("main_background"));
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvan::ui::picture(QStringLiteral("main_background")));
}
BENCHMARK(drawCachedBackground);

// The splash's face: the about picture with the publisher's addresses written on it.
void splashFace(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvan::ui::aboutPictureWithAddresses(
            zelvan::ui::pictureSize(QStringLiteral("about")), 1.0));
}
BENCHMARK(splashFace)->Unit(benchmark::kMillisecond);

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
