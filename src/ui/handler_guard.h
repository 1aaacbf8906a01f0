#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace zelvan::ui {

/// Shows the application's error report: a message box with the failure's text.
void showErrorReport(const QString &text);

/// Runs a handler; an exception ends it and reaches the error report.
template <typename F>
void guarded(F &&handler)
{
    try {
        std::invoke(std::forward<F>(handler));
    } catch (const std::exception &e) {
        showErrorReport(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Unknown error"));
    }
}

} // namespace zelvan::ui
