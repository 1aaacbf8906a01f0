/*
 * Fetches update documents over HTTP and answers whether the network is reachable. One
 * QNetworkAccessManager is built at the first fetch and serves every later one. Each fetch joins
 * the base path to the document path and starts a GET. Three ends then race for one shared
 * handler: a timer covering the whole fetch, a body that grows past the byte limit, and the
 * reply's finished signal. The destructor aborts the manager's unfinished replies without calling
 * their handlers.
 */
#include "platform/qt_update_source.h"

#include "platform/update_document.h"

#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace zelvan::platform {

QtUpdateSource::QtUpdateSource(QUrl baseAddress, int timeLimitMs, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_base(std::move(baseAddress))
    , m_timeLimitMs(timeLimitMs)
    , m_maxBytes(maxBytes)
{
}

QtUpdateSource::~QtUpdateSource()
{
    // Replies still running end without calling their handlers: nobody is left to hear them.
    if (!m_network)
        return;
    for (QNetworkReply *reply : m_network->findChildren<QNetworkReply *>()) {
        // Disconnecting before the abort keeps the finished signal that abort emits from reaching
        // the fetch's lambdas, so no handler runs.
        reply->disconnect();
        reply->abort();
    }
}

bool QtUpdateSource::connected()
{
    // When no network-information backend is loaded, one offering reachability is loaded; if none
    // loads, the answer is "connected" and the fetch's own failure decides.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation *information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability))
        return true;
    // Every state but Disconnected counts as connected, Unknown included.
    return information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QUrl QtUpdateSource::documentUrl(const std::string &documentPath) const
{
    QUrl url = m_base;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QString::fromStdString(documentPath));
    return url;
}

void QtUpdateSource::fetch(const std::string &documentPath, FetchHandler done)
{
    QNetworkRequest request(documentUrl(documentPath));
    request.setTransferTimeout(m_timeLimitMs);
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkReply *reply = m_network->get(request);

    // The handler is called once, whichever of the reply's ends comes first.
    auto handler = std::make_shared<FetchHandler>(std::move(done));
    auto body = std::make_shared<QByteArray>();
    // finish empties the shared handler before calling it, so whichever of the timer, readyRead or
    // finished comes second finds it empty and returns.
    auto finish = [reply, handler](FetchResult result) {
        if (!*handler)
            return;
        const FetchHandler call = std::move(*handler);
        *handler = nullptr;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        call(std::move(result));
    };

    // The transfer timeout restarts with every byte; this limit covers the whole fetch.
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, [finish] { finish(std::nullopt); });
    limit->start(m_timeLimitMs);

    const qint64 maxBytes = m_maxBytes;
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body, maxBytes, finish] {
        // Reading at most one byte past the limit bounds the buffer: with maxBytes 65536 and 65530
        // held, at most 7 more are read, and 65537 bytes mark the failure.
        body->append(reply->read(maxBytes + 1 - body->size()));
        if (body->size() > maxBytes)
            finish(std::nullopt);
    });
    connect(reply, &QNetworkReply::finished, reply, [reply, body, maxBytes, finish] {
        if (reply->error() != QNetworkReply::NoError) {
            finish(std::nullopt);
            return;
        }
        // Bytes still unread when the reply finishes are taken here under the same cap.
        body->append(reply->read(maxBytes + 1 - body->size()));
        if (body->size() > maxBytes) {
            finish(std::nullopt);
            return;
        }
        // An ill-formed document parses to nothing, which reaches the handler as a failed fetch.
        finish(parseUpdateDocument(*body));
    });
}

} // namespace zelvan::platform
