// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the time from exec() of a program to its first window mapped on the X server, for
// Snippetron II (its splash window) and for the minimal Qt window, side by side in each
// iteration. Run it on an X server (xvfb-run).

#include <X11/Xlib.h>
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
    return opened;
  }();
  return connection;
}

double secondsToFirstWindow(const char* program) {
  Display* x = display();
  XSync(x, True);  // forget the events of earlier runs

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  XEvent event;
  do XNextEvent(x, &event);
  while (event.type != MapNotify);
  const auto shown = std::chrono::steady_clock::now();

  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return std::chrono::duration<double>(shown - start).count();
}

void BM_StartUpToFirstWindow(benchmark::State& state) {
  std::vector<double> program, minimal;
  for (auto _ : state) {
    program.push_back(secondsToFirstWindow(SNIPPETRON_PROGRAM));
    minimal.push_back(secondsToFirstWindow(MINIMAL_PROGRAM));
    state.SetIterationTime(program.back());
  }
  reportRatios(state, program, minimal, "minimal");  // goal: a ratio of 1.1
}
BENCHMARK(BM_StartUpToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
