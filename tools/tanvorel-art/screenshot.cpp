#include "tools/tanvorel-art/screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QInputDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "table/view/table_window.h"

namespace tanvorel {

namespace {

// Lets the event loop run for `ms` milliseconds.
void Run(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

}  // namespace

int SaveTableScreenshot(const QString& file, const QString& catalogue) {
  TableWindow table;
  table.SetPenPause(1);
  // The name prompt: a player's name, as a first-time player might type it.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      prompt->setTextValue("Robin");
      prompt->accept();
    }
  });
  answer.start(5);

  SetUpOptions options;
  options.cataloguePath = catalogue.toStdString();
  options.seed = 2026;
  if (const auto error = table.OpenAndSetUp(options)) {
    std::fprintf(stderr, "tanvorel-art: %s\n", error->Report().c_str());
    return 1;
  }
  answer.stop();

  // Demo mode at its fastest into the third over, then back to play mode so
  // the table stands still with the cards of the last ball on it.
  table.opt_PlayOrDemo(1)->click();
  table.HScroll1()->setValue(table.HScroll1()->maximum());
  const MatchState& state = table.CurrentMatch().State();
  QElapsedTimer clock;
  clock.start();
  while (state.OverCount < 2 && !table.IsClosed() && clock.elapsed() < 120000) Run(10);
  while (state.BallInOver < 3 && !table.IsClosed() && clock.elapsed() < 120000) Run(10);
  if (state.OverCount < 2 || table.IsClosed()) {
    std::fprintf(stderr, "tanvorel-art: the demo match did not reach its third over\n");
    return 1;
  }
  table.opt_PlayOrDemo(0)->click();
  Run(300);

  const QImage shot = table.grab().toImage();
  if (shot.isNull() || !shot.save(file)) {
    std::fprintf(stderr, "tanvorel-art: cannot write %s\n", qPrintable(file));
    return 1;
  }
  return 0;
}

}  // namespace tanvorel
