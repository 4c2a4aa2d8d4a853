#pragma once
// What went wrong when the card catalogue could not be loaded. The match's
// set-up returns it; the reader in table/catalogue.cpp fills it in and
// writes its report.

#include <string>

namespace tanvorel {

enum class CatalogueErrorKind {
  CannotOpen,      // missing file or folder, or anything but a regular file in its place
  CannotRead,      // the file opened but reading it failed
  EndsEarly,       // the file ends before its 166th line
  NotADigit,       // a card line that does not begin with a decimal digit
  TooLarge,        // the 166 lines do not fit in the bound on the file's size
  NoLegalBall,     // every bowling card is numbered 0: no over could ever end
};

struct CatalogueError {
  CatalogueErrorKind kind;
  std::string file;  // the path as given
  int line = 0;      // 1-based line where it went wrong (0 when it is not one line's fault)
  std::string detail;

  // The report shown to the player: names the file, the line and the kind of error.
  std::string Report() const;
};

}  // namespace tanvorel
