#pragma once

#include "core/ports.h"
#include "ui/shape_button.h"

#include <QWidget>

#include <functional>

class QLabel;
class QAbstractButton;

namespace zelvan::ui {

/// The update notice (window class "TFrm_Update_Win"): 436 x 208, on top of other windows,
/// centred, with the announced version, its text and the buttons "تحميل" (download) and
/// "خروج" (exit). Not modal; it is destroyed when it closes.
class UpdateNoticeWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpdateNoticeWindow)

public:
    static constexpr QSize kClientSize {436, 208};

    /// What the download button does, in this order around closing the window.
    struct DownloadSteps {
        std::function<void(const UpdateNotice &)> acknowledge; // store a mobile announcement
        std::function<void()> minimizeApplication;
        std::function<void(const UpdateNotice &)> openLink; // only web addresses open
    };

    UpdateNoticeWindow(const UpdateNotice &notice, const ButtonFace &face, DownloadSteps steps,
        QWidget *parent = nullptr);

    const UpdateNotice &notice() const { return m_notice; }
    QLabel *versionLabel() const { return m_version; }
    QLabel *textLabel() const { return m_text; }
    QAbstractButton *downloadButton() const { return m_download; }
    QAbstractButton *exitButton() const { return m_exit; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void download();

    UpdateNotice m_notice;
    DownloadSteps m_steps;
    QLabel *m_version = nullptr;
    QLabel *m_text = nullptr;
    QAbstractButton *m_download = nullptr;
    QAbstractButton *m_exit = nullptr;
};

} // namespace zelvan::ui
