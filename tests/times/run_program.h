#pragma once

// Runs a program as a separate process and collects what it printed and its exit status.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zelvan::test {

struct ProgramRun {
    int status = -1; // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

/// Runs `program` with `args` in the environment of the tests, with the variables of `env`
/// set as given; `scratch` is a folder for the captured output.
ProgramRun runProgram(const std::filesystem::path &program, const std::vector<std::string> &args,
    const std::map<std::string, std::string> &env, const std::filesystem::path &scratch);

} // namespace zelvan::test
