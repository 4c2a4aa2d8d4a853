#pragma once
// The table as a player sees it a few overs into a match: the picture the
// software centre shows of the game.

#include <QString>

namespace tanvorel {

// Plays a seeded demo match on the real table window (offscreen) into its
// third over, then saves the window as PNG to `file`. Returns 0, or 1 after
// saying on stderr what went wrong.
int SaveTableScreenshot(const QString& file, const QString& catalogue);

}  // namespace tanvorel
