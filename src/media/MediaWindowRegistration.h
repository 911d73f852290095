#pragma once
// Hands the shell the media window (8005) in place of its stand-in, and the
// media Go Back entry that the windows below the media viewers (the article
// viewer, the search tab) make through the registry, and the movie service's
// start-up and shut-down hooks, which the application calls as it starts and
// ends.

struct ShellRegistry;

void RegisterMediaWindow(ShellRegistry& registry);
