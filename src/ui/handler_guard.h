#pragma once

#include "core/program_end.h"

#include <QString>

#include <exception>
#include <functional>
#include <vector>

namespace zelvan::ui {

/// Shows the application's error report: a message box with the failure's text. While a
/// ReportCollector lives the text is collected instead, to be shown when it is safe.
void showErrorReport(const QString &text);

/// Collects the error reports raised while it lives (the innermost one collects), so that a
/// modal message box never opens in the middle of the scheduler's tick, where its event loop
/// would let the timer and the windows run underneath the handler that is still waiting on it.
class ReportCollector final {
public:
    ReportCollector();
    ~ReportCollector();
    ReportCollector(const ReportCollector &) = delete;
    ReportCollector &operator=(const ReportCollector &) = delete;

    /// Stops collecting and shows what was collected, in order.
    void showCollected();

private:
    friend void showErrorReport(const QString &text);
    std::vector<QString> m_reports;
    ReportCollector *m_outer;
    bool m_collecting = true;
};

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
