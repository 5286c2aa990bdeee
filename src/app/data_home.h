#pragma once
// The start of a game from the desktop menu (koldrix --data-home): in the game's
// folder among the user's data, $XDG_DATA_HOME/koldrix (~/.local/share/koldrix by
// default), so that its hall of fame lands there and not in whatever folder the
// desktop starts programs in. Plain C++ on POSIX calls.
//
// Earlier menu starts kept dropwell.hof in the home folder. When the data folder has
// no dropwell.hof yet, that file is moved there under its lock, and a symbolic link
// to it takes its place in the home folder, so that a game still running from there
// saves into the moved file (a symbolic link stays, and gets a link to the same file
// in the data folder); when both exist and are not the same file, neither is touched
// and the game uses the one in the data folder. Nothing is ever overwritten or
// deleted before its bytes are safely in the new place. Where the folder cannot be
// made or the file cannot be moved, the game stays with the home folder, where its
// winners are.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace koldrix {

struct DataHomeEnvironment {
  std::string home;                          // HOME, or the user's home from the password file
  std::optional<std::string> xdg_data_home;  // XDG_DATA_HOME when set
};

struct DataHomeStart {
  std::string folder;                // where the game is to start; empty: stay where it is
  std::optional<std::string> note;   // one line for standard error, when something is wrong
};

// The folder of the game's data: $XDG_DATA_HOME/koldrix when that is an absolute
// path (the base directory rules ignore a relative one), else
// HOME/.local/share/koldrix. Empty without a home.
std::string DataHomeFolder(const DataHomeEnvironment& environment);

// Makes the folder (missing parents too, each 0700 as the base directory rules
// ask), carries an earlier ~/dropwell.hof over, and says where to start. The move
// waits for a save of another game as long as a save waits for its lock, or
// `lock_patience_ms`.
DataHomeStart PrepareDataHome(const DataHomeEnvironment& environment);
DataHomeStart PrepareDataHome(const DataHomeEnvironment& environment, uint32_t lock_patience_ms);

// The environment of this process.
DataHomeEnvironment ProcessDataHomeEnvironment();

// PrepareDataHome for this process, then the change into the folder; what is wrong
// goes to `err`, one line each, and never stops the game.
void EnterDataHome(std::ostream& err);

}  // namespace koldrix
