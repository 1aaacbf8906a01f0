#pragma once

#include "core/ports.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <memory>

#include <optional>
#include <vector>

namespace zelvan::platform {

/// The update documents over Qt Network, under a base address ("https://host/folder").
///
/// A fetch is a GET that ends after `timeLimitMs` or as soon as more than `maxBytes` have
/// come, both as failures; the answer is parsed by parseUpdateDocument. The connection test
/// asks Qt's network information for reachability; where the system cannot tell, it says
/// connected and the fetch's own failure decides. The network side is built at the first fetch:
/// most runs never check.
class QtUpdateSource final : public QObject, public UpdateSource {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtUpdateSource)

public:
    static constexpr int kTimeLimitMs = 15000;
    static constexpr qint64 kMaxBytes = 64 * 1024;

    explicit QtUpdateSource(QUrl baseAddress, int timeLimitMs = kTimeLimitMs,
        qint64 maxBytes = kMaxBytes, QObject *parent = nullptr);
    ~QtUpdateSource() override;

    bool connected() override;
    void fetch(const std::string &documentPath, FetchHandler done) override;

    /// The address of a document under the base address.
    QUrl documentUrl(const std::string &documentPath) const;

private:
    QUrl m_base;
    int m_timeLimitMs;
    qint64 m_maxBytes;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace zelvan::platform
