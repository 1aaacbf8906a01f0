// The update documents over Qt Network against a small HTTP server on 127.0.0.1 started by the
// test, and the whole check from the program's request to its notice.
#include "core/companions/update_check.h"
#include "platform/qt_update_source.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace zelvan::test {
namespace {

using platform::QtUpdateSource;

// Answers GET requests with the body set for the path; a path set to be silent gets no answer.
class LocalHttpServer {
public:
    // Port 0 lets the system pick a free port; base() reads back the one chosen.
    LocalHttpServer()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // A request can arrive in pieces, so its bytes are gathered per socket until the
                // blank line that ends the headers. With the socket as context, the handler goes
                // when the socket does.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_requests[socket] += socket->readAll();
                    if (!m_requests[socket].contains("\r\n\r\n"))
                        return;
                    // The request line, e.g. "GET /bad HTTP/1.1", is split on spaces and element 1
                    // is the path; value(1) gives an empty path if it is missing.
                    const QByteArray line
                        = m_requests[socket].left(m_requests[socket].indexOf('\r'));
                    const QByteArray path = line.split(' ').value(1);
                    // The path is recorded before the silent check, so requests left unanswered
                    // still appear in paths.
                    paths.push_back(path.toStdString());
                    // A silent path gets no reply and the connection stays open, so only the
                    // client's own limit ends the wait.
                    if (silent.count(path.toStdString()))
                        return;
                    const auto it = bodies.find(path.toStdString());
                    const QByteArray body = it == bodies.end() ? QByteArray() : it->second;
                    // A path with no body set gets 404 with an empty body.
                    const QByteArray status = it == bodies.end() ? "404 Not Found" : "200 OK";
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\n"
                        + "Content-Length: " + QByteArray::number(body.size())
                        + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl base() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

