// Printing where no printer is installed: the user is told so and offered a PDF file; the
// page goes to the file chosen (".pdf" added when missing), and nothing is written when the
// user declines.
#include "ui/timetable_printing.h"

#include "support/temp_dir.h"
#include "support/year_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

TimetableReport monthReport()
{
    TimetableListing listing(TimetableKind::Month, yearTable(),
        {SummerWindow(), DefaultRamadanFirstDay()}, DateTime::fromDate(2026, 8, 22));
    return listing.report("بنغازي");
}

// Clicks the notice's button of that text as soon as the notice is shown.
void answerNotice(const QString &buttonText, QString *noticeText)
{
    QTimer::singleShot(0, [buttonText, noticeText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *noticeText = box->text();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == buttonText)
                button->click();
    });
}

TEST(TimetablePrinting, WithoutAPrinterThePageGoesToTheChosenPdfFile)
{
    const TempDir dir;
    const QString chosen = QString::fromStdString((dir / "august").string());
    QString notice, suggested;
    answerNotice(QStringLiteral("حفظ كملف PDF"), &notice);
    const bool written = ui::offerPdfInsteadOfPrinter(
        monthReport(), ui::ReportVariant::Plain, nullptr, [&](QWidget *, const QString &name) {
            suggested = name;
            return chosen;
        });
    EXPECT_TRUE(written);
    EXPECT_EQ(notice, "لا توجد طابعة مثبتة على هذا الجهاز");
    EXPECT_EQ(suggested, "Zelvan-08.pdf");
    QFile pdf(chosen + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

TEST(TimetablePrinting, DecliningThePdfWritesNothing)
{
    QString notice;
    bool asked = false;
    answerNotice(QStringLiteral("إلغاء"), &notice);
    EXPECT_FALSE(ui::offerPdfInsteadOfPrinter(
        monthReport(), ui::ReportVariant::Coloured, nullptr, [&](QWidget *, const QString &) {
            asked = true;
            return QString();
        }));
    EXPECT_FALSE(notice.isEmpty());
    EXPECT_FALSE(asked);
}

} // namespace
} // namespace zelvan::test
