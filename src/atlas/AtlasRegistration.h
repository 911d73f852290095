#pragma once
// Hands the shell the atlas: the atlas main window (8003) in place of the
// shell's stand-in.

struct ShellRegistry;

void RegisterAtlas(ShellRegistry& registry);
