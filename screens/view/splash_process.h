#pragma once
// The game's side of the opening splash, which plays in a process of its
// own (tanvorel-splash, see screens/splash_link.h): starts it, listens to
// it, and says how it ended. Every way it can fail (it cannot start, it
// crashes, it ends without a word, it stops answering) counts as a
// hand-over, so the game is always reached; a splash that stops answering
// is ended.

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <filesystem>

#include "screens/splash_link.h"

namespace tanvorel {

// The splash program for a game in `programFolder`: beside it (as in the
// build tree), else in <prefix>/libexec/tanvorel when the game sits in
// <prefix>/bin or <prefix>/games. Empty when there is none.
std::filesystem::path FindSplashProgram(const std::filesystem::path& programFolder);

class SplashProcess : public QObject {
  Q_OBJECT

 public:
  // How long the game waits for the splash to answer: for its first word
  // after it was started, between its words later on, and for it to end
  // once it has been told to close.
  struct Limits {
    int firstWordMs = 30000;
    int silenceMs = 10000;
    int closingMs = 5000;
  };

  explicit SplashProcess(QObject* parent = nullptr);
  // Ends the splash if it still runs.
  ~SplashProcess() override;

  void SetLimits(const Limits& limits) { limits_ = limits; }

  // Starts `program` with `arguments`, in `environment` (this process's
  // when empty); its standard error goes to the game's.
  void Start(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment());

  // The table is up: the splash may close now. Ended if it does not.
  void Close();

  SplashOutcome Outcome() const { return outcome_; }
  // Why a failing splash was taken for a hand-over; empty otherwise.
  const QString& Failure() const { return failure_; }
  bool Running() const { return process_.state() != QProcess::NotRunning; }

 signals:
  // Each run ends in exactly one of these three, sent through the event
  // queue (the table's set-up may wait in a dialog of its own).
  // Open the game, as the splash has handed over (or failed).
  void HandOver();
  // Open the game and show the farewell beside the table.
  void ClosedWithoutHandOver();
  // The splash window was taken away from outside: the program ends.
  void Gone();
  // The splash's process has ended.
  void Ended();

 private:
  void ReadLines();
  void Decide(SplashOutcome outcome, const QString& failure = {});
  void Fail(const QString& why);
  void Kill();

  QProcess process_;
  Limits limits_;
  QTimer silence_;
  QTimer closing_;
  QByteArray pending_;
  SplashOutcome outcome_ = SplashOutcome::Waiting;
  QString failure_;
  bool closeSent_ = false;
};

}  // namespace tanvorel
