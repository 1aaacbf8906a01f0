#pragma once

// The daily update check: which document a channel reads, what a document's elements mean,
// whether they make a notice, and what the notice's download button does.

#include "core/ports.h"
#include "core/program/program_state.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvan {

enum class UpdateChannel { Desktop, Mobile };

/// The document a channel reads under the update address ("/Zelvan_Win.XML", "/Zelvan_Mob.XML").
const char *updateDocumentPath(UpdateChannel channel);

/// A decimal number written with "." or "," as its separator ("3.31", "3,31", "-1", "4");
/// nothing for anything else.
std::optional<double> parseDecimal(std::string_view text);

/// A whole number ("5", "-2", " 7 "); nothing for anything else.
std::optional<long long> parseWholeNumber(std::string_view text);

/// Whether a link is an http or https address, the only links the download button opens.
bool isWebAddress(std::string_view link);

/// The notice a channel's document asks for, or nothing: the desktop document when its
/// version is above 3.3; the mobile document when its version is above 0 and its
/// announcement number differs from `storedId`. A document lacking an element it needs, or
/// with an announcement number that is not a whole number from -128 to 127 (what the stored
/// acknowledgement can hold), asks for nothing.
std::optional<UpdateNotice> noticeFor(
    UpdateChannel channel, const std::vector<UpdateElement> &elements, std::int8_t storedId);

/// The announcement number the download button stores, when it stores one (above 0).
std::optional<std::int8_t> acknowledgedId(const UpdateNotice &notice);

/// Runs the requested checks on the update timer's ticks and shows their notices when the
/// answers come. Fetching is asynchronous: a tick only starts it.
class UpdateCheck {
public:
    UpdateCheck(
        ProgramState &state, Windows &windows, Shell &shell, std::filesystem::path settingsFile);
    ~UpdateCheck();
    UpdateCheck(const UpdateCheck &) = delete;
    UpdateCheck &operator=(const UpdateCheck &) = delete;

    /// The source of the documents; without one, no check finds a connection.
    void setSource(UpdateSource *source) { m_source = source; }

    /// One tick of the update timer: runs the requested channel (the desktop one first) and
    /// clears its request. False when no request was set.
    bool RunRequested();

    /// The download button: stores the mobile announcement's number (when above 0) in the
    /// settings file and in memory. Throws SettingsWriteError when the file cannot be written.
    void Acknowledge(const UpdateNotice &notice);
    /// The download button: opens the link, when it is a web address.
    void OpenLink(const UpdateNotice &notice);

    /// Whether a channel's document is being fetched.
    bool fetching(UpdateChannel channel) const { return m_fetching[index(channel)]; }

private:
    static int index(UpdateChannel channel) { return channel == UpdateChannel::Desktop ? 0 : 1; }
    bool &done(UpdateChannel channel);
    void Run(UpdateChannel channel);
    void Answer(UpdateChannel channel, const UpdateSource::FetchResult &result);

    ProgramState &m_state;
    Windows &m_windows;
    Shell &m_shell;
    std::filesystem::path m_settingsFile;
    UpdateSource *m_source = nullptr;
    bool m_fetching[2] {false, false};
    // Answers that arrive after this object has gone are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zelvan
