#include "ui/handler_guard.h"

#include <QApplication>
#include <QMessageBox>

namespace zelvan::ui {

void showErrorReport(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setLayoutDirection(Qt::RightToLeft);
    box.exec();
}

void endProgram()
{
    QCoreApplication::exit(0);
}

} // namespace zelvan::ui
