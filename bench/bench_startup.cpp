// Start-up time and peak memory of the program, of the same form without
// calculation code, and of an empty window in the same style.
//
// Each run starts one program offscreen with the idle probe preloaded; the
// time runs from just before the process is spawned to the moment its event
// loop first goes idle with the window shown. The programs take turns within
// each round, the order rotating from round to round, so that a slow spell of
// the machine falls on all three alike.
//
// Usage: bench_startup [--rounds N] [--out results.json]

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Measures how long each of three programs takes to start and how much memory it peaks at, by
// spawning it with a probe library preloaded and reading the probe's "idle <ns> <kB>" line from
// its standard output. runOnce does one launch: it builds the child's environment from environ via
// childEnvironment, spawns the program, stamps the time, collects the output until the pipe
// closes, and subtracts the stamp from the reported idle time. main runs one discarded warm-up
// round, then the timed rounds in rotating order. It prints the median, min and max start time
// with the median peak, and can also write every sample as JSON.
extern char **environ;

namespace {

// One program to start, with one start time and one peak per timed round, appended in round order.
struct Program
{
    const char *name;
    const char *path;
    std::vector<double> startMs;
    std::vector<long> peakKb;
};

struct Sample
{
    double startMs = 0;
    long peakKb = 0;
};

long long monotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole nanoseconds on the monotonic clock, which the probe's idle time must share for the
    // subtraction in runOnce to mean anything.
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The parent's environment with the platform and the preloaded probe set.
std::vector<std::string> childEnvironment()
{
    std::vector<std::string> variables;
    // Every entry but the two it sets is copied, so the child sees exactly one of each, whatever
    // the parent had.
    for (char **entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) == 0 ||
            std::strncmp(*entry, "LD_PRELOAD=", 11) == 0)
            continue;
        variables.emplace_back(*entry);
    }
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    variables.emplace_back(std::string("LD_PRELOAD=") + IDLEPROBE_LIBRARY);
    return variables;
}

bool runOnce(const Program &program, Sample &sample)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end; both original ends are closed in the child,
    // so the stdout copy is the only writer there.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> variables = childEnvironment();
    std::vector<char *> envp;
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.path), nullptr};

    pid_t pid = 0;
    // Stamped just before the spawn, so the spawn's own cost counts toward the start time.
    const long long spawnedAt = monotonicNs();
    const int spawnError = posix_spawn(&pid, program.path, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end at once; otherwise read could never see end of file after the
    // child exits.
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.path, std::strerror(spawnError));
        return false;
    }

    std::string output;
    pollfd reader{pipeEnds[0], POLLIN, 0};
    for (;;) {
        // Each wait allows 30 s of silence; on a timeout the child is killed and still reaped
        // below, and the run fails unless an idle line had already arrived.
        const int ready = poll(&reader, 1, 30000);
        if (ready <= 0) {
            std::fprintf(stderr, "%s did not go idle within 30 s\n", program.name);
            kill(pid, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        // A read broken by a signal is retried; end of file or an error ends collection.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(buffer, std::size_t(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long idleAt = 0;
    long peak = 0;
    // Only the first "idle " line counts. For example, a spawn stamp of 1000000000 ns and a
    // reported 1250000000 ns give 250 ms.
    const std::size_t line = output.find("idle ");
    if (line == std::string::npos ||
        std::sscanf(output.c_str() + line, "idle %lld %ld", &idleAt, &peak) != 2) {
        std::fprintf(stderr, "%s reported nothing\n", program.name);
        return false;
    }
    sample.startMs = double(idleAt - spawnedAt) / 1e6;
    sample.peakKb = peak;
    return true;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0)
        return T();
    // For an even count the two middle values are averaged: 1, 2, 3, 4 gives 2.5 as doubles but 2
    // for long peaks, by integer division. No values gives T().
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    // An unparsable or non-positive round count becomes 1; a flag with no value after it is
    // ignored.
    int rounds = 15;
    const char *outPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            outPath = argv[++i];
    }

    std::vector<Program> programs = {
        {"loverta", LOVERTA_PROGRAM, {}, {}},
        {"formonly", FORMONLY_PROGRAM, {}, {}},
        {"emptywindow", EMPTYWINDOW_PROGRAM, {}, {}},
    };

    // One round first that only warms the file cache and the font cache.
    for (const Program &program : programs) {
        // Warm-up samples are thrown away, but any failed start, here or later, ends the program
        // with exit status 1.
        Sample sample;
        if (!runOnce(program, sample))
            return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // The order shifts by one each round: round 0 runs loverta, formonly, emptywindow;
            // round 1 runs formonly, emptywindow, loverta.
            Program &program = programs[(k + std::size_t(round)) % programs.size()];
            Sample sample;
            if (!runOnce(program, sample))
                return 1;
            program.startMs.push_back(sample.startMs);
            program.peakKb.push_back(sample.peakKb);
        }
    }

    std::printf("%-12s %12s %10s %10s %14s\n", "program", "median ms", "min ms", "max ms",
                "peak RSS kB");
    for (const Program &program : programs) {
        // The sample lists are never empty here, since rounds is at least 1 and every run either
        // adds a sample or exits.
        std::printf("%-12s %12.1f %10.1f %10.1f %14ld\n", program.name, median(program.startMs),
                    *std::min_element(program.startMs.begin(), program.startMs.end()),
                    *std::max_element(program.startMs.begin(), program.startMs.end()),
                    median(program.peakKb));
    }

    if (outPath) {
        FILE *out = std::fopen(outPath, "w");
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", outPath);
            return 1;
        }
        std::fprintf(out, "{\n  \"rounds\": %d,\n  \"programs\": [\n", rounds);
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const Program &program = programs[k];
            std::fprintf(out, "    {\"name\": \"%s\", \"start_ms\": [", program.name);
            for (std::size_t i = 0; i < program.startMs.size(); ++i)
                std::fprintf(out, "%s%.3f", i ? ", " : "", program.startMs[i]);
            std::fprintf(out, "], \"peak_kb\": [");
            for (std::size_t i = 0; i < program.peakKb.size(); ++i)
                std::fprintf(out, "%s%ld", i ? ", " : "", program.peakKb[i]);
            // A comma follows every program entry except the last, keeping the JSON array valid.
            std::fprintf(out, "]}%s\n", k + 1 < programs.size() ? "," : "");
        }
        std::fprintf(out, "  ]\n}\n");
        std::fclose(out);
    }
    return 0;
}
