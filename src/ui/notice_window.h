#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QAbstractButton;
class QWidget;

namespace zelvan::ui {

/// The notice and picture window (window class "TForm7"): 433 x 305, no border, on top of
/// other windows, centred. Its picture face (a panel with the about picture, two
/// hot areas over the address lines and the hidden help and OK buttons) covers its message
/// face (two centred lines and an OK button). As built it is in its design state, the
/// picture face: the splash. Both OK buttons close it.
class NoticeWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeWindow)

public:
    /// The client area in its design state.
    static constexpr QSize kDesignSize {433, 305};
    /// ShowNotice's outer size when no width is given.
    static constexpr QSize kNoticeOuterSize {220, 169};
    /// The dialog frame counted in an outer size: a 3-pixel border on each side and a
    /// 26-pixel title bar. The client area is the outer size less this.
    static constexpr QSize kDialogFrame {6, 29};

    explicit NoticeWindow(QWidget *parent = nullptr);

    /// Turns the window into the notice: dialog border with an empty title, the outer size
    /// (220 wide unless outerWidth is given, 169 high), the two lines (each lineWidth wide
    /// when an outer width is given), the picture face hidden.
    void becomeNotice(
        const QString &line1, const QString &line2, int outerWidth = 0, int lineWidth = 0);

    QLabel *firstLine() const { return m_firstLine; }
    QLabel *secondLine() const { return m_secondLine; }
    QWidget *picturePanel() const { return m_panel; }
    /// Hot areas over the picture's web-address and e-mail lines (the about window's links).
    QAbstractButton *webAddressArea() const { return m_webArea; }
    QAbstractButton *emailArea() const { return m_emailArea; }
    /// The picture face's help and OK buttons, hidden in the design state.
    QAbstractButton *helpButton() const { return m_helpButton; }
    QAbstractButton *pictureOkButton() const { return m_pictureOk; }
    QAbstractButton *messageOkButton() const { return m_messageOk; }

private:
    QLabel *m_firstLine = nullptr;
    QLabel *m_secondLine = nullptr;
    QAbstractButton *m_messageOk = nullptr;
    QWidget *m_panel = nullptr;
    QAbstractButton *m_webArea = nullptr;
    QAbstractButton *m_emailArea = nullptr;
    QAbstractButton *m_helpButton = nullptr;
    QAbstractButton *m_pictureOk = nullptr;
};

/// A notice ready to show (ShowNotice without showing it).
std::unique_ptr<NoticeWindow> makeNotice(
    const QString &line1, const QString &line2, int outerWidth = 0, int lineWidth = 0);

/// The small modal notice: two lines and the button "موافق", centred and on top of other
/// windows; returns when the button (or the window's close box) closes it.
void ShowNotice(const QString &line1, const QString &line2, int outerWidth = 0, int lineWidth = 0);

/// The about picture with the publisher's web address and e-mail address written on its
/// two blank lines, at the given size.
QPixmap aboutPictureWithAddresses(QSize size, qreal devicePixelRatio);

} // namespace zelvan::ui
