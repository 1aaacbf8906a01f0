#pragma once

#include "core/companions/dua_order.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPrinter;

namespace zelvan {
class Program;
}

namespace zelvan::ui {

class ShapeButton;

/// The du'a pop-up: a small borderless window on top of the others, in a corner of the screen,
/// showing the next supplication under its category's title, with buttons to close, pin, copy
/// and print it. It never takes the keyboard. The program's scheduler creates it, places it
/// vertically and takes it down; the window itself places itself at the right or left edge.
/// Whether it is pinned is the program's flag: closing or destroying the window clears it.
class DuaWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuaWindow)

public:
    static constexpr QSize kSize {236, 186};
    static constexpr QRect kTextRect {8, 33, 217, 147};
    /// Pixel heights of the text: the design size and the small size (12 points) of the long
    /// entries. A text that would still not fit its place is drawn smaller.
    static constexpr int kTextPixels = 19;
    static constexpr int kSmallTextPixels = 16;

    explicit DuaWindow(Program &program, QWidget *parent = nullptr);
    ~DuaWindow() override;

    /// The number whose text the window shows, 0 before it was first shown.
    int number() const { return m_choice.number; }
    QString titleText() const;
    QString duaText() const;

    /// The close button: the window goes out of sight below the screen, unpinned; it stays
    /// until the scheduler takes it down.
    void sendOutOfSight();
    /// The pin button.
    void togglePin();
    /// The copy button: the text alone to the clipboard.
    void copyText() const;
    /// The print button: the text on the default printer, the job titled with the category.
    /// Throws when there is no default printer or printing fails.
    void printText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fill();
    void showPinState(bool pinned);

    Program &m_program;
    DuaChoice m_choice;
    bool m_filled = false;
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    ShapeButton *m_pin = nullptr;
};

/// The font the window draws a text in: Amiri bold, which sets the vowel marks well, at the
/// design or small size, or smaller when the text would not fit the window's text place.
QFont duaTextFont(const QString &text, bool smallFont);

/// Prints the text alone, right to left, on an open printer whose job takes the given title.
/// Throws when the printer cannot be painted on.
void printDuaText(QPrinter &printer, const QString &title, const QString &text);

} // namespace zelvan::ui
