/*
 * Decides from a fetched update document whether to announce a newer release, and drives the fetch
 * for the desktop and mobile channels. RunRequested handles one pending request per tick. Run
 * checks the connection, marks the channel done and starts an asynchronous fetch whose callback
 * passes the elements to Answer, which builds a notice with noticeFor and shows it. The done flags
 * and the stored announcement number live in the shared ProgramState, and Acknowledge writes that
 * number to the settings file.
 */
#include "core/companions/update_check.h"

#include "core/settings/settings_keys.h"
#include "core/settings/settings_store.h"
#include "core/text/ascii.h"

#include <charconv>
#include <exception>
#include <limits>
#include <utility>

namespace zelvan {

namespace {

// The desktop edition this program is: a desktop document announces a newer one above it.
constexpr double kThisVersion = 3.3;

// Returns the first element with that exact name, so a later duplicate is ignored.
const std::string *elementText(const std::vector<UpdateElement> &elements, std::string_view name)
{
    for (const UpdateElement &element : elements) {
        if (element.name == name)
            return &element.text;
    }
    return nullptr;
}

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string_view withoutSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return text;
}

} // namespace

const char *updateDocumentPath(UpdateChannel channel)
{
    return channel == UpdateChannel::Desktop ? "/Zelvan_Win.XML" : "/Zelvan_Mob.XML";
}

std::optional<double> parseDecimal(std::string_view text)
{
    text = trimBlanks(text);
    const std::string_view unsignedPart = withoutSign(text);
    // Either separator is accepted and rewritten as '.' below, so "3,31" and "3.31" both give
    // 3.31. Inputs such as "3," and ".5" fail because the empty part is not all digits.
    const std::size_t separator = unsignedPart.find_first_of(".,");
    const std::string_view whole = unsignedPart.substr(0, separator);
    const std::string_view fraction = separator == std::string_view::npos
        ? std::string_view()
        : unsignedPart.substr(separator + 1);
    if (!allDigits(whole) || (separator != std::string_view::npos && !allDigits(fraction)))
        return std::nullopt;

    std::string normal(whole);
    if (!fraction.empty())
        normal += '.' + std::string(fraction);
    double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error != std::errc() || end != normal.data() + normal.size())
        return std::nullopt;
    // The sign was stripped before parsing and is applied here: "-1.5" parses "1.5" and returns
    // -1.5.
    return !text.empty() && text.front() == '-' ? -value : value;
}

