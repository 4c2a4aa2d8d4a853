// tanvorel-splash: the opening splash of Tanvorel Card Cricket, with its
// videos, slides and music. The game starts it and waits for it; it plays in
// a process of its own so that the media libraries it needs never load into
// the game's process, which lives on at the table. It talks to the game over
// its standard input and output (screens/splash_link.h).
//
//   tanvorel-splash PROGRAM-FOLDER
//
// PROGRAM-FOLDER is the game's own folder, from which the side files are
// found as the game finds them.

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "art/view/fonts.h"
#include "cards/view/art_library.h"
#include "screens/library_settings.h"
#include "screens/view/media_support.h"
#include "screens/view/parent_link.h"
#include "screens/view/quiet_start.h"
#include "screens/view/startup_window.h"
#include "screens/view/window_watch.h"

#if defined(__SANITIZE_ADDRESS__)
// Built with AddressSanitizer: GStreamer and PulseAudio keep allocations
// alive until the process ends, which LeakSanitizer cannot tell from leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

// The splash hands over through the link, which outlives it.
class LinkHandOver : public tanvorel::SplashHandOver {
 public:
  explicit LinkHandOver(tanvorel::ParentLink& link) : link_(link) {}
  void HandOver() override { link_.HandOver(); }
  void ClosedWithoutHandOver() override { link_.ClosedWithoutHandOver(); }

 private:
  tanvorel::ParentLink& link_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: tanvorel-splash PROGRAM-FOLDER\n"
               "The opening splash of Tanvorel Card Cricket; the game 'tanvorel' starts it.\n",
               stderr);
    return 2;
  }
  // The splash goes with the game: should the game end in any way, the
  // splash is ended too (and if the game has gone already, so does this).
  const pid_t game = ::getppid();
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != game) return 0;
  // A game that has gone away while the splash reports to it is no error.
  std::signal(SIGPIPE, SIG_IGN);

  tanvorel::QuietenStartUp();
  tanvorel::KeepLibrariesFromWriting();
  // Everything is drawn on the processor, the video included: left to
  // itself, the video player would load the OpenGL stack (with a software
  // renderer where there is no graphics card). A choice made outside the
  // program is kept.
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  QApplication app(argc, argv);
  // The same name as the game's: a screen reader names the application.
  QCoreApplication::setApplicationName("Tanvorel");
  QCoreApplication::setOrganizationName("Tanvorel Games");
  tanvorel::InstallFontSubstitutions();
  QApplication::setWindowIcon(tanvorel::ProgramIcon());

  // Whatever takes the splash's window away, the splash ends with it.
  tanvorel::WindowWatch windowWatch;

  // Without the media back end the splash shows its slides in silence; say
  // once why, since nothing on screen can.
  if (const tanvorel::MediaSupport& media = tanvorel::MediaBackEnd(); !media.usable)
    std::fprintf(stderr, "tanvorel: no video or music: %s\n", media.reason.c_str());

  tanvorel::ParentLink link;
  // The game gone before the splash handed over: nothing is left to open.
  QObject::connect(&link, &tanvorel::ParentLink::CloseAsked, &app, [&link] {
    if (!link.Reported()) QCoreApplication::quit();
  });

  auto* splash = new tanvorel::Startup(std::make_unique<LinkHandOver>(link), std::filesystem::path(argv[1]));
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->Open();
  const int status = app.exec();
  // Ended with nothing said: the window was taken away from outside.
  if (!link.Closing()) link.EndedByItself();
  return status;
}
