// Tanvorel Card Cricket: the program.
//
// The splash opens first, played by a program of its own (tanvorel-splash),
// so that its video and music libraries never load into this process, which
// lives on at the table. When it hands over (its second video has ended or
// its skip button was pressed) this program loads the farewell window
// hidden, whose loading opens the table, and then lets the splash close.
// When the table closes, the farewell window shows; its "End" button ends
// the program. A card catalogue that cannot be read is reported and ends the
// program with status 1.
//
// The game takes no settings: --help and --version are answered without a
// window or a display, and any other argument is refused with status 2.

#include <QApplication>
#include <malloc.h>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <cstdio>

#include "art/view/fonts.h"
#include "cards/view/art_library.h"
#include "screens/command_line.h"
#include "screens/library_settings.h"
#include "screens/view/goodbye_window.h"
#include "screens/view/quiet_start.h"
#include "screens/view/splash_process.h"
#include "screens/view/window_watch.h"
#include "table/side_files.h"
#include "table/view/table_window.h"

int main(int argc, char** argv) {
  const tanvorel::CommandLine line = tanvorel::ReadCommandLine(argc, argv);
  switch (line.action) {
    case tanvorel::CommandLine::Action::PrintHelp: {
      const std::filesystem::path program = tanvorel::ProgramFolder();
      std::fputs(tanvorel::UsageText(tanvorel::FindDetailsFolder(program), program).c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    case tanvorel::CommandLine::Action::PrintVersion:
      std::fputs(tanvorel::VersionText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    case tanvorel::CommandLine::Action::Refuse:
      std::fprintf(stderr, "%s\n", line.refusal.c_str());
      return tanvorel::kRefusedArgumentsStatus;
    case tanvorel::CommandLine::Action::Play:
      break;
  }

  tanvorel::QuietenStartUp();
  tanvorel::KeepLibrariesFromWriting();
  // Everything is drawn on the processor, the splash's video included (the
  // splash inherits this): left to itself, Qt would load the OpenGL stack
  // (with a software renderer where there is no graphics card), which then
  // stays in memory for the whole run, about 11 MB of it private. A choice
  // made outside the program is kept.
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  // Pictures are large and short-lived when the window is resized: blocks
  // from 128 KB up are mapped on their own and handed back when freed,
  // rather than left behind in the heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // The desktop's launch feedback (its busy cursor, its activation token)
  // belongs to the first window the player sees, which is the splash's: it
  // is handed on to the splash, and this process's windows do not claim it.
  const QProcessEnvironment splashEnvironment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) qunsetenv(name);
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("Tanvorel");
  QCoreApplication::setOrganizationName("Tanvorel Games");

  // The splash, in its own process, started first so that it shows as soon
  // as it can; what it reports waits for the event loop, below.
  tanvorel::SplashProcess splash;
  const std::filesystem::path program = tanvorel::ProgramFolder();
  splash.Start(QString::fromStdString(tanvorel::FindSplashProgram(program).string()),
               {QString::fromStdString(program.string())}, splashEnvironment);

  tanvorel::InstallFontSubstitutions();
  QApplication::setWindowIcon(tanvorel::ProgramIcon());
  // The program ends when the farewell window says so, not when some window
  // happens to be the last one open: between the splash closing and the
  // farewell showing there can be a moment with no window at all.
  QApplication::setQuitOnLastWindowClosed(false);

  // Whatever takes the last window away, the program ends with it.
  tanvorel::WindowWatch windowWatch;

  tanvorel::Goodbye farewell;
  QObject::connect(&farewell, &tanvorel::Goodbye::ProgramEnds, &app, &QApplication::quit, Qt::QueuedConnection);
  QObject::connect(&farewell, &tanvorel::Goodbye::SetUpFailed, &app, [&farewell](const QString& report) {
    QMessageBox::critical(farewell.Table(), "Tanvorel", report);
    QCoreApplication::exit(1);
  });

  // However the splash ends, the game opens: when it hands over (or fails),
  // the table opens and then the splash may close; when it was closed before
  // handing over, the farewell shows beside the table; when its window was
  // taken away from outside, the program ends.
  QObject::connect(&splash, &tanvorel::SplashProcess::HandOver, &farewell, [&farewell, &splash] {
    farewell.LoadHidden();
    splash.Close();
  });
  QObject::connect(&splash, &tanvorel::SplashProcess::ClosedWithoutHandOver, &farewell, [&farewell, &splash] {
    splash.Close();
    farewell.ShowFarewell();
  });
  QObject::connect(&splash, &tanvorel::SplashProcess::Gone, &app, &QApplication::quit);
  return app.exec();
}
