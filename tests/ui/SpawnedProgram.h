#pragma once

#include "ProgramProcess.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The real program started as a desktop starts it: SIGPIPE has its default
// action whatever this process does with it (QProcess ignores it, and a
// child would inherit that). Standard output and error go to /dev/null
// unless an open descriptor is given for standard error. A program still
// running when the object goes is killed.
class SpawnedProgram final
{
public:
    // `changes` are NAME=VALUE entries that replace or add to this
    // process's environment.
    SpawnedProgram(const char* program, const std::vector<std::string>& changes, int errorFd = -1)
    {
        std::vector<std::string> environment = changes;
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('=') + 1);
            bool changed = false;
            for (const std::string& change : changes) {
                changed = changed || change.rfind(name, 0) == 0;
            }
            if (!changed) {
                environment.push_back(entry);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (errorFd >= 0) {
            posix_spawn_file_actions_adddup2(&files, errorFd, STDERR_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        }
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        char* argv[] = {const_cast<char*>(program), nullptr};
        if (posix_spawn(&m_pid, program, &files, &attributes, argv, envp.data()) != 0) {
            m_pid = -1;
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }

    ~SpawnedProgram()
    {
        if (m_pid > 0 && !HasEnded()) {
            ::kill(m_pid, SIGKILL);
            waitpid(m_pid, &m_status, 0);
        }
    }

    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    pid_t Pid() const { return m_pid; }
    void Signal(int signal) const { ::kill(m_pid, signal); }

    // Whether it ended; Status() then holds its wait status.
    bool HasEnded()
    {
        if (!m_ended && m_pid > 0) {
            m_ended = waitpid(m_pid, &m_status, WNOHANG) == m_pid;
        }
        return m_ended || m_pid <= 0;
    }
    int Status() const { return m_status; }
    bool EndedNormally() const
    {
        return m_ended && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0;
    }

    // Until the program has its quit signals and waits for events, that is,
    // runs its window; false when it ended first or not within 20 s.
    bool WaitUntilRunning()
    {
        return ProgramProcess::WaitUntil([this] {
                   return HasEnded() || (ProgramProcess::Catches(m_pid, SIGTERM) &&
                                         ProgramProcess::WaitsForEvents(m_pid));
               }) &&
               !HasEnded();
    }

    // Until it ends; false when it did not within 20 s.
    bool WaitForEnd()
    {
        return ProgramProcess::WaitUntil([this] { return HasEnded(); });
    }

private:
    pid_t m_pid = -1;
    int m_status = 0;
    bool m_ended = false;
};
