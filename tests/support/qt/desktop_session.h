#pragma once

// A private desktop for tests that start the real program on a real X display: an Xvfb server
// on a free display number and, on request, a private session bus (on which the AT-SPI
// accessibility bus starts when asked for). Everything started is ended when the object goes.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

namespace zelvan::test {

class DesktopSession {
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    /// Starts Xvfb; false (with why()) when it is not installed or does not start.
    bool startScreen();
    /// Starts a session bus; false (with why()) when dbus-daemon is missing or fails.
    bool startSessionBus();

    /// ":N", the display of the started screen.
    const QString &display() const { return m_display; }
    /// The session bus address.
    const QString &busAddress() const { return m_busAddress; }
    /// Why the last start failed.
    const QString &why() const { return m_why; }

    /// `base` with DISPLAY (and the session bus when started) of this desktop.
    QProcessEnvironment environment(QProcessEnvironment base) const;

private:
    // Starts a program that prints one line (the display number, the bus address) on its
    // standard output and reads that line.
    QString startAndReadLine(QProcess &process, const QString &program, const QStringList &args);

    QProcess m_screen;
    QProcess m_bus;
    QString m_display;
    QString m_busAddress;
    QString m_why;
};

/// Runs a program to its end and gives its standard output ("" when it cannot run).
QString outputOf(const QString &program, const QStringList &args,
    const QProcessEnvironment &environment, int timeoutMs = 15000);

} // namespace zelvan::test
