// Starts a command and prints, when a window with the given WM_WINDOW_ROLE is mapped, the
// command's process id and the milliseconds from its start to that map; then it leaves the
// command running and ends.
//
//   map_wait ROLE COMMAND [ARGUMENTS...]
//
// It listens on the root window before the command starts, so no map is missed; without a
// window manager a top-level window is mapped as a child of the root.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

double secondsNow()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

std::string roleOf(Display *display, Window window)
{
    const Atom role = XInternAtom(display, "WM_WINDOW_ROLE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string text;
    if (XGetWindowProperty(
            display, window, role, 0, 256, False, XA_STRING, &type, &format, &count, &after, &data)
            == Success
        && data) {
        text.assign(reinterpret_cast<const char *>(data), count);
        XFree(data);
    }
    return text;
}

// A window that went away between its map and the question about its role is not fatal.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_wait ROLE COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_wait: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = secondsNow();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        // The command's output is not ours: whoever reads ours waits for its end otherwise.
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        std::perror("map_wait: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("map_wait: fork");
        return 2;
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && roleOf(display, event.xmap.window) == argv[1]) {
            std::printf("%d %.1f\n", static_cast<int>(child), (secondsNow() - start) * 1000);
            std::fflush(stdout);
            return 0;
        }
    }
}
