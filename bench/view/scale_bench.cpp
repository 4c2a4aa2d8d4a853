// The table at several scales, on the real widgets (offscreen unless
// QT_QPA_PLATFORM says otherwise), one process a scale:
//  - resize to repainted table: the first time at a size (nothing of it
//    drawn yet) and with the pictures of that size already drawn;
//  - Continue press to repainted table, p50 / p99 / max over a demo match,
//    pressed back to back and, in a process of its own, once every 10 ms
//    (the demo's fastest pace) with the event loop idle in between;
//  - the process's memory (resident and private) after the demo match, and
//    after twenty and forty resizes (the second twenty should add nothing).
//
//  - the same paced presses at s = 3 with two other programs keeping both
//    cores busy, as a build or a browser would: the helper that draws ahead
//    then gets little time, and a press must never wait for it.
//
//   bench_scale                          runs itself for s = 1, 2 and 3, both
//                                        paces, and s = 3 paced under load
//   bench_scale S [seed [pace [busy]]]   one scale; pace in ms, 0 (the default)
//                                        back to back; busy: that many other
//                                        processes spinning meanwhile

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <csignal>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <ctime>
#include <string>
#include <vector>

#include "art/view/fonts.h"
#include "art/view/picture.h"
#include "bench/view/bench_support.h"
#include "table/view/table_window.h"

using namespace tanvorel;
using tanvorel::bench::OpenTable;
using tanvorel::bench::Percentile;

namespace {

struct Memory {
  double residentMb = 0, privateMb = 0;
};

Memory ReadMemory() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  Memory m;
  long priv = 0;
  std::string line;
  while (std::getline(rollup, line)) {
    if (line.rfind("Rss:", 0) == 0) m.residentMb = std::atol(line.c_str() + 4) / 1024.0;
    if (line.rfind("Private_Clean:", 0) == 0) priv += std::atol(line.c_str() + 14);
    if (line.rfind("Private_Dirty:", 0) == 0) priv += std::atol(line.c_str() + 14);
  }
  m.privateMb = priv / 1024.0;
  return m;
}

// Lets the event loop run, idle between events, for `ms` milliseconds.
void Settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

QSize ClientAt(double s) {
  return QSize(static_cast<int>(std::lround(792 * s)), static_cast<int>(std::lround(554 * s)));
}

// Resizes the window and repaints it at once; returns the milliseconds taken.
double ThreadCpuMs();

double ResizeAndRepaint(TableWindow* table, double s) {
  QElapsedTimer t;
  const double cpu = ThreadCpuMs();
  t.start();
  table->resize(ClientAt(s));
  const double laidOut = t.nsecsElapsed() / 1e6, laidOutCpu = ThreadCpuMs() - cpu;
  table->repaint();
  if (qEnvironmentVariableIsSet("TANVOREL_BENCH_DETAIL"))
    std::printf("  resize to %.2f: laid out %.1f ms (processor %.1f ms), painted %.1f ms (processor %.1f ms)\n", s,
                laidOut, laidOutCpu, t.nsecsElapsed() / 1e6 - laidOut, ThreadCpuMs() - cpu - laidOutCpu);
  return t.nsecsElapsed() / 1e6;
}

// The processor time this thread has used, in milliseconds: unlike the
// time on the clock, it does not grow while other programs have the cores.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Presses {
  std::vector<double> wall;  // press to repainted table, on the clock
  std::vector<double> cpu;   // the same, in the user-interface thread's processor time
};

// Continue pressed through a whole demo match, one press at a time: back to
// back (`paceMs` 0), or each `paceMs` after the one before with the event
// loop idle in between, as the demo's timer presses it.
Presses PlayMatch(TableWindow* table, int paceMs) {
  table->CurrentMatch().SelectMode(1);
  table->AutoPlayTimer()->stop();  // presses come from here, one at a time
  Presses presses;
  QElapsedTimer since;
  since.start();
  for (int i = 0; i < 20000 && !table->IsClosed() && !table->CurrentMatch().ResultDeclared(); ++i) {
    if (!table->CurrentMatch().State().DemoMode) table->CurrentMatch().SelectMode(1);
    table->AutoPlayTimer()->stop();
    if (paceMs > 0) {
      if (const qint64 wait = paceMs - since.elapsed(); wait > 0) Settle(static_cast<int>(wait));
      since.start();
    }
    QElapsedTimer t;
    const double cpu = ThreadCpuMs();
    t.start();
    table->CurrentMatch().Command1_Click();
    QApplication::processEvents();  // the repaint of what changed
    presses.wall.push_back(t.nsecsElapsed() / 1e6);
    presses.cpu.push_back(ThreadCpuMs() - cpu);
  }
  return presses;
}

void PrintPresses(double s, const Presses& p, const char* how) {
  std::printf("s = %.2g: Continue press to repainted table, %zu presses%s: p50 %.3f ms, p99 %.3f ms, max %.3f ms "
              "(user-interface thread's processor time: p50 %.3f ms, p99 %.3f ms)\n",
              s, p.wall.size(), how, Percentile(p.wall, 0.5), Percentile(p.wall, 0.99),
              p.wall.empty() ? 0.0 : *std::max_element(p.wall.begin(), p.wall.end()), Percentile(p.cpu, 0.5),
              Percentile(p.cpu, 0.99));
}

// Other processes keeping the cores busy until the benchmark ends.
class BusyProcesses {
 public:
  explicit BusyProcesses(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        std::atomic<unsigned long> spins{0};
        for (;;) spins.fetch_add(1, std::memory_order_relaxed);
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~BusyProcesses() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }
  BusyProcesses(const BusyProcesses&) = delete;
  BusyProcesses& operator=(const BusyProcesses&) = delete;

