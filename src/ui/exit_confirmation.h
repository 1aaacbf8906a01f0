#pragma once

#include <QDialog>

class QLabel;

namespace zelvan::ui {

class ShapeButton;

/// The exit confirmation: a 240 x 130 dialog without caption buttons or title text, on
/// top, centred, its background picture behind the question and the buttons "نعم" and
/// "لا". It is built hidden at start-up and reused for every exit request.
///
/// It also answers whether this running copy has ever shown it: from its first showing
/// on, a second start of the program is told so (and shows its notice) instead of
/// bringing this copy forward.
class ExitConfirmation final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExitConfirmation)

public:
    explicit ExitConfirmation(QWidget *parent = nullptr);

    /// Whether the window has been shown at least once in this run.
    bool hasBeenShown() const { return m_hasBeenShown; }

    ShapeButton *yesButton() const { return m_yes; }
    ShapeButton *noButton() const { return m_no; }

signals:
    /// Emitted once, at the first showing.
    void firstShown();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_question = nullptr;
    ShapeButton *m_yes = nullptr;
    ShapeButton *m_no = nullptr;
    bool m_hasBeenShown = false;
};

} // namespace zelvan::ui
