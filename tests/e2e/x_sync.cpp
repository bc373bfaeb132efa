// Waits until a Qt window has handled every X event sent to it so far: sends it the ping a window
// manager sends (WM_PROTOCOLS / _NET_WM_PING) and waits for its answer, which Qt sends to the root
// window. Qt answers a ping as it reads it, before it hands the input events read with it to the
// widgets later in the same pass of its event loop: a second ping, sent once the first is answered,
// is read in a later pass, after those events and after what they posted (a repaint, the scripted
// game's report). A script that pressed a key or moved the pointer knows after this that the game
// has handled it, however busy the machine is.
// Usage: x_sync WINDOW_ID [SECONDS]   (exit 1 when no answer comes within SECONDS, 30 by default)
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// One ping and its answer, by the deadline.
bool Ping(Display* display, Window window, Atom protocols, Atom ping,
          std::chrono::steady_clock::time_point deadline) {
  // A serial of our own in the timestamp field tells our answer from another client's.
  static long next = 1;
  const long serial = long(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7ffffff0) + next++;
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(ping);
  event.xclient.data.l[1] = serial;
  event.xclient.data.l[2] = long(window);
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  for (;;) {
    while (XPending(display)) {
      XEvent answer;
      XNextEvent(display, &answer);
      if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
          Atom(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == serial)
        return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, int(left.count()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: x_sync WINDOW_ID [SECONDS]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_sync: no X display\n");
    return 1;
  }
  const Window window = Window(std::strtoul(argv[1], nullptr, 0));
  const double seconds = argc == 3 ? std::atof(argv[2]) : 30.0;
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  // Qt sends its answer to the root window for whoever listens to the root's own changes (and for a
  // window manager, which redirects its children's).
  XSelectInput(display, root, StructureNotifyMask);
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  for (int round = 0; round < 2; ++round) {
    if (!Ping(display, window, protocols, ping, deadline)) {
      std::fprintf(stderr, "x_sync: window %s did not answer within %g s\n", argv[1], seconds);
      XCloseDisplay(display);
      return 1;
    }
  }
  XCloseDisplay(display);
  return 0;
}
