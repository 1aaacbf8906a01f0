#pragma once

// The one way the program opens a file it reads (the settings file, the databases, the
// recordings): refused unless it is a regular file, and opened without blocking, so that a
// named pipe, a device or a socket put in place of a file is refused at once instead of
// holding the program up before its window paints.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zelvan {

class RegularFile {
public:
    /// Opens the file for reading. A missing file is not an error (see missing()).
    explicit RegularFile(const std::filesystem::path &file);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    /// Nothing of that name exists.
    bool missing() const { return m_missing; }
    /// Why the file is not open, "path: reason"; empty when it is open or missing.
    const std::string &error() const { return m_error; }
    /// The size of the open file in bytes.
    std::uint64_t size() const { return m_size; }

    /// Reads from the current position to the end into `out` (appended). Returns false and sets
    /// error() when a read fails.
    bool readToEnd(std::string &out);
    /// Reads at most `count` bytes from the current position.
    std::string readSome(std::size_t count);

private:
    std::filesystem::path m_file;
    int m_fd = -1;
    bool m_missing = false;
    std::uint64_t m_size = 0;
    std::string m_error;
};

/// "path: reason" for a file whose reading failed with `error` (an errno value).
std::string describeFileError(const std::filesystem::path &file, int error);

/// Empty when the file exists, is a regular file and can be opened for reading; otherwise why
/// not ("path: reason"). Never blocks.
std::string regularFileProblem(const std::filesystem::path &file);

/// The size of a regular file, taken by opening it for reading; nothing when it cannot be
/// opened or is not a regular file.
std::optional<std::uint64_t> readableFileSize(const std::filesystem::path &file);

} // namespace zelvan
