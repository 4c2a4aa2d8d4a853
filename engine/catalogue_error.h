#pragma once
// What went wrong when the card catalogue could not be loaded. The match's
// set-up returns it; the reader in table/catalogue.cpp fills it in and
// writes its report.

#include <string>

namespace tanvorel {

enum class CatalogueErrorKind {
  CannotOpen,      // missing file or folder, a folder in its place
  CannotRead,      // the file opened but reading it failed
  EndsEarly,       // the file ends before its 166th line
  NotADigit,       // a card line that does not begin with a decimal digit
};

struct CatalogueError {
  CatalogueErrorKind kind;
  std::string file;  // the path as given
  int line = 0;      // 1-based line where it went wrong (0 when it could not be opened)
  std::string detail;

  // The report shown to the player: names the file, the line and the kind of error.
  std::string Report() const;
};

}  // namespace tanvorel
