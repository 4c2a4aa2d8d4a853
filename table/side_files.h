#pragma once
// Finding the side files: the folder "Details" beside the program, whatever
// the letter case of its name or of the file names on disk, or the installed
// data folder of an installed program.

#include <cstddef>
#include <filesystem>
#include <string>

namespace tanvorel {

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// The Details folder for a program in `programFolder`: "Details" in any
// letter case beside it, else <prefix>/share/tanvorel/Details when the
// program sits in <prefix>/bin, or <prefix>/share/games/tanvorel/Details when
// it sits in <prefix>/games. Empty when there is none.
std::filesystem::path FindDetailsFolder(const std::filesystem::path& programFolder);

// A side file by name. The name is matched without regard to letter case
// when no file of exactly that name exists. When the folder or the file is
// missing, the path where it was expected is returned, for error reports.
std::filesystem::path SideFile(const std::filesystem::path& programFolder, const std::string& name);

// True when `path` names a regular file (through links). Never opens it, so
// a named pipe or a device cannot make it wait.
bool IsRegularSideFile(const std::filesystem::path& path);

struct SideFileBytes {
  enum class Status {
    Read,      // `bytes` holds the file, or its first `maxBytes` when `cut`
    NotAFile,  // missing, not a regular file (a folder, pipe, device, socket, link loop), or not to be opened
    Failed,    // a regular file that opened but could not be read
  };
  Status status = Status::NotAFile;
  std::string bytes;
  bool cut = false;  // the file holds more than `maxBytes`; the rest was not read
  std::string why;   // for reports, when not Read

  bool ok() const { return status == Status::Read; }
};

// Reads a side file, at most `maxBytes` of it. It is opened only when it is
// a regular file, checked before opening and again on the opened file, and
// never in a way that can wait for a writer or a device: whatever is not a
// regular file is reported like a missing one.
SideFileBytes ReadSideFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace tanvorel
