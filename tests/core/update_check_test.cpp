/*
 * Tests update checking in two layers. The first is noticeFor, a decision that turns a fetched
 * list of named elements into an optional notice. The second is UpdateCheck, which on each
 * RunRequested handles at most one pending channel request through a fake source and hands any
 * notice to fake windows. Request and done flags live in the shared ProgramState: a handled
 * request is cleared, and done is set once a fetch is made but stays unset when not connected.
 * Acknowledge records a positive mobile announcement ID, and OpenLink passes only web addresses to
 * the shell.
 */
#include "core/companions/update_check.h"
#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace zelvan::test {
namespace {

// These are the paths the fake source is asked for, one per channel. The fetched list records them
// in order.
const std::string kDesktop = "/Zelvan_Win.XML";
const std::string kMobile = "/Zelvan_Mob.XML";

std::vector<UpdateElement> desktopDocument(const std::string &version)
{
    // Desktop needs these three elements; the mobile document adds ID1.
    return {{"Version1", version}, {"Text1", "إصدار جديد"}, {"Link1", "https://example.org/z"}};
}

std::vector<UpdateElement> mobileDocument(const std::string &version, const std::string &id)
{
    return {{"Version1", version}, {"Text1", "تطبيق الهاتف"}, {"Link1", "https://example.org/m"},
        {"ID1", id}};
}

class UpdateCheckTest : public ::testing::Test {
protected:
    // The source is set before any tick, so every request goes through the fake source.
    UpdateCheckTest() { check.setSource(&source); }

    // One tick of the update timer with the channel's request set.
    bool tick(UpdateChannel channel)
    {
        (channel == UpdateChannel::Desktop ? state.desktopRequest : state.mobileRequest) = true;
        // Returns whether this tick acted on a request. It is false once no request is left.
        return check.RunRequested();
    }
    std::string storedId() const
    {
        // "<missing>" tells an absent key apart from any stored value.
        return SettingsStore(settingsFile).ReadString("Update", "ID", "<missing>");
    }

