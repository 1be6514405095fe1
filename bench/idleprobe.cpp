// Preloaded (LD_PRELOAD) into a Qt program by the start-up benchmark. When the
// application object is created it watches the event loop; the first time the
// loop is about to wait for events while a window is exposed (shown and
// painted), it prints one line to standard output,
//     idle <CLOCK_MONOTONIC in ns> <peak resident memory in kB>
// and ends the event loop, so the program exits normally. With
// LOVERTA_PROBE_EXIT_AT_IDLE set it ends the process at once instead, so that
// an instruction count under callgrind stops at that moment.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long peakResidentKb()
{
    long peak = -1;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                peak = std::strtol(line + 6, nullptr, 10);
                break;
            }
        }
        std::fclose(status);
    }
    return peak;
}

bool anyWindowExposed()
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (const QWindow *window : windows) {
        if (window->isExposed())
            return true;
    }
    return false;
}

void watchForIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        std::fprintf(stderr, "idleprobe: no event dispatcher\n");
        return;
    }
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
        static bool reported = false;
        if (reported || !anyWindowExposed())
            return;
        reported = true;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("idle %lld %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    peakResidentKb());
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("LOVERTA_PROBE_EXIT_AT_IDLE"))
            _exit(0);
        QCoreApplication::exit(0);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForIdle)
