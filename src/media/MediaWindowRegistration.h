#pragma once
// Hands the shell the media window's part of the media viewers: the media
// Go Back entry that the windows below them (the article viewer, the search
// tab) make through the registry.

struct ShellRegistry;

void RegisterMediaWindow(ShellRegistry& registry);
