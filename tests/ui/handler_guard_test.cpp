#include "core/program_end.h"
#include "ui/handler_guard.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::ui {
namespace {

// A fatal notice has been shown and the operation asks for the end of the program: the
// guard leaves the running event loop instead of reporting an error and carrying on.
// It runs in the application's own loop, which starts afresh: a bare QEventLoop would leave
// the request to end behind, and every later loop in this test program would end at once.
TEST(HandlerGuard, ARequestToEndTheProgramLeavesTheEventLoop)
{
    bool after = false;
    QTimer::singleShot(0, [&after] {
        guarded([] { throw ProgramEndRequested {}; });
        after = true;
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    timeout.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(after); // the guard itself returns; the loop ends behind it
}

} // namespace
} // namespace zelvan::ui
