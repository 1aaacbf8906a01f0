#pragma once

#include "core/athan/muezzin_choice.h"
#include "ui/shape_button.h"

#include <QAbstractButton>
#include <QDialog>

#include <array>

class QCheckBox;
class QRadioButton;

namespace zelvan::ui {

/// The preview button: the play or the stop symbol on a rounded face.
class PreviewButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewButton)

public:
    explicit PreviewButton(QWidget *parent = nullptr);
    /// Shows the stop symbol (a click stops) or the play symbol (a click plays).
    void setStopState(bool stop);
    bool stopState() const { return m_stop; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_stop = false;
};

/// The muezzin chooser: five muezzins, rotation, a preview of each recording, and OK, which
/// stores the choice. Modal, created for each use.
class MuezzinChooser final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MuezzinChooser)

public:
    static constexpr QSize kSize {255, 332};

    MuezzinChooser(AthanContext &context, const ButtonFace &face, QWidget *parent = nullptr);

    const MuezzinChoice &choice() const { return m_choice; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void runShowSequence();
    void select(int muezzin);
    void showChoice();

    MuezzinChoice m_choice;
    bool m_shown = false;
    std::array<QRadioButton *, 5> m_radios {};
    QCheckBox *m_rotation = nullptr;
    PreviewButton *m_preview = nullptr;
    ShapeButton *m_ok = nullptr;
};

/// Creates the chooser, lends it the face, shows it modally and releases it.
void openMuezzinChooser(AthanContext &context, const ButtonFace &face, QWidget *parent = nullptr);

} // namespace zelvan::ui
