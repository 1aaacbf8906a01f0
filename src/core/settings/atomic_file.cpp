#include "core/settings/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvan {

namespace {

std::string describe(const std::filesystem::path &file, int error)
{
    return file.string() + ": " + std::strerror(error);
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

/// Creates a new file beside `target` that nobody else has, and returns its descriptor (or -1
/// with errno set). Created with mode 0666 so that the user's umask decides, as for any new file.
int createTemporary(const std::filesystem::path &target, std::filesystem::path &created)
{
    for (unsigned attempt = 0;; ++attempt) {
        created = target;
        created += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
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
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            content.error = describe(file, errno);
        return content;
    }
    Descriptor guard(fd);
    content.exists = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            content.error = describe(file, errno);
            content.bytes.clear();
            return content;
        }
        if (got == 0)
            return content;
        content.bytes.append(buffer, static_cast<std::size_t>(got));
    }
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

} // namespace zelvan
