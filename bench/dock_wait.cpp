// Starts a tray program and waits until an XEmbed tray has docked its icon, that is, has
// reparented a window of the program's class away from the root window. Prints
//   docked MS pid PID main-cpu MS main-waiting MS cpu MS
// where the first MS is the time from the start to the reparenting, then, at that moment, the
// program's main thread's time on a CPU and waiting for one (its schedstat), and all its
// threads' time on a CPU; the program keeps running.
//
//   lumivale-bench-dock CLASS PROGRAM [ARGUMENTS...]     (exit 1: no dock within 30 s)
#include <xcb/xcb.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

extern char **environ;

namespace {

// Whether `window` carries `wanted` as the instance or the class part of WM_CLASS.
bool hasClass(xcb_connection_t *connection, xcb_window_t window, const std::string &wanted)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return false;
    const char *value = static_cast<const char *>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    // "instance\0class\0"
    for (int at = 0; at < length;) {
        const std::string part(value + at, strnlen(value + at, std::size_t(length - at)));
        if (part == wanted)
            return true;
        at += int(part.size()) + 1;
    }
    return false;
}

// A thread's schedstat: time on a CPU and time waiting for one, in ms.
struct CpuTimes
{
    double runningMs = 0;
    double waitingMs = 0;
};

CpuTimes schedstat(const std::string &path)
{
    CpuTimes times;
    if (FILE *file = std::fopen(path.c_str(), "r")) {
        unsigned long long running = 0, waiting = 0;
        if (std::fscanf(file, "%llu %llu", &running, &waiting) == 2)
            times = {double(running) / 1e6, double(waiting) / 1e6};
        std::fclose(file);
    }
    return times;
}

// Every thread's time on a CPU so far, in ms.
double processCpuMs(pid_t pid)
{
    double sum = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(dir))
            if (entry->d_name[0] != '.')
                sum += schedstat(tasks + "/" + entry->d_name + "/schedstat").runningMs;
        closedir(dir);
    }
    return sum;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CLASS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // A child of the root that is reparented is reported to the root's substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    // The program's output goes nowhere: it outlives us, and must not hold our output open.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int channel : {0, 1, 2})
        posix_spawn_file_actions_addopen(&files, channel, "/dev/null",
                                         channel ? O_WRONLY : O_RDONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], &files, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 2;
    }

    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    const auto deadline = begin + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool reparent = (event->response_type & 0x7f) == XCB_REPARENT_NOTIFY;
            const auto *notify = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
            const bool docked = reparent && notify->event == root && notify->parent != root &&
                                hasClass(connection, notify->window, wanted);
            std::free(event);
            if (docked) {
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - begin)
                                      .count();
                const CpuTimes mainThread = schedstat("/proc/" + std::to_string(pid) + "/task/" +
                                                      std::to_string(pid) + "/schedstat");
                std::printf("docked %.1f pid %d main-cpu %.1f main-waiting %.1f cpu %.1f\n", ms,
                            int(pid), mainThread.runningMs, mainThread.waitingMs,
                            processCpuMs(pid));
                xcb_disconnect(connection);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection))
            break;
        poll(&watched, 1, 100);
    }
    std::printf("undocked pid %d\n", int(pid));
    xcb_disconnect(connection);
    return 1;
}
