/*
 * Sends each error report to a modal message box or, while collectors live, to the innermost one;
 * collectors form a stack through m_outer.
 */
#include "ui/handler_guard.h"

#include <QApplication>
#include <QMessageBox>

namespace zelvan::ui {

namespace {
ReportCollector *g_collector = nullptr;
} // namespace

ReportCollector::ReportCollector()
    : m_outer(g_collector)
{
    g_collector = this;
}

ReportCollector::~ReportCollector()
{
    if (m_collecting)
        g_collector = m_outer;
}

void ReportCollector::showCollected()
{
    if (!m_collecting)
        return;
    m_collecting = false;
    // The collector is popped before showing, so the shown reports reach an outer collector, if
    // any, rather than this one.
    g_collector = m_outer;
    const std::vector<QString> reports = std::move(m_reports);
    for (const QString &text : reports)
        showErrorReport(text);
}

void showErrorReport(const QString &text)
{
    if (g_collector != nullptr) {
        g_collector->m_reports.push_back(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setLayoutDirection(Qt::RightToLeft);
    box.exec();
}

void endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace zelvan::ui