 private:
  std::vector<pid_t> pids_;
};

int RunOne(double s, long long seed, int paceMs, int busy) {
  TableWindow* table = OpenTable(seed);
  Settle(1500);  // the art drawn ahead at scale 1, as while the first messages are read
  if (paceMs > 0) {
    ResizeAndRepaint(table, s);
    Settle(1500);
    std::string how = ", one every " + std::to_string(paceMs) + " ms";
    if (busy > 0) how += ", " + std::to_string(busy) + " other processes busy";
    QElapsedTimer whole;
    whole.start();
    Presses presses;
    {
      BusyProcesses others(busy);
      presses = PlayMatch(table, paceMs);
    }
    PrintPresses(s, presses, how.c_str());
    if (busy > 0) std::printf("s = %.2g: the whole match took %.1f s\n", s, whole.nsecsElapsed() / 1e9);
    table->close();
    return 0;
  }

  // Two other sizes first, so that nothing of size s is left from before.
  ResizeAndRepaint(table, s + 0.25);
  ResizeAndRepaint(table, s + 0.5);
  const double first = ResizeAndRepaint(table, s);
  ResizeAndRepaint(table, s + 0.25);
  const double warm = ResizeAndRepaint(table, s);
  // One figure is at the mercy of whatever else the machine does: the warm
  // resize again, between the two sizes whose pictures are both drawn.
  std::vector<double> warmAgain;
  for (int i = 0; i < 10; ++i) {
    ResizeAndRepaint(table, s + 0.25);
    warmAgain.push_back(ResizeAndRepaint(table, s));
  }
  std::printf("s = %.2g (%dx%d): resize to repainted table: first %.1f ms, pictures already drawn %.1f ms "
              "(median of 10 more: %.1f ms)\n",
              s, ClientAt(s).width(), ClientAt(s).height(), first, warm, Percentile(warmAgain, 0.5));
  if (qEnvironmentVariableIsSet("TANVOREL_BENCH_REPAINTS")) {  // for a profiler: repaints only
    Settle(3000);  // nothing left to draw ahead
    std::vector<double> wall, cpu;
    rusage before{}, after{};
    getrusage(RUSAGE_THREAD, &before);
    for (int i = 0; i < 100; ++i) {
      QElapsedTimer one;
      const double cpuBefore = ThreadCpuMs();
      one.start();
      table->repaint();
      wall.push_back(one.nsecsElapsed() / 1e6);
      cpu.push_back(ThreadCpuMs() - cpuBefore);
    }
    getrusage(RUSAGE_THREAD, &after);
    // A wait inside a repaint is mostly the toolkit sharing a large fill out
    // to its helper threads and waiting for them.
    std::printf("  whole window repaint: median %.2f ms (processor %.2f ms), %.1f waits a repaint\n",
                Percentile(wall, 0.5), Percentile(cpu, 0.5), (after.ru_nvcsw - before.ru_nvcsw) / 100.0);
    return 0;
  }
  Settle(1500);

  const Presses press = PlayMatch(table, 0);
  const Memory afterMatch = ReadMemory();
  PrintPresses(s, press, ", back to back");
  std::printf("s = %.2g: memory after the demo match: resident %.1f MB, private %.1f MB; picture caches %.1f MB\n", s,
              afterMatch.residentMb, afterMatch.privateMb, Picture::AllCacheBytes() / 1048576.0);

  auto twentyResizes = [&] {
    for (int i = 0; i < 20; ++i) {
      ResizeAndRepaint(table, s * (0.8 + 0.02 * i));
      Settle(20);
    }
    ResizeAndRepaint(table, s);
    Settle(2000);  // the window keeps its size: the sizes before are let go
    return ReadMemory();
  };
  const Memory after20 = twentyResizes();
  const Memory after40 = twentyResizes();
  std::printf("s = %.2g: memory after 20 resizes: resident %.1f MB, private %.1f MB; after 20 more: resident %.1f MB, "
              "private %.1f MB; picture caches %.1f MB\n",
              s, after20.residentMb, after20.privateMb, after40.residentMb, after40.privateMb,
              Picture::AllCacheBytes() / 1048576.0);
  table->close();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // as the program does
  if (argc < 2) {
    // One process a scale, so that each memory figure is its own.
    for (const char* s : {"1", "2", "3"}) {
      for (const char* pace : {"0", "10"}) {
        const std::string command = std::string(argv[0]) + " " + s + " 7 " + pace;
        if (std::system(command.c_str()) != 0) return 1;
      }
    }
    const std::string loaded = std::string(argv[0]) + " 3 7 10 2";
    return std::system(loaded.c_str()) != 0 ? 1 : 0;
  }
  const double s = std::atof(argv[1]);
  const long long seed = argc > 2 ? std::atoll(argv[2]) : 7;
  const int paceMs = argc > 3 ? std::atoi(argv[3]) : 0;
  const int busy = argc > 4 ? std::atoi(argv[4]) : 0;
  if (!(s >= 0.25 && s <= 8) || paceMs < 0 || busy < 0 || busy > 64 || (busy > 0 && paceMs == 0)) {
    std::fprintf(stderr,
                 "usage: %s [S [seed [pace [busy]]]]  (S from 0.25 to 8, pace in ms >= 0, busy from 0 to 64 "
                 "with a pace)\n",
                 argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  return RunOne(s, seed, paceMs, busy);
}
