#include "screens/view/splash_process.h"

#include <unistd.h>

#include <cstdio>

namespace tanvorel {

namespace {

bool IsProgram(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

constexpr const char* kSplashProgramName = "tanvorel-splash";

}  // namespace

std::filesystem::path FindSplashProgram(const std::filesystem::path& programFolder) {
  if (programFolder.empty()) return {};
  const std::filesystem::path beside = programFolder / kSplashProgramName;
  if (IsProgram(beside)) return beside;
  const std::string folder = programFolder.filename().string();
  if (folder == "bin" || folder == "games") {
    const std::filesystem::path installed = programFolder.parent_path() / "libexec" / "tanvorel" / kSplashProgramName;
    if (IsProgram(installed)) return installed;
  }
  return {};
}

SplashProcess::SplashProcess(QObject* parent) : QObject(parent) {
  // The splash reports on its standard output; what it has to say to the
  // user (a missing media back end) goes to the game's standard error.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(&process_, &QProcess::readyReadStandardOutput, this, &SplashProcess::ReadLines);
  connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) Fail("it could not be started: " + process_.errorString());
  });
  connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
    ReadLines();
    silence_.stop();
    closing_.stop();
    if (status == QProcess::CrashExit)
      Fail(QString("it crashed (signal %1)").arg(code));
    else
      Fail(QString("it ended without handing over (exit status %1)").arg(code));
    emit Ended();
  });
  silence_.setSingleShot(true);
  connect(&silence_, &QTimer::timeout, this, [this] {
    Fail("it stopped answering");
    Kill();
  });
  closing_.setSingleShot(true);
  connect(&closing_, &QTimer::timeout, this, &SplashProcess::Kill);
}

SplashProcess::~SplashProcess() {
  process_.disconnect(this);
  if (!Running()) return;
  // The end of its input tells the splash to close; one that does not is ended.
  process_.closeWriteChannel();
  if (!process_.waitForFinished(1000)) Kill();
}

void SplashProcess::Start(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment) {
  if (program.isEmpty()) {
    // Not even found: straight to the game, saying why.
    QMetaObject::invokeMethod(this, [this] { Fail("tanvorel-splash was not found"); },
                              Qt::QueuedConnection);
    return;
  }
  silence_.start(limits_.firstWordMs);
  if (!environment.isEmpty()) process_.setProcessEnvironment(environment);
  process_.start(program, arguments);
}

void SplashProcess::ReadLines() {
  pending_ += process_.readAllStandardOutput();
  qsizetype end;
  while ((end = pending_.indexOf('\n')) >= 0) {
    const QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    // Any word is a sign of life, until the splash is told to close.
    if (!closeSent_ && outcome_ == SplashOutcome::Waiting) silence_.start(limits_.silenceMs);
    const SplashOutcome said = ReadSplashLine(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
    if (said != SplashOutcome::Waiting) Decide(said);
  }
  // Words are short: a long line without an end is not the splash talking.
  if (pending_.size() > 256) pending_.clear();
}

void SplashProcess::Decide(SplashOutcome outcome, const QString& failure) {
  if (outcome_ != SplashOutcome::Waiting) return;
  outcome_ = outcome;
  failure_ = failure;
  silence_.stop();
  // Later, from the event queue: what follows opens the table, whose set-up
  // waits in its name prompt, and should not run inside QProcess's own call.
  QMetaObject::invokeMethod(
      this,
      [this, outcome] {
        switch (outcome) {
          case SplashOutcome::HandOver: emit HandOver(); break;
          case SplashOutcome::ClosedWithoutHandOver: emit ClosedWithoutHandOver(); break;
          case SplashOutcome::Gone: emit Gone(); break;
          case SplashOutcome::Waiting: break;
        }
      },
      Qt::QueuedConnection);
}

void SplashProcess::Fail(const QString& why) {
  if (outcome_ != SplashOutcome::Waiting) return;
  std::fprintf(stderr, "tanvorel: no opening splash: %s\n", why.toLocal8Bit().constData());
  Decide(SplashOutcome::HandOver, why);
}

void SplashProcess::Close() {
  if (closeSent_) return;
  closeSent_ = true;
  silence_.stop();
  if (process_.state() == QProcess::NotRunning) return;
  process_.write(QByteArray(kSplashClose.data(), static_cast<qsizetype>(kSplashClose.size())) + '\n');
  process_.closeWriteChannel();
  closing_.start(limits_.closingMs);
}

void SplashProcess::Kill() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(2000);
}

}  // namespace tanvorel
