// zelvan-times: the prayer times of the desktop program in a terminal, a status bar or a
// script, from the same settings file and database. It only reads them.

#include "core/files/program_folder.h"
#include "core/settings/settings_store.h"
#include "core/store/prayer_store.h"
#include "times/command_line.h"
#include "times/commands.h"
#include "times/folders.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

bool print(const std::string &text)
{
    std::cout << text << std::flush;
    if (std::cout)
        return true;
    std::cerr << "zelvan-times: cannot write the output\n";
    return false;
}

int run(const std::vector<std::string> &args)
{
    using namespace zelvan;
    using namespace zelvan::times;

    const Request request = parseCommandLine(args);
    if (request.help)
        return print(usageText()) ? 0 : kFailure;
    if (request.version)
        return print(versionText()) ? 0 : kFailure;

    Context context;
    context.request = request;
    context.userFolder = userFolder();
    context.programFolder = programFolder();
    context.settings = readTimesSettings(settingsFilePath(context.userFolder));
    context.city
        = request.city ? cityOfCommandLine(*request.city) : cityOfSettings(context.settings);
    const DateTime now = localNow();
    context.moment
        = request.date.value_or(now.date()) + request.time.value_or(now.timeOfDay()).value();

    return print(runCommand(context)) ? 0 : kFailure;
}

// After a database failure: says when the program folder itself is missing.
void explainMissingProgramFolder() noexcept
{
    try {
        const auto executableFolder = zelvan::runningExecutableFolder();
        if (!zelvan::programFolderOf(executableFolder))
            std::cerr << "zelvan-times: " << zelvan::programFolderMissingText(executableFolder)
                      << "\n";
    } catch (...) {
        // The database failure has been reported; this is only its explanation.
    }
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return run(args);
    } catch (const zelvan::times::UsageError &e) {
        std::cerr << "zelvan-times: " << e.what() << "\nTry 'zelvan-times --help'.\n";
        return kUsage;
    } catch (const zelvan::StoreError &e) {
        std::cerr << "zelvan-times: cannot read the prayer-time database: " << e.what() << "\n";
        explainMissingProgramFolder();
        return kFailure;
    } catch (const std::exception &e) {
        std::cerr << "zelvan-times: " << e.what() << "\n";
        return kFailure;
    }
}
