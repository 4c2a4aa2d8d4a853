#pragma once
// What the table benchmarks share: opening a seeded table with the name
// prompt answered, and the percentile of a set of timings.

#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "table/view/table_window.h"

namespace tanvorel::bench {

inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(std::min<double>(v.size() - 1, p * (v.size() - 1) + 0.5))];
}

// A table on the shipped catalogue, seeded, its name prompt accepted as it
// stands; the benchmark ends if the set-up fails.
inline TableWindow* OpenTable(long long seed) {
  auto* table = new TableWindow;
  SetUpOptions options;
  options.cataloguePath = std::string(TANVOREL_SOURCE_DIR) + "/Details/CardDetails.ini";
  options.seed = seed;
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  if (table->OpenAndSetUp(options)) std::exit(1);
  return table;
}

}  // namespace tanvorel::bench
