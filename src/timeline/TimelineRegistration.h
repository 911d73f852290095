#pragma once
// Registers the time line's main window (8006) with the shell, in place of
// the shell's stand-in.

struct ShellRegistry;

void RegisterTimeline(ShellRegistry& registry);
