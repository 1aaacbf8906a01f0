#pragma once

#include <filesystem>
#include <string>

namespace zelvan::test {

/// A fresh folder under the system's temporary folder, removed with everything in it
/// when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// The whole content of a file as bytes ("" when it cannot be read).
std::string readBytes(const std::filesystem::path &file);
/// Writes the bytes as the file's whole content.
void writeBytes(const std::filesystem::path &file, const std::string &bytes);

} // namespace zelvan::test
