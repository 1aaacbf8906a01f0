#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <ostream>

namespace zelvan::test {

/// Stands in for the desktop in QDesktopServices::setUrlHandler: records every
/// address it is asked to open.
class UrlRecorder final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrlRecorder)

public:
    UrlRecorder() = default;
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url);
};

} // namespace zelvan::test

/// Shows a QUrl by its text in test failure messages.
inline void PrintTo(const QUrl &url, std::ostream *out)
{
    *out << url.toString().toStdString();
}
