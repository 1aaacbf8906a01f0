/*
 * Builds a runnable copy of the program in a new folder. makePortableCopy makes the folder and its
 * Help subfolder, then walks portableFileSet in order, copying the running executable under the
 * given name and every other listed file that findFile locates in the program folder. A failed
 * copy only clears the result's written flag, and the walk goes on through the rest of the set.
 */
#include "core/companions/portable_copy.h"

#include "core/files/file_names.h"

#include <system_error>

namespace zelvan {

namespace fs = std::filesystem;

namespace {

// Copies one file over whatever is at `to`; a file onto itself (the copy made into its own
// folder) is left alone.
bool copyOver(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    // equivalent() is asked only when the target exists; a target that is the source file itself
    // counts as copied.
    if (fs::exists(to, error) && fs::equivalent(from, to, error))
        return true;
    error.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return !error;
}

bool makeFolder(const fs::path &folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    return fs::create_directory(folder, error) && !error;
}

} // namespace

const std::vector<std::string> &portableFileSet()
{
    // The set is built once, on the first call, and shared after that; its order here is the copy
    // order.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> set {"A_P.mp3", "Adan1.mp3", "Adan2.mp3", "Adan3.mp3", "Adan4.mp3",
            "Adan5.mp3", "Adan6.mp3", "After_A.mp3", "After_H.mp3", kProgramItself, "Before_A.mp3",
            "Before_H.mp3", "Bird.mp3", "Water.mp3", "Data_", "Help\\Arb.jpg", "Help\\Eng.jpg",
            "Help\\h1.jpg", "Help\\h2.jpg", "Help\\h_e1.jpg", "Help\\h_e2.jpg", "Help\\N1.jpg",
            "Help\\N2.jpg", "Help\\No1.jpg", "Help\\No2.jpg"};
        for (int i = 1; i <= 15; ++i)
            set.push_back("Help\\P" + std::to_string(i) + ".jpg");
        for (const char *name : {"Help\\Readme.htm", "Help\\What is new.htm", "Help\\Ri1.jpg",
                 "Help\\top.gif", "Help\\top1.gif", "Help\\Wr1.jpg", "Help\\Run_as.jpg",
                 "Help\\Run.jpg", "Help\\cmd.jpg", "Tick.mp3"})
            set.emplace_back(name);
        return set;
    }();
    return files;
}

PortableCopyResult makePortableCopy(const fs::path &chosenFolder, const fs::path &programFolder,
    const fs::path &executable, const std::string &executableName)
{
    PortableCopyResult result;
    result.folder = chosenFolder / kPortableFolderName;
    // Help is made after the portable folder because create_directory makes one level only. If
    // either fails, nothing is copied and written stays false.
    if (!makeFolder(result.folder) || !makeFolder(result.folder / "Help"))
        return result;

    bool allCopied = true;
    for (const std::string &name : portableFileSet()) {
        if (name == kProgramItself) {
            // copyOver is called before the && so that an earlier failure never skips this copy.
            allCopied = copyOver(executable, result.folder / executableName) && allCopied;
            continue;
        }
        const std::optional<fs::path> source = findFile(name, programFolder);
        if (!source || !fs::is_regular_file(*source))
            continue;
        // The same relative place, under the name the file really has.
        fs::path target = result.folder;
        if (name.rfind("Help\\", 0) == 0)
            target /= "Help";
        target /= source->filename();
        allCopied = copyOver(*source, target) && allCopied;
    }
    result.written = allCopied;
    return result;
}

} // namespace zelvan
