#pragma once

#include "core/ports.h"

#include <QString>

#include <functional>

class QWidget;

namespace zelvan::ui {

/// The Windows port over Qt's live top-level widgets. A window's kind is its object name,
/// the window class name ("THasab", "TForm10", ...): a window exists while a top-level
/// widget of that name exists and has been shown. Taking it down hides it and drops its name at
/// once and destroys it when control returns to the event loop.
///
/// The athan and du'a windows and the update notice are made by factories that their own code
/// registers; until one is registered, opening that window does nothing.
class QtWindows final : public Windows {
public:
    using AthanWindowFactory = std::function<QWidget *(const QString &prayerName)>;
    using DuaWindowFactory = std::function<QWidget *()>;
    using UpdateNoticeFactory = std::function<QWidget *(const UpdateNotice &)>;
    /// The modal two-line notice: first line, second line, outer width, line width (0, 0
    /// for the default size).
    using NoticeFunction = std::function<void(const QString &, const QString &, int, int)>;

    /// `shell` opens the help page from the cannot-shut-down notice; `notice` shows the
    /// two-line notice (ShowNotice when it is empty).
    explicit QtWindows(Shell &shell, NoticeFunction notice = {});

    void setAthanWindowFactory(AthanWindowFactory factory) { m_athanFactory = std::move(factory); }
    void setDuaWindowFactory(DuaWindowFactory factory) { m_duaFactory = std::move(factory); }
    void setUpdateNoticeFactory(UpdateNoticeFactory factory)
    {
        m_updateNoticeFactory = std::move(factory);
    }

    bool exists(WindowKind kind) const override;
    void takeDown(WindowKind kind) override;
    void openAthanWindow(const std::string &prayerName) override;
    void openDuaWindow(int top) override;
    int screenHeight() const override;
    void showCannotShutDown(CannotShutDownForm form) override;
    void showNotice(const std::string &line1, const std::string &line2, int width = 0) override;
    void bringToFront() override;
    void showUpdateNotice(const UpdateNotice &notice) override;
    void showErrorReport(const std::string &text) override;

    /// The live top-level widget whose object name is `className`, if any.
    static QWidget *findWindow(const QString &className);

private:
    Shell &m_shell;
    NoticeFunction m_notice;
    AthanWindowFactory m_athanFactory;
    DuaWindowFactory m_duaFactory;
    UpdateNoticeFactory m_updateNoticeFactory;
};

} // namespace zelvan::ui
