#pragma once

#include "core/program_end.h"

#include <QString>

#include <exception>
#include <functional>

namespace zelvan::ui {

/// Shows the application's error report: a message box with the failure's text.
void showErrorReport(const QString &text);

/// Ends the event loop, and with it the program: a fatal notice has been shown.
void endProgram();

/// Runs a handler; an exception ends it and reaches the error report, except the request
/// to end the program, which ends it.
template <typename F> void guarded(F &&handler)
{
    try {
        std::invoke(std::forward<F>(handler));
    } catch (const ProgramEndRequested &) {
        endProgram();
    } catch (const std::exception &e) {
        showErrorReport(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Unknown error"));
    }
}

} // namespace zelvan::ui
