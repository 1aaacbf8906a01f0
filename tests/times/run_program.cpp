/*
 * Starts a program in a child process with fork and execve and sends its standard output and error
 * to two files in the scratch folder. It then waits for the child and returns its exit status
 * together with the content of both files.
 */
#include "run_program.h"

#include "support/temp_dir.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

extern char **environ;

namespace zelvan::test {

ProgramRun runProgram(const std::filesystem::path &program, const std::vector<std::string> &args,
    const std::map<std::string, std::string> &env, const std::filesystem::path &scratch)
{
    const std::filesystem::path outFile = scratch / "stdout", errFile = scratch / "stderr";

    std::vector<std::string> strings;
    // Keeps each inherited variable whose name, the text before the first '=', is not in env, so a
    // given value replaces the inherited one instead of appearing twice.
    for (char **e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!env.contains(entry.substr(0, entry.find('='))))
            strings.push_back(entry);
    }
    for (const auto &[name, value] : env)
        strings.push_back(name + "=" + value);
    std::vector<char *> envp;
    // The pointers point into strings and argStrings, which must stay alive and unchanged until
    // execve.
    for (std::string &s : strings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStrings = {program.string()};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &s : argStrings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + program.string());
    if (pid == 0) {
        // Only the child runs this branch; both files are truncated, so a scratch folder reused
        // across runs holds only the latest output.
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Any failure in the child, including a failed execve, ends it with status 127 through
        // _exit, which skips the atexit handlers and stream buffers copied from the parent.
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int wstatus = 0;
    // waitpid is retried when a signal interrupts it; any other failure throws.
    while (waitpid(pid, &wstatus, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + program.string());
    ProgramRun run;
    // A child ended by a signal reports -1.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = readBytes(outFile);
    run.err = readBytes(errFile);
    return run;
}

} // namespace zelvan::test
