#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelvan::platform {

namespace {

// A connection that sends no complete request within this time is dropped.
constexpr int kServeTimeoutMs = 5000;

QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime);
    return QDir::tempPath();
}

// The data folder as one spelling: links resolved, no "." or trailing separator.
std::filesystem::path normalFolder(const std::filesystem::path &folder)
{
    std::error_code ec;
    std::filesystem::path normal = std::filesystem::weakly_canonical(folder, ec);
    if (ec)
        normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

// A name that is safe in any folder and differs per title, data folder and user.
QString baseName(const std::string &title, const std::filesystem::path &dataFolder)
{
    const std::string folderName = dataFolder.string();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(title.data(), static_cast<qsizetype>(title.size())));
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArrayView(folderName.data(), static_cast<qsizetype>(folderName.size())));
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArray::number(static_cast<qulonglong>(::getuid())));
    return QStringLiteral("zelvan-") + QString::fromLatin1(hash.result().toHex().left(32));
}

bool fitsSocketAddress(const QString &path)
{
    return static_cast<std::size_t>(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path);
}

} // namespace

std::string answerRequest(
    std::string_view request, bool exitConfirmationShown, const std::function<void()> &bringForward)
{
    if (request != kShowRequest)
        return {};
    if (exitConfirmationShown)
        return std::string(kNoticeAnswer);
    if (bringForward)
        bringForward();
    return std::string(kShownAnswer);
}

bool secondStartShowsNotice(const std::optional<std::string> &answer)
{
    return !answer || *answer != kShownAnswer;
}

SingleInstance::SingleInstance(
    const std::string &title, const std::filesystem::path &dataFolder, QObject *parent)
    : QObject(parent)
{
    const QString folder = runtimeFolder();
    const std::filesystem::path data = normalFolder(dataFolder);
    const QString name = baseName(title, data);
    // Hidden in the data folder; one name per title, so that another program's copy sharing
    // the folder is not mistaken for this one.
    m_lockFilePath = QString::fromStdString((data / ("." + name.toStdString() + ".lock")).string());
    m_socketPath = folder + QLatin1Char('/') + name + QStringLiteral(".socket");
    // A runtime folder with a very long path cannot hold a socket address.
    if (!fitsSocketAddress(m_socketPath))
        m_socketPath = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".socket");
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close(); // removes the socket file
    // The lock file stays: removing it would let two later starts lock two different files.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool SingleInstance::tryBecomePrimary()
{
    if (m_primary)
        return true;

    const QByteArray lockPath = QFile::encodeName(m_lockFilePath);
    // Close-on-exec: a program opened from here (a browser, a file manager) must not
    // inherit the lock and keep it after this copy ends.
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        int locked;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked == 0) {
            m_lockFd = fd;
        } else {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            if (held)
                return false;
        }
    }
    if (m_lockFd < 0) {
        // No lock to be had (a read-only folder, a file system without locks): a copy
        // that answers on the socket is the only sign of another copy.
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(500))
            return false;
    }

    // Holding the lock, any socket file left here belongs to a copy that ended badly.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    // Without a socket this is still the running copy; later starts then get no answer
    // and end with the notice, so there is still only one copy.
    m_server->listen(m_socketPath);
    m_primary = true;
    return true;
}

void SingleInstance::setRequestHandler(RequestHandler handler)
{
    m_handler = std::move(handler);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection())
        serve(socket);
}

void SingleInstance::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kServeTimeoutMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf('\n');
        if (end < 0) {
            if (buffer->size() > kMaxMessageBytes)
                socket->abort();
            return;
        }
        if (end > kMaxMessageBytes) {
            socket->abort();
            return;
        }
        const std::string request = buffer->left(end).toStdString();
        buffer->clear();
        std::string answer;
        try {
            if (m_handler)
                answer = m_handler(request);
        } catch (...) {
            socket->abort();
            return;
        }
        if (answer.size() > static_cast<std::size_t>(kMaxMessageBytes))
            answer.clear();
        answer.push_back('\n');
        socket->write(answer.data(), static_cast<qint64>(answer.size()));
        socket->disconnectFromServer(); // sends what is written first
    });
}

std::optional<std::string> SingleInstance::askPrimary(
    const std::string &request, int timeoutMs) const
{
    if (request.size() > static_cast<std::size_t>(kMaxMessageBytes)
        || request.find('\n') != std::string::npos)
        return std::nullopt;

    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    const auto remaining = [&deadline] { return static_cast<int>(deadline.remainingTime()); };

    QLocalSocket socket;
    // The running copy may have taken its lock and not be listening yet: keep trying.
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(remaining()))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(static_cast<unsigned long>(std::min(50, remaining())));
    }

    const std::string line = request + '\n';
    socket.write(line.data(), static_cast<qint64>(line.size()));
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (deadline.hasExpired())
            return std::nullopt;
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(remaining());
        if (!socket.waitForReadyRead(remaining()) && socket.bytesAvailable() == 0)
            return std::nullopt;
        answer.append(socket.readAll());
        if (answer.size() > kMaxMessageBytes + 1)
            return std::nullopt;
    }
    return answer.left(answer.indexOf('\n')).toStdString();
}

} // namespace zelvan::platform
