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

namespace {

double secondsToFirstWindow(const char* program) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("no X display");
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  XEvent event;
  do XNextEvent(display, &event);
  while (event.type != MapNotify);
  const auto shown = std::chrono::steady_clock::now();

  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return std::chrono::duration<double>(shown - start).count();
}

void BM_StartUpToFirstWindow(benchmark::State& state) {
  double program = 0, minimal = 0;
  for (auto _ : state) {
    const double ours = secondsToFirstWindow(SNIPPETRON_PROGRAM);
    minimal += secondsToFirstWindow(MINIMAL_PROGRAM);
    program += ours;
    state.SetIterationTime(ours);
  }
  state.counters["minimal_ms"] = minimal / static_cast<double>(state.iterations()) * 1000;
  state.counters["ratio"] = program / minimal;
}
BENCHMARK(BM_StartUpToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
