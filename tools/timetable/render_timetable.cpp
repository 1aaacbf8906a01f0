// Writes one printed timetable as a PDF page from the database of the program folder:
//
//   zelvan_render_timetable OUT.pdf [--ramadan=YYYY-MM-DD] [--month=N] [--plain]
//       [--city=TABLE] [--today=YYYY-MM-DD] [--summer] [--program-folder=DIR]
//
// A month timetable unless --ramadan gives the first day of Ramadan; coloured unless --plain;
// Benghazi unless --city names another table; the month of --today (default: today) unless
// --month; with --summer, summer time on over the default window (14 March to 10 November).
#include "core/store/city_catalogue.h"
#include "core/store/prayer_store.h"
#include "core/timetable/timetable_listing.h"
#include "platform/desktop_shell.h"
#include "ui/qt_windows.h"
#include "ui/timetable_report.h"

#include <QApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

using namespace zelvan;

// Returns nullopt for any text QDate cannot read as an ISO date, such as a month of 13, so that
// main can answer with the usage text.
std::optional<DateTime> dateOf(const QString &text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return DateTime::fromDate(date.year(), date.month(), date.day());
}

// Exits with 2 for bad arguments, keeping 1 for failures while rendering or writing.
int usage()
{
    std::fputs("usage: zelvan_render_timetable OUT.pdf [--ramadan=YYYY-MM-DD] [--month=N] "
               "[--plain] [--city=TABLE] [--today=YYYY-MM-DD] [--summer] "
               "[--program-folder=DIR]\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Falls back to the offscreen platform so the tool can run without a display, unless the
    // environment already chooses one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    // The output path must come first; takeFirst below removes it, so the loop sees only options.
    if (arguments.isEmpty() || arguments.front().startsWith(QLatin1String("--")))
        return usage();
    const QString out = arguments.takeFirst();

    TimetableKind kind = TimetableKind::Month;
    ui::ReportVariant variant = ui::ReportVariant::Coloured;
    const QDate now = QDate::currentDate();
    DateTime today = DateTime::fromDate(now.year(), now.month(), now.day());
    std::optional<int> month;
    // The defaults hold until an option replaces them; when an option is given twice, the later
    // one wins.
    TimetableSettings settings {SummerWindow(), DefaultRamadanFirstDay()};
    QString table = QString::fromUtf8(CityCatalogue::defaultCity().table);
    QString programFolder = QStringLiteral(ZELVAN_PROGRAM_DIR);
    for (const QString &argument : arguments) {
        // Takes everything after the first '=', so a value may itself contain '='; options with no
        // '=' get an empty value.
        const QString value = argument.section(QLatin1Char('='), 1);
        if (argument.startsWith(QLatin1String("--ramadan="))) {
            const std::optional<DateTime> first = dateOf(value);
            if (!first)
                return usage();
            kind = TimetableKind::Ramadan;
            settings.ramadanFirstDay = *first;
        } else if (argument.startsWith(QLatin1String("--today="))) {
            const std::optional<DateTime> date = dateOf(value);
            if (!date)
                return usage();
            today = *date;
        } else if (argument.startsWith(QLatin1String("--month="))) {
            // toInt gives 0 for text that is not a number, which the range check rejects.
            month = value.toInt();
            if (*month < 1 || *month > 12)
                return usage();
        } else if (argument == QLatin1String("--plain")) {
            variant = ui::ReportVariant::Plain;
        } else if (argument == QLatin1String("--summer")) {
            // Replaces the default window with summer time on from 14 March to 10 November.
            settings.summer = SummerWindow("1", "14", "3", "10", "11");
        } else if (argument.startsWith(QLatin1String("--city="))) {
            table = value;
        } else if (argument.startsWith(QLatin1String("--program-folder="))) {
            programFolder = value;
        } else {
            return usage();
        }
    }
    // The city table is looked up before the database is opened, so an unknown name fails fast
    // with the usage exit code 2.
    const CityEntry *city = CityCatalogue::findByTable(table.toStdString());
    if (city == nullptr) {
        std::fprintf(stderr, "no city table %s\n", qPrintable(table));
        return 2;
    }

    // Errors thrown while opening the store or building the listing are printed and end the tool
    // with 1.
    try {
        platform::DesktopShell shell;
        ui::QtWindows windows(shell);
        PrayerStore store(programFolder.toStdString(), programFolder.toStdString(), windows);
        // The store is opened before a city is selected, and the listing is built from the rows of
        // that city.
        store.OpenForReading();
        store.SelectCity(city->name);
        TimetableListing listing(kind, store.allRows(), settings, today);
        // Without --month, the listing keeps the month it derives from today.
        if (month)
            listing.showMonth(*month);
        if (!ui::writeTimetablePdf(out, listing.report(std::string(city->name)), variant)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
