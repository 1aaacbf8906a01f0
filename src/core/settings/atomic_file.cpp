#include "core/settings/atomic_file.h"

#include "core/files/regular_file.h"
#include "core/text/numbers.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zelvan {

namespace {

std::string describe(const std::filesystem::path &file, int error)
{
    return describeFileError(file, error);
}

/// Closes a descriptor when the scope ends, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    /// Closes now and reports close()'s errno (0 when it worked).
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// The marks of the files a write leaves until it is done: "NAME.tmp-PID-N" of
// writeFileAtomically, "NAME.part" of a copy.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kPartSuffix = ".part";

/// The process id in "PID-N", nothing when the text is not of that form.
std::optional<pid_t> writerOf(std::string_view suffix)
{
    const std::size_t dash = suffix.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const auto pid = parseInteger(suffix.substr(0, dash));
    const auto attempt = parseInteger(suffix.substr(dash + 1));
    if (!pid || !attempt || *pid <= 0 || *attempt < 0)
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

bool processIsAlive(pid_t pid)
{
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

/// Creates a new file beside `target` that nobody else has, and returns its descriptor (or -1
/// with errno set). Created with mode 0666 so that the user's umask decides, as for any new file.
int createTemporary(const std::filesystem::path &target, std::filesystem::path &created)
{
    for (unsigned attempt = 0;; ++attempt) {
        created = target;
        created += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-"
            + std::to_string(attempt);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt >= 100)
            return fd;
    }
}

/// Writes all bytes, carrying on after short writes and interruptions; returns errno or 0.
int writeAll(int fd, std::string_view bytes, const WriteFunction &write)
{
    while (!bytes.empty()) {
        const ssize_t written = write ? write(fd, bytes.data(), bytes.size())
                                      : ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

FileContent readWholeFile(const std::filesystem::path &file)
{
    FileContent content;
    RegularFile opened(file);
    if (!opened.isOpen()) {
        content.error = opened.error(); // empty for a missing file
        return content;
    }
    content.exists = true;
    if (!opened.readToEnd(content.bytes)) {
        content.error = opened.error();
        content.bytes.clear();
    }
    return content;
}

FileResult writeFileAtomically(
    const std::filesystem::path &file, std::string_view bytes, const WriteFunction &write)
{
    // Replace what a symbolic link points at, not the link itself.
    std::filesystem::path target = file;
    std::error_code ec;
    if (std::filesystem::is_symlink(file, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(file, ec);
        if (!ec)
            target = resolved;
    }

    struct stat old { };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Renaming over a file the user made read-only would bypass that protection.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return {describe(target, errno)};

    std::filesystem::path temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        return {describe(target, errno)};
    Descriptor descriptor(fd);
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        return FileResult {describe(target, error)};
    };

    if (const int error = writeAll(fd, bytes, write))
        return fail(error);
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail(errno);
    if (::fsync(fd) != 0)
        return fail(errno);
    if (const int error = descriptor.close())
        return fail(error);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);

    // Make the rename itself durable; the new content is already in place if this fails.
    const std::filesystem::path folder
        = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

void removeStaleTemporaryFiles(
    const std::filesystem::path &folder, std::initializer_list<std::string_view> names)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return;
    std::vector<std::filesystem::path> stale;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const std::string entry = it->path().filename().string();
        for (const std::string_view name : names) {
            const std::string_view rest = std::string_view(entry).substr(
                entry.compare(0, name.size(), name) == 0 ? name.size() : entry.size());
            if (entry.size() <= name.size() || rest.empty())
                continue;
            const bool part = rest == kPartSuffix;
            bool killedWrite = false;
            if (rest.substr(0, kTemporaryMark.size()) == kTemporaryMark) {
                const auto writer = writerOf(rest.substr(kTemporaryMark.size()));
                killedWrite = writer && !processIsAlive(*writer);
            }
            if (part || killedWrite)
                stale.push_back(it->path());
        }
    }
    for (const std::filesystem::path &file : stale)
        std::filesystem::remove(file, ec);
}

} // namespace zelvan
