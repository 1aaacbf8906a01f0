#pragma once

#include "core/ports.h"

#include <QDialog>

class QLabel;

namespace zelvan::ui {

class ClickArea;

/// The cannot-shut-down notice: a 333 x 145 dialog with a close box and no title text,
/// on top, centred, shown without being modal; closing it in any way destroys it.
///
/// Design form (hibernation is not available): the notice picture with its "click here"
/// words, over which a hot area opens the help page on hibernation and closes the notice.
/// Failure form (the system refused to power off): one line of text.
class CannotShutDownNotice final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CannotShutDownNotice)

public:
    /// The page the hot area opens, relative to the program folder.
    static constexpr const char *kHelpPage = "Help/Readme.htm";

    CannotShutDownNotice(CannotShutDownForm form, Shell &shell, QWidget *parent = nullptr);

    CannotShutDownForm form() const { return m_form; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void openHibernationHelp();

    CannotShutDownForm m_form;
    Shell &m_shell;
    QLabel *m_failureText = nullptr;
    ClickArea *m_link = nullptr;
};

} // namespace zelvan::ui
