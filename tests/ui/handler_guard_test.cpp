#include "core/program_end.h"
#include "ui/handler_guard.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelvan::ui {
namespace {

// A fatal notice has been shown and the operation asks for the end of the program: the
// guard leaves the running event loop instead of reporting an error and carrying on.
TEST(HandlerGuard, ARequestToEndTheProgramLeavesTheEventLoop)
{
    QEventLoop loop;
    bool after = false;
    QTimer::singleShot(0, [&after] {
        guarded([] { throw ProgramEndRequested {}; });
        after = true;
    });
    QTimer::singleShot(5000, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(after); // the guard itself returns; the loop ends behind it
}

} // namespace
} // namespace zelvan::ui