    TempDir folder;
    std::filesystem::path settingsFile = folder / "Qor_File.ini";
    ProgramState state;
    FakeWindows windows;
    FakeShell shell;
    FakeUpdateSource source;
    // Declared last, so every member it is built from already exists, since members are
    // initialized in declaration order.
    UpdateCheck check {state, windows, shell, settingsFile};
};

TEST(UpdateDecisions, DesktopVersionsAboveThisOneAreShownAsWritten)
{
    struct Case {
        std::string version;
        bool shown;
    };
    // The threshold lies between 3.30 and 3.31. A comma is read like a point, surrounding spaces
    // are ignored, and three-part or non-numeric versions are never shown. A shown notice keeps
    // the version exactly as written, and a desktop notice carries the mobile ID "0".
    for (const Case &c : {Case {"3.3", false}, Case {"3,3", false}, Case {"3.30", false},
             Case {"3.31", true}, Case {"3,31", true}, Case {"4", true}, Case {" 4 ", true},
             Case {"2.9", false}, Case {"abc", false}, Case {"", false}, Case {"4.1.2", false}}) {
        const auto notice = noticeFor(UpdateChannel::Desktop, desktopDocument(c.version), 0);
        EXPECT_EQ(notice.has_value(), c.shown) << c.version;
        if (notice) {
            EXPECT_EQ(notice->version, c.version);
            EXPECT_EQ(notice->text, "إصدار جديد");
            EXPECT_EQ(notice->link, "https://example.org/z");
            EXPECT_EQ(notice->mobileId, "0");
        }
    }
}

TEST(UpdateDecisions, MobileNeedsAPositiveVersionAndANewAnnouncement)
{
    struct Case {
        std::string version, id;
        std::int8_t stored;
        bool shown;
    };
    // A mobile notice needs a version above zero and an ID that parses into the int8 range and
    // differs from the stored one. So "0" is shown against a stored 5 but not against 0, while
    // 200, -129, "x" and "" fail.
    for (const Case &c :
        {Case {"0", "3", 0, false}, Case {"-1", "3", 0, false}, Case {"1.2", "3", 0, true},
            Case {"1.2", "5", 5, false}, Case {"1.2", "6", 5, true}, Case {"1.2", "0", 5, true},
            Case {"1.2", "-4", 0, true}, Case {"1.2", "0", 0, false}, Case {"1.2", "127", 0, true},
            Case {"1.2", "200", 0, false}, Case {"1.2", "-129", 0, false},
            Case {"1.2", "x", 0, false}, Case {"1.2", "", 0, false}}) {
        const auto notice
            = noticeFor(UpdateChannel::Mobile, mobileDocument(c.version, c.id), c.stored);
        EXPECT_EQ(notice.has_value(), c.shown) << c.version << " " << c.id << " " << int(c.stored);
    }
}

TEST(UpdateDecisions, AMissingElementFailsTheWholeRead)
{
    // Removes every element with that name, so the document lacks it entirely.
    auto withoutElement = [](std::vector<UpdateElement> elements, const std::string &name) {
        std::erase_if(elements, [&](const UpdateElement &e) { return e.name == name; });
        return elements;
    };
    for (const char *name : {"Version1", "Text1", "Link1"}) {
        EXPECT_FALSE(
            noticeFor(UpdateChannel::Desktop, withoutElement(desktopDocument("4"), name), 0))
            << name;
        EXPECT_FALSE(
            noticeFor(UpdateChannel::Mobile, withoutElement(mobileDocument("1", "2"), name), 0))
            << name;
    }
    // ID1 is required only on the mobile channel.
    EXPECT_FALSE(
        noticeFor(UpdateChannel::Mobile, withoutElement(mobileDocument("1", "2"), "ID1"), 0));
    // The first element of a name counts; other content is ignored.
    auto document = desktopDocument("4");
    // A leading unknown element and a later second Version1 of "1" change nothing: the first
    // Version1, "4", decides.
    document.insert(document.begin(), {"Other", "x"});
    document.push_back({"Version1", "1"});
    EXPECT_TRUE(noticeFor(UpdateChannel::Desktop, document, 0));
}

TEST(UpdateDecisions, OnlyWebAddressesAreLinks)
{
    // Only http and https count, in any letter case, and something must follow the "//".
    for (const char *link : {"http://example.org", "https://example.org/a?b=c", "HTTPS://EX.ORG"})
        EXPECT_TRUE(isWebAddress(link)) << link;
    for (const char *link : {"/etc/hosts", "mailto:a@b.c", "Help/ReadMe.htm", "file:///etc/hosts",
             "https://", "javascript:alert(1)", ""})
        EXPECT_FALSE(isWebAddress(link)) << link;
}

TEST_F(UpdateCheckTest, ANoticeShowsWhenTheAnswerComesAndTheDayIsDone)
{
    // With the answer held back, the tick only starts the fetch, and the notice arrives when
    // source.answer() runs.
    source.answerAtOnce = false;
    source.documents[kDesktop] = desktopDocument("3.31");
    EXPECT_TRUE(tick(UpdateChannel::Desktop));
    EXPECT_FALSE(state.desktopRequest);
    // Done is set when the fetch starts, not when the answer arrives.
    EXPECT_TRUE(state.desktopDone);
    EXPECT_TRUE(check.fetching(UpdateChannel::Desktop));
    EXPECT_TRUE(windows.updateNotices.empty()); // nothing until the answer

    ASSERT_TRUE(source.answer());
    ASSERT_EQ(windows.updateNotices.size(), 1u);
    EXPECT_EQ(windows.updateNotices[0].version, "3.31");
    // The windows are brought to the front once, together with the notice.
    EXPECT_EQ(windows.broughtToFront, 1);
    EXPECT_FALSE(check.fetching(UpdateChannel::Desktop));

    // Done for the day: a second request fetches nothing.
    tick(UpdateChannel::Desktop);
    EXPECT_EQ(source.fetched.size(), 1u);
}

TEST_F(UpdateCheckTest, NotConnectedIsNotDoneAndIsTriedAgain)
{
    source.isConnected = false;
    source.documents[kDesktop] = desktopDocument("4");
    // Not connected: the request is cleared but done stays unset, so the next request for the day
    // fetches again.
    EXPECT_TRUE(tick(UpdateChannel::Desktop));
    EXPECT_FALSE(state.desktopDone);
    EXPECT_FALSE(state.desktopRequest);
    EXPECT_TRUE(source.fetched.empty());

    source.isConnected = true;
    tick(UpdateChannel::Desktop);
    EXPECT_EQ(source.fetched, std::vector<std::string> {kDesktop});
    EXPECT_EQ(windows.updateNotices.size(), 1u);
}

TEST_F(UpdateCheckTest, AFailedReadShowsNothingAndStaysDone)
{
    // No document is stored for the path, so the fetch fails. The channel still counts as done,
    // and no error is reported to the windows.
    tick(UpdateChannel::Desktop); // no document: the fetch fails
    EXPECT_TRUE(state.desktopDone);
    EXPECT_TRUE(windows.updateNotices.empty());
    EXPECT_TRUE(windows.errorReports.empty());
}

TEST_F(UpdateCheckTest, DesktopFirstThenMobileOnePerTick)
{
    source.documents[kDesktop] = desktopDocument("4");
    source.documents[kMobile] = mobileDocument("2", "7");
    // Desktop is served before mobile, and the mobile request stays pending for the next tick. The
    // third tick finds nothing and returns false.
    state.desktopRequest = state.mobileRequest = true;
    EXPECT_TRUE(check.RunRequested());
    EXPECT_EQ(source.fetched, std::vector<std::string> {kDesktop});
    EXPECT_TRUE(state.mobileRequest);
    EXPECT_TRUE(check.RunRequested());
    EXPECT_EQ(source.fetched, (std::vector<std::string> {kDesktop, kMobile}));
    EXPECT_FALSE(check.RunRequested());
    // Each answer hands the windows a notice; the windows replace the first with the second.
    ASSERT_EQ(windows.updateNotices.size(), 2u);
    EXPECT_EQ(windows.updateNotices[1].mobileId, "7");
}

TEST_F(UpdateCheckTest, DownloadStoresAMobileAnnouncementSoItDoesNotComeBack)
{
    source.documents[kMobile] = mobileDocument("1", "5");
    tick(UpdateChannel::Mobile);
    ASSERT_EQ(windows.updateNotices.size(), 1u);
    // Acknowledging a mobile notice writes its ID under Update/ID in the settings file and into
    // state.settings.ID, so later checks compare against it.
    check.Acknowledge(windows.updateNotices[0]);
    EXPECT_EQ(storedId(), "5");
    EXPECT_EQ(state.settings.ID, 5);

    // The same run, the next day: 5 is not shown again, 6 is.
    state.mobileDone = false;
    tick(UpdateChannel::Mobile);
    EXPECT_EQ(windows.updateNotices.size(), 1u);
    source.documents[kMobile] = mobileDocument("1", "6");
    state.mobileDone = false;
    tick(UpdateChannel::Mobile);
    EXPECT_EQ(windows.updateNotices.size(), 2u);
}

TEST_F(UpdateCheckTest, DownloadOfADesktopOrNonPositiveNoticeStoresNothing)
{
    for (const char *id : {"0", "-3"}) {
        // IDs that are not positive, as on a desktop notice, write nothing to the file or the
        // state.
        check.Acknowledge(UpdateNotice {"4", "t", "https://example.org", id});
        EXPECT_EQ(storedId(), "<missing>") << id;
        EXPECT_EQ(state.settings.ID, 0);
    }
}

TEST_F(UpdateCheckTest, DownloadOpensOnlyWebAddresses)
{
    // Links that are not web addresses never reach the shell. A long web link is passed whole,
    // without being cut.
    for (const char *link : {"/etc/hosts", "mailto:a@b.c", "Help/ReadMe.htm"})
        check.OpenLink(UpdateNotice {"4", "t", link, "0"});
    EXPECT_TRUE(shell.opened.empty());
    // The whole link, however long.
    const std::string longLink = "https://example.org/" + std::string(80, 'a');
    check.OpenLink(UpdateNotice {"4", "t", longLink, "0"});
    EXPECT_EQ(shell.opened, std::vector<std::string> {longLink});
}

TEST_F(UpdateCheckTest, AnAnswerAfterTheCheckHasGoneIsDropped)
{
    source.answerAtOnce = false;
    source.documents[kDesktop] = desktopDocument("4");
    {
        // The check is destroyed while its fetch is still unanswered. The later answer is still
        // delivered by the source, but no notice reaches the windows.
        UpdateCheck shortLived(state, windows, shell, settingsFile);
        shortLived.setSource(&source);
        state.desktopRequest = true;
        shortLived.RunRequested();
    }
    EXPECT_TRUE(source.answer());
    EXPECT_TRUE(windows.updateNotices.empty());
}

} // namespace
} // namespace zelvan::test