std::optional<long long> parseWholeNumber(std::string_view text)
{
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // One '-' may remain after a '+' is removed; from_chars reads that sign itself and fails on
    // values outside long long.
    if (!allDigits(withoutSign(text)))
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isWebAddress(std::string_view link)
{
    link = trimBlanks(link);
    for (const std::string_view scheme :
        {std::string_view("http://"), std::string_view("https://")}) {
        if (link.size() > scheme.size()
            && equalsIgnoringAsciiCase(link.substr(0, scheme.size()), scheme))
            return true;
    }
    return false;
}

std::optional<UpdateNotice> noticeFor(
    UpdateChannel channel, const std::vector<UpdateElement> &elements, std::int8_t storedId)
{
    const std::string *version = elementText(elements, "Version1");
    if (!version)
        return std::nullopt;
    // A version that is not a number counts as "0": no notice.
    const double number = parseDecimal(*version).value_or(0);
    // Desktop compares with this program's version and mobile with 0. With the desktop threshold,
    // "3.31" makes a notice and "3.3" does not.
    const double threshold = channel == UpdateChannel::Desktop ? kThisVersion : 0;
    if (!(number > threshold))
        return std::nullopt;

    const std::string *text = elementText(elements, "Text1");
    const std::string *link = elementText(elements, "Link1");
    if (!text || !link)
        return std::nullopt;
    // The mobile id starts as "0", so a desktop notice never gives acknowledgedId a number to
    // store.
    UpdateNotice notice {*version, *text, *link, "0"};
    if (channel == UpdateChannel::Desktop)
        return notice;

    const std::string *idText = elementText(elements, "ID1");
    if (!idText)
        return std::nullopt;
    const std::optional<long long> id = parseWholeNumber(*idText);
    // The range check keeps both the comparison with storedId and the later store within int8; for
    // example, "200" asks for nothing.
    if (!id || *id < std::numeric_limits<std::int8_t>::min()
        || *id > std::numeric_limits<std::int8_t>::max())
        return std::nullopt;
    if (*id == storedId)
        return std::nullopt;
    notice.mobileId = std::to_string(*id);
    return notice;
}

std::optional<std::int8_t> acknowledgedId(const UpdateNotice &notice)
{
    const std::optional<long long> id = parseWholeNumber(notice.mobileId);
    // Ids of 0 or below are not stored, which covers the "0" of a desktop notice.
    if (!id || *id <= 0 || *id > std::numeric_limits<std::int8_t>::max())
        return std::nullopt;
    return static_cast<std::int8_t>(*id);
}

UpdateCheck::UpdateCheck(
    ProgramState &state, Windows &windows, Shell &shell, std::filesystem::path settingsFile)
    : m_state(state)
    , m_windows(windows)
    , m_shell(shell)
    , m_settingsFile(std::move(settingsFile))
{
}

// Clears the flag shared with pending fetch callbacks, so an answer that arrives later returns
// before touching this object.
UpdateCheck::~UpdateCheck()
{
    *m_alive = false;
}

bool &UpdateCheck::done(UpdateChannel channel)
{
    return channel == UpdateChannel::Desktop ? m_state.desktopDone : m_state.mobileDone;
}

bool UpdateCheck::RunRequested()
{
    // One channel per tick, the desktop one first.
    if (m_state.desktopRequest) {
        // The request is cleared even when Run returns without fetching. When both requests are
        // set, the mobile one waits for the next tick.
        Run(UpdateChannel::Desktop);
        m_state.desktopRequest = false;
        return true;
    }
    if (m_state.mobileRequest) {
        Run(UpdateChannel::Mobile);
        m_state.mobileRequest = false;
        return true;
    }
    return false;
}

void UpdateCheck::Run(UpdateChannel channel)
{
    if (done(channel) || !m_source || m_fetching[index(channel)])
        return;
    bool connected = false;
    try {
        connected = m_source->connected();
    } catch (const std::exception &) {
        // A failed query counts as not connected.
    }
    if (!connected)
        return; // not done: tried again at the next request

    // The channel is marked done before the fetch starts, so a failed or empty answer still counts
    // as checked.
    done(channel) = true;
    m_fetching[index(channel)] = true;
    try {
        m_source->fetch(updateDocumentPath(channel),
            [this, alive = m_alive, channel](const UpdateSource::FetchResult &result) {
                if (!*alive)
                    return;
                m_fetching[index(channel)] = false;
                Answer(channel, result);
            });
    } catch (const std::exception &) {
        // A fetch that cannot start is a failed read: done for the day, no notice.
        m_fetching[index(channel)] = false;
    }
}

void UpdateCheck::Answer(UpdateChannel channel, const UpdateSource::FetchResult &result)
{
    // An empty result shows nothing, and done stays as Run set it.
    if (!result)
        return;
    try {
        const std::optional<UpdateNotice> notice = noticeFor(channel, *result, m_state.settings.ID);
        if (!notice)
            return;
        m_windows.showUpdateNotice(*notice);
        done(channel) = true;
        m_windows.bringToFront();
    } catch (const std::exception &) {
        // Errors while building or showing the notice are ignored.
    }
}

void UpdateCheck::Acknowledge(const UpdateNotice &notice)
{
    const std::optional<std::int8_t> id = acknowledgedId(notice);
    if (!id)
        return;
    // The file is written first, so if WriteString throws, the in-memory ID keeps its old value.
    SettingsStore(m_settingsFile).WriteString(keys::UpdateID, std::to_string(*id));
    m_state.settings.ID = *id;
}

void UpdateCheck::OpenLink(const UpdateNotice &notice)
{
    if (!isWebAddress(notice.link))
        return;
    try {
        // The link is trimmed before opening, matching the trimmed check in isWebAddress.
        m_shell.open(std::string(trimBlanks(notice.link)));
    } catch (const std::exception &) {
        // The shell's result is ignored.
    }
}

} // namespace zelvan