    std::map<std::string, QByteArray> bodies;
    std::set<std::string> silent;
    std::vector<std::string> paths;

private:
    QTcpServer m_server;
    // Entries are never erased; each socket's bytes stay for the server's life.
    std::map<QTcpSocket *, QByteArray> m_requests;
};

// Fetches one document and waits for its answer.
UpdateSource::FetchResult fetchAndWait(QtUpdateSource &source, const std::string &path)
{
    // answered is checked before exec because the callback could already have run inside fetch;
    // its quit() would then have come before the loop started. The 20 s timer ends the loop if no
    // answer comes, and the default result is returned.
    bool answered = false;
    UpdateSource::FetchResult result;
    QEventLoop loop;
    source.fetch(path, [&](UpdateSource::FetchResult r) {
        answered = true;
        result = std::move(r);
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (!answered)
        loop.exec();
    EXPECT_TRUE(answered);
    return result;
}

// The children are wrapped in a Zelvan root element after the XML declaration.
QByteArray document(const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Zelvan>" + children + "</Zelvan>";
}

TEST(QtUpdateSource, ReadsTheRootsDirectChildren)
{
    LocalHttpServer server;
    // Only the root's four direct children count: the Version1 nested inside Other is not an entry
    // of its own, and the markup inside Text1 leaves only its text.
    server.bodies["/Zelvan_Win.XML"]
        = document("<Version1>3.31</Version1><Text1>إصدار <b>جديد</b></Text1>"
                   "<Link1>https://example.org/z</Link1><Other><Version1>9</Version1></Other>");
    QtUpdateSource source(server.base());
    const auto result = fetchAndWait(source, "/Zelvan_Win.XML");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 4u);
    EXPECT_EQ((*result)[0].name, "Version1");
    EXPECT_EQ((*result)[0].text, "3.31");
    EXPECT_EQ((*result)[1].text, "إصدار جديد");
    EXPECT_EQ((*result)[3].name, "Other");
    EXPECT_EQ(server.paths, std::vector<std::string> {"/Zelvan_Win.XML"});
}

TEST(QtUpdateSource, FailsOnMalformedXmlMissingDocumentsAndBodiesOverTheLimit)
{
    LocalHttpServer server;
    server.bodies["/bad"] = "<Zelvan><Version1>4</Version1>";
    server.bodies["/empty"] = "";
    server.bodies["/two-roots"] = "<a/><b/>";
    // The size limit lies between these two: a 60 KiB text passes and a 70 KiB one fails, as do an
    // unclosed root, an empty body, two roots and a 404.
    server.bodies["/large"] = document("<Text1>" + QByteArray(70 * 1024, 'x') + "</Text1>");
    server.bodies["/just-fits"] = document("<Text1>" + QByteArray(60 * 1024, 'x') + "</Text1>");
    QtUpdateSource source(server.base());
    for (const char *path : {"/bad", "/empty", "/two-roots", "/large", "/missing"})
        EXPECT_FALSE(fetchAndWait(source, path)) << path;
    EXPECT_TRUE(fetchAndWait(source, "/just-fits"));
}

TEST(QtUpdateSource, AServerThatNeverAnswersIsEndedByTheLimitWhileTheLoopRuns)
{
    LocalHttpServer server;
    server.silent.insert("/Zelvan_Win.XML");
    // The second argument sets a 1500 ms limit. The 100 ms ticker shows the loop kept running: at
    // least 1400 ms pass and at least 5 ticks arrive before the fetch fails.
    QtUpdateSource source(server.base(), 1500);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(100);
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(fetchAndWait(source, "/Zelvan_Win.XML"));
    EXPECT_GE(elapsed.elapsed(), 1400);
    EXPECT_GE(ticks, 5) << "the event loop kept running while the fetch waited";
}

TEST(QtUpdateSource, DocumentsLieUnderTheBaseAddress)
{
    // The base ends in '/' and the path starts with one, yet the document URL has a single slash
    // between them.
    QtUpdateSource source(QUrl(QStringLiteral("https://host.example/updates/")));
    EXPECT_EQ(source.documentUrl("/Zelvan_Mob.XML").toString(),
        QStringLiteral("https://host.example/updates/Zelvan_Mob.XML"));
}

// The whole check: the request, the fetch from the server, the decision and the notice.
TEST(QtUpdateSource, ACheckShowsTheAnnouncedVersionsNotice)
{
    LocalHttpServer server;
    server.bodies["/Zelvan_Win.XML"]
        = document("<Version1>4</Version1><Text1>نص</Text1><Link1>https://example.org/z</Link1>");
    server.bodies["/Zelvan_Mob.XML"] = document("<Version1>2</Version1><Text1>هاتف</Text1>"
                                                "<Link1>https://example.org/m</Link1><ID1>3</ID1>");
    QtUpdateSource source(server.base());
    TempDir folder;
    ProgramState state;
    FakeWindows windows;
    FakeShell shell;
    // The check's settings file is placed in a temporary folder.
    UpdateCheck check(state, windows, shell, folder / "Qor_File.ini");
    check.setSource(&source);

    state.desktopRequest = true;
    state.mobileRequest = true;
    // With both requests set, RunRequested is called twice and both calls report true. The loop
    // below then runs until two notices arrive or 10 s pass.
    EXPECT_TRUE(check.RunRequested());
    EXPECT_TRUE(check.RunRequested());
    QElapsedTimer elapsed;
    elapsed.start();
    while (windows.updateNotices.size() < 2 && elapsed.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ASSERT_EQ(windows.updateNotices.size(), 2u);
    EXPECT_EQ(windows.updateNotices[0].version, "4");
    EXPECT_EQ(windows.updateNotices[1].mobileId, "3");
    EXPECT_TRUE(state.desktopDone);
    EXPECT_TRUE(state.mobileDone);
}

// The decisions over the wire: each document served by the local server, checked as the
// program checks it, gives a notice or none.
TEST(QtUpdateSource, ServedDocumentsGiveTheirNoticesOrNone)
{
    // storedId presets settings.ID. Desktop: 3.3 gives no notice, 3.31 and 4 do, and a document
    // without Link1 gives none. Mobile: version 0 or -1 gives none. With version 1, an ID equal to
    // the stored 5 gives none, 6 or 0 gives one, and 200 gives none.
    struct Case {
        const char *path;
        QByteArray children;
        std::int8_t storedId;
        bool shown;
    };
    const QByteArray link = "<Link1>https://example.org/x</Link1><Text1>نص</Text1>";
    const std::vector<Case> cases {
        {"/Zelvan_Win.XML", "<Version1>3.3</Version1>" + link, 0, false},
        {"/Zelvan_Win.XML", "<Version1>3.31</Version1>" + link, 0, true},
        {"/Zelvan_Win.XML", "<Version1>4</Version1>" + link, 0, true},
        {"/Zelvan_Win.XML", "<Version1>4</Version1><Text1>نص</Text1>", 0, false},
        {"/Zelvan_Mob.XML", "<Version1>0</Version1><ID1>3</ID1>" + link, 0, false},
        {"/Zelvan_Mob.XML", "<Version1>-1</Version1><ID1>3</ID1>" + link, 0, false},
        {"/Zelvan_Mob.XML", "<Version1>1</Version1><ID1>5</ID1>" + link, 5, false},
        {"/Zelvan_Mob.XML", "<Version1>1</Version1><ID1>6</ID1>" + link, 5, true},
        {"/Zelvan_Mob.XML", "<Version1>1</Version1><ID1>0</ID1>" + link, 5, true},
        {"/Zelvan_Mob.XML", "<Version1>1</Version1><ID1>200</ID1>" + link, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.children.toStdString());
        LocalHttpServer server;
        server.bodies[c.path] = document(c.children);
        QtUpdateSource source(server.base());
        TempDir folder;
        ProgramState state;
        state.settings.ID = c.storedId;
        FakeWindows windows;
        FakeShell shell;
        UpdateCheck check(state, windows, shell, folder / "Qor_File.ini");
        check.setSource(&source);
        // The path decides both the channel and which request flag is set.
        const bool desktop = std::string(c.path) == "/Zelvan_Win.XML";
        (desktop ? state.desktopRequest : state.mobileRequest) = true;
        check.RunRequested();
        const UpdateChannel channel = desktop ? UpdateChannel::Desktop : UpdateChannel::Mobile;
        QElapsedTimer elapsed;
        elapsed.start();
        while (check.fetching(channel) && elapsed.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_FALSE(check.fetching(channel));
        EXPECT_EQ(windows.updateNotices.size(), c.shown ? 1u : 0u);
        // Each case fetches exactly one document, the one for its channel.
        EXPECT_EQ(server.paths, std::vector<std::string> {c.path});
    }
}

} // namespace
} // namespace zelvan::test
