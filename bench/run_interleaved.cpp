// Runs whole processes in turn and measures each run: the benchmark's timer.
//
// Each job is a program and the file piped into it; its output goes to
// /dev/null. Every round runs every job once, the order rotated by one job
// from round to round, so that a slow stretch of a shared machine falls on
// all of them alike. For each run it prints one line:
//
//   JOB WALL_US USER_US SYSTEM_US PEAK_RSS_KIB MINOR_FAULTS
//
// with JOB the job's number (from 0, in the order given), the wall-clock time
// from the spawn to the end of the wait, the CPU times and the peak resident
// memory and page faults the kernel counted for the process (wait4).
//
// Usage: run-interleaved ROUNDS PROGRAM INPUT [PROGRAM INPUT]...
//
// Uses only the C library and is linked statically where it can be, so that
// it stays small: a process it spawns shares its memory until the exec.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Job {
    char* program;
    const char* input;
};

long long Microseconds(const timeval& t) {
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_usec;
}

long long NowMicroseconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Runs one job to its end and prints its line; false when it could not be
// run or did not end with status 0.
bool RunOnce(int number, const Job& job) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, job.input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {job.program, nullptr};
    const long long start = NowMicroseconds();
    pid_t pid;
    const int failed = posix_spawn(&pid, job.program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "run-interleaved: cannot run %s: %s\n", job.program,
                     std::strerror(failed));
        return false;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("run-interleaved: wait4");
            return false;
        }
    }
    const long long wall = NowMicroseconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run-interleaved: %s < %s did not end with status 0\n", job.program,
                     job.input);
        return false;
    }
    std::printf("%d %lld %lld %lld %ld %ld\n", number, wall, Microseconds(usage.ru_utime),
                Microseconds(usage.ru_stime), usage.ru_maxrss, usage.ru_minflt);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: run-interleaved ROUNDS PROGRAM INPUT [PROGRAM INPUT]...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int count = (argc - 2) / 2;
    Job jobs[64];
    if (count > 64) {
        std::fprintf(stderr, "run-interleaved: at most 64 jobs\n");
        return 2;
    }
    for (int j = 0; j < count; ++j) {
        jobs[j] = {argv[2 + 2 * j], argv[3 + 2 * j]};
    }
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < count; ++k) {
            const int j = (round + k) % count;
            if (!RunOnce(j, jobs[j])) {
                return 1;
            }
        }
    }
    return 0;
}
