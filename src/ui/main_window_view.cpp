#include "ui/main_window_view.h"

#include "core/calendar/calendar_names.h"
#include "ui/interface_font.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/shape_button.h"
#include "ui/window_placement.h"

#include <QLabel>

namespace zelvan::ui {

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The names of the six rows, which the background picture shows beside the times; a screen
// reader reads them with each time.
constexpr const char *kRowNames[6] = {"الفجر", "الشروق", "الظهر", "العصر", "المغرب", "العشاء"};

// What a screen reader says for a duration line: its wording without the frame of a waw and
// blanks that keeps it centred.
QString spokenDuration(const std::string &line)
{
    QString spoken = text(line).trimmed();
    const QChar waw(0x0648);
    if (spoken.startsWith(waw) && spoken.size() > 1 && spoken.at(1).isSpace())
        spoken.remove(0, 1);
    if (spoken.endsWith(waw) && spoken.size() > 1 && spoken.at(spoken.size() - 2).isSpace())
        spoken.chop(1);
    return spoken.trimmed();
}

} // namespace

MainWindowView::MainWindowView(MainWindow &window)
    : m_window(window)
{
}

void MainWindowView::setCity(const std::string &name)
{
    setFittedText(m_window.cityLabel(), text(name), MainWindow::kCityPixelHeight);
}

void MainWindowView::setDate(const std::string &dateText, int weekday)
{
    setFittedText(m_window.dateLabel(), text(dateText), MainWindow::kDatePixelHeight);
    if (m_window.setWeekday(weekday)) {
        m_window.weekdayImage()->setAccessibleName(QString::fromUtf8(weekdayName(weekday)));
    }
}

void MainWindowView::setHijriDate(const std::string &dateText, int month)
{
    setFittedText(m_window.hijriDateLabel(), text(dateText), MainWindow::kDatePixelHeight);
    // Month 0 (and anything outside 1..12) keeps the picture shown before.
    if (m_window.setHijriMonth(month)) {
        m_window.hijriMonthImage()->setAccessibleName(QString::fromUtf8(hijriMonthName(month)));
    }
}

void MainWindowView::setDayTimes(const DayTimeTexts &texts)
{
    for (int i = 0; i < 6; ++i) {
        m_window.timeLabels()[i]->setText(text(texts.times[i]));
        m_window.timeLabels()[i]->setAccessibleName(
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(kRowNames[i]), text(texts.times[i]), text(texts.letters[i]))
                .trimmed());
        QLabel *letter = m_window.letterLabels()[i];
        // The wide morning letter is drawn a little smaller so that it stays inside its label.
        setFittedText(letter, text(texts.letters[i]), MainWindow::kTimePixelHeight);
        // 24-hour times come without letters: their labels are hidden.
        letter->setVisible(!texts.letters[i].empty());
    }
}

void MainWindowView::setClockToggleCaption(const std::string &caption)
{
    m_window.clockToggle()->setText(text(caption));
}

void MainWindowView::setIndicator(const std::string &elapsedCaption,
    const std::string &elapsedWording, const std::string &remainingCaption,
    const std::string &remainingWording)
{
    const std::string *texts[4]
        = {&elapsedCaption, &elapsedWording, &remainingCaption, &remainingWording};
    for (int i = 0; i < 4; ++i) {
        QLabel *label = m_window.indicatorLabels()[i];
        // The durations come framed by a waw and 17 blanks on each side, wider than the
        // label: centred, the frames fall outside it and only the wording shows.
        if (i % 2 == 1) {
            label->setText(text(*texts[i]));
            label->setAccessibleName(spokenDuration(*texts[i]));
        } else {
            setFittedText(label, text(*texts[i]), MainWindow::kIndicatorPixelHeights[i]);
        }
    }
}

void MainWindowView::setTitle(const std::string &title)
{
    m_window.setWindowTitle(rightToLeftCaption(text(title)));
}

} // namespace zelvan::ui
