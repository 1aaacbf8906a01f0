#pragma once

// The portable copy: the program's own files copied into a folder named for this version
// inside a folder the user chose, to run from there (a removable drive, for instance).

#include <filesystem>
#include <string>
#include <vector>

namespace zelvan {

/// The folder made inside the chosen one.
inline constexpr const char *kPortableFolderName = "Zelvan_3.3_Protable";
/// The name in the file set that stands for the running program itself.
inline constexpr const char *kProgramItself = "Zelvan.exe";

inline constexpr const char *kPortableCopyDone = "    تمت علمية إنشاء نسخة بورتابل من البرنامج    ";
inline constexpr const char *kPortableCopyFailed
    = "لم تتم عملية النسخ’ تأكد من أن القرص غير محمي ضد الكتابة";

/// The program's file set in copy order, as relative names in the program folder ("\"
/// separates folders, letter case does not matter). kProgramItself stands for the running
/// executable; "Tick.mp3", the alert's sound, comes last.
const std::vector<std::string> &portableFileSet();

struct PortableCopyResult {
    /// False when the folders could not be made or a file that exists could not be copied.
    bool written = false;
    std::filesystem::path folder; // the portable folder
};

/// Copies the file set from `programFolder` (and the running program from `executable`,
/// "/proc/self/exe" in the program, under `executableName`) into
/// `chosenFolder`/Zelvan_3.3_Protable, making that folder and its "Help" folder when missing and
/// overwriting files already there. A file missing from the program folder is skipped; every other
/// file is copied under its own name even when an earlier copy failed.
PortableCopyResult makePortableCopy(const std::filesystem::path &chosenFolder,
    const std::filesystem::path &programFolder, const std::filesystem::path &executable,
    const std::string &executableName);

} // namespace zelvan
