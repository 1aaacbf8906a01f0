#pragma once

#include <QAbstractButton>
#include <QString>

namespace zelvan::ui {

/// The face of a rounded picture button: the name of its picture (see pictures.h). The
/// hovered and pressed looks are the pictures NAME_hover and NAME_down when they exist.
/// An empty name is no face: the button draws a plain rounded shape in the program's green.
struct ButtonFace {
    QString pictureName;
    bool operator==(const ButtonFace &) const = default;
};

/// A rounded picture button: its face picture stretched over the button, the caption
/// centred on it in white bold text, a hand cursor. Dialog buttons carry no face of
/// their own; whoever opens the dialog lends them one with setFace().
class ShapeButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapeButton)

public:
    /// captionPixels: the pixel height of the caption's font.
    explicit ShapeButton(const QString &caption, int captionPixels, QWidget *parent = nullptr);

    ButtonFace face() const { return m_face; }
    void setFace(const ButtonFace &face);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    ButtonFace m_face;
    bool m_hovered = false;
};

} // namespace zelvan::ui
