#pragma once

#include "core/athan/athan_playback.h"
#include "ui/shape_button.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace zelvan::ui {

class ScrollBand;

/// What the athan window is told when it is created.
struct AthanAnnouncement {
    QString prayerName; // "الفجر", "الظهر", "العصر", "المغرب" or "العشاء"
    QString cityName; // the main window's city
    bool soundOff = false; // the athan sound is switched off
    ButtonFace face {QStringLiteral("button_small")}; // lent by the main window's clock toggle
};

/// The athan window: announces the prayer that has come and for which city, shows a scrolling
/// supplication, and on first showing starts the athan. It stays on top, is centred, and is
/// destroyed when it closes; closing it never stops the sound.
class AthanWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AthanWindow)

public:
    static constexpr QSize kSize {381, 320};

    AthanWindow(AthanContext &context, AthanAnnouncement announcement, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void runShowSequence();

    AthanContext &m_context;
    AthanAnnouncement m_announcement;
    bool m_shown = false;
    int m_textPixels = 0; // height of the window's texts
    QLabel *m_prayer = nullptr;
    QLabel *m_city = nullptr;
    QLabel *m_soundOff = nullptr;
    ShapeButton *m_ok = nullptr;
    ScrollBand *m_band = nullptr;
};

/// The line of supplication the athan window scrolls.
QString athanSupplication();

} // namespace zelvan::ui
