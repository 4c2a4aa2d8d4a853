// The table at several scales, on the real widgets (offscreen unless
// QT_QPA_PLATFORM says otherwise), one process a scale:
//  - resize to repainted table: the first time at a size (nothing of it
//    drawn yet) and with the pictures of that size already drawn;
//  - Continue press to repainted table, p50 / p99 / max over a demo match;
//  - the process's memory (resident and private) after the demo match, and
//    after twenty and forty resizes (the second twenty should add nothing).
//
//   bench_scale            runs itself for s = 1, 2 and 3
//   bench_scale S [seed]   one scale

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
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
double ResizeAndRepaint(TableWindow* table, double s) {
  QElapsedTimer t;
  t.start();
  table->resize(ClientAt(s));
  const double laidOut = t.nsecsElapsed() / 1e6;
  table->repaint();
  if (qEnvironmentVariableIsSet("TANVOREL_BENCH_DETAIL"))
    std::printf("  resize to %.2f: laid out %.1f ms, painted %.1f ms\n", s, laidOut, t.nsecsElapsed() / 1e6 - laidOut);
  return t.nsecsElapsed() / 1e6;
}

int RunOne(double s, long long seed) {
  TableWindow* table = OpenTable(seed);
  Settle(1500);  // the art drawn ahead at scale 1, as while the first messages are read

  // Two other sizes first, so that nothing of size s is left from before.
  ResizeAndRepaint(table, s + 0.25);
  ResizeAndRepaint(table, s + 0.5);
  const double first = ResizeAndRepaint(table, s);
  ResizeAndRepaint(table, s + 0.25);
  const double warm = ResizeAndRepaint(table, s);
  std::printf("s = %.2g (%dx%d): resize to repainted table: first %.1f ms, pictures already drawn %.1f ms\n", s,
              ClientAt(s).width(), ClientAt(s).height(), first, warm);
  if (qEnvironmentVariableIsSet("TANVOREL_BENCH_REPAINTS")) {  // for a profiler: repaints only
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < 30; ++i) table->repaint();
    std::printf("  whole window repaint: %.2f ms each\n", all.nsecsElapsed() / 30e6);
    return 0;
  }
  Settle(1500);

  table->CurrentMatch().SelectMode(1);
  table->AutoPlayTimer()->stop();  // presses come from here, one at a time
  std::vector<double> press;
  for (int i = 0; i < 20000 && !table->IsClosed() && !table->CurrentMatch().ResultDeclared(); ++i) {
    if (!table->CurrentMatch().State().DemoMode) table->CurrentMatch().SelectMode(1);
    table->AutoPlayTimer()->stop();
    QElapsedTimer t;
    t.start();
    table->CurrentMatch().Command1_Click();
    QApplication::processEvents();  // the repaint of what changed
    press.push_back(t.nsecsElapsed() / 1e6);
  }
  const Memory afterMatch = ReadMemory();
  std::printf("s = %.2g: Continue press to repainted table, %zu presses: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n", s,
              press.size(), Percentile(press, 0.5), Percentile(press, 0.99),
              *std::max_element(press.begin(), press.end()));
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
      const std::string command = std::string(argv[0]) + " " + s;
      if (std::system(command.c_str()) != 0) return 1;
    }
    return 0;
  }
  const double s = std::atof(argv[1]);
  const long long seed = argc > 2 ? std::atoll(argv[2]) : 7;
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  return RunOne(s, seed);
}
