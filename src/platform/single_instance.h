#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QLocalServer;
class QLocalSocket;

namespace zelvan::platform {

/// How long a second start waits for the running copy's answer: longer than the running
/// copy's longest pause without its event loop (the 3-second pause before a shutdown).
inline constexpr int kAskPrimaryTimeoutMs = 5000;

/// What a second start sends to the running copy, and the two answers it gets back.
inline constexpr std::string_view kShowRequest = "show";
/// The running copy brought its window forward: the second start ends silently.
inline constexpr std::string_view kShownAnswer = "shown";
/// The running copy's exit confirmation has been shown: the second start shows its notice.
inline constexpr std::string_view kNoticeAnswer = "notice";

/// The running copy's answer to a request. To "show": "notice" once the exit
/// confirmation has been shown at least once; otherwise `bringForward` runs and the
/// answer is "shown". Any other request gets an empty answer.
std::string answerRequest(std::string_view request, bool exitConfirmationShown,
    const std::function<void()> &bringForward);

/// Whether a second start shows the notice that a copy is already running: on every
/// answer but "shown", and also when the running copy did not answer at all (it may be
/// hung); in no case does the second start carry on as another copy.
bool secondStartShowsNotice(const std::optional<std::string> &answer);

/// One running copy per program title and per-user data folder (the folder that holds the
/// settings file and the working database).
///
/// The first start takes an exclusive lock (flock) on a file in the data folder, so that two
/// copies never share one settings file whatever their environment, and listens on a local
/// socket in $XDG_RUNTIME_DIR (or the temporary folder when that is not set), named from a
/// hash of the title, the data folder and the user id. The lock is the kernel's, so a copy
/// that crashed or was killed never blocks the next one, and the socket it left behind is
/// replaced. A later start fails to take the lock and asks the running copy over the
/// socket; requests and answers are single lines of UTF-8 text. A later start that cannot
/// reach the running copy's socket (another runtime folder) gets no answer and shows its
/// notice.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    /// Turns a request into the answer sent back. Runs on the thread that owns this
    /// object, from its event loop; it must not throw (an exception closes the
    /// connection without an answer).
    using RequestHandler = std::function<std::string(const std::string &request)>;

    /// Longest request or answer accepted, in bytes.
    static constexpr int kMaxMessageBytes = 4096;

    /// `dataFolder` must exist for the lock to be taken; without it the socket alone tells.
    SingleInstance(const std::string &title, const std::filesystem::path &dataFolder,
        QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the lock and starts listening. True when this process is now the
    /// running copy (also when it already was); false when another copy holds it.
    bool tryBecomePrimary();
    bool isPrimary() const { return m_primary; }

    /// Sets what answers the requests of later starts (while this is the running copy).
    void setRequestHandler(RequestHandler handler);

    /// Sends a request to the running copy and waits for its answer, at most
    /// `timeoutMs` in all (connecting included: the running copy may be about to
    /// listen). Nothing when no copy answered in time.
    std::optional<std::string> askPrimary(const std::string &request, int timeoutMs) const;

    /// The lock file and the local socket this title uses.
    QString lockFilePath() const { return m_lockFilePath; }
    QString socketPath() const { return m_socketPath; }

private:
    void acceptConnections();
    void serve(QLocalSocket *socket);

    QString m_lockFilePath;
    QString m_socketPath;
    QLocalServer *m_server = nullptr;
    RequestHandler m_handler;
    int m_lockFd = -1;
    bool m_primary = false;
};

} // namespace zelvan::platform
