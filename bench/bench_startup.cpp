// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the time from exec() of a program to its first window mapped on the X server, and to
// that window's first drawing (X's Damage extension), for Snippetron II (its splash window) and
// for the minimal Qt window, side by side in each iteration. Run it on an X server (xvfb-run).

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "Ratios.h"

namespace {

// One connection for the whole run: an X server may reset when its last client leaves.
Display* display() {
  static Display* connection = [] {
    Display* opened = XOpenDisplay(nullptr);
    if (!opened) throw std::runtime_error("no X display");
    XSelectInput(opened, DefaultRootWindow(opened), SubstructureNotifyMask);
    // A window may be gone before its damage is asked for: that error is no failure here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return opened;
  }();
  return connection;
}

// The first event number of the Damage extension, or -1 where the server lacks it.
int damageEvents() {
  static const int first = [] {
    int events = 0, errors = 0;
    return XDamageQueryExtension(display(), &events, &errors) ? events : -1;
  }();
  return first;
}

enum class Moment { Mapped, Painted };

// Seconds from exec() of the program to its first window mapped, or to that window's first
// drawing: every top-level window is watched for damage from its creation, before anything can
// be drawn into it.
double secondsTo(Moment moment, const char* program) {
  Display* x = display();
  XSync(x, True);  // forget the events of earlier runs

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::vector<Damage> watched;
  Window mapped = None;
  for (;;) {
    XEvent event;
    XNextEvent(x, &event);
    if (event.type == CreateNotify && moment == Moment::Painted) {
      watched.push_back(XDamageCreate(x, event.xcreatewindow.window, XDamageReportNonEmpty));
      XFlush(x);
    } else if (event.type == MapNotify && mapped == None) {
      mapped = event.xmap.window;
      if (moment == Moment::Mapped) break;
    } else if (event.type == damageEvents() + XDamageNotify && mapped != None &&
               reinterpret_cast<XDamageNotifyEvent&>(event).drawable == mapped) {
      break;
    }
  }
  const auto reached = std::chrono::steady_clock::now();

  for (Damage damage : watched) XDamageDestroy(x, damage);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return std::chrono::duration<double>(reached - start).count();
}

void startUp(benchmark::State& state, Moment moment) {
  if (moment == Moment::Painted && damageEvents() < 0) {
    state.SkipWithError("the X server has no Damage extension");
    return;
  }
  std::vector<double> program, minimal;
  for (auto _ : state) {
    program.push_back(secondsTo(moment, SNIPPETRON_PROGRAM));
    minimal.push_back(secondsTo(moment, MINIMAL_PROGRAM));
    state.SetIterationTime(program.back());
  }
  reportRatios(state, program, minimal, "minimal");  // goal: a ratio of 1.1
}

void BM_StartUpToFirstWindow(benchmark::State& state) {
  startUp(state, Moment::Mapped);
}
BENCHMARK(BM_StartUpToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Until the window shows something: the splash's picture, the bare window's background.
void BM_StartUpToFirstPaint(benchmark::State& state) {
  startUp(state, Moment::Painted);
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
