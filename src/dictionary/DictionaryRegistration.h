#pragma once
// Hands the shell the dictionary: the tab window (8008) and the
// application's dictionary engine.

struct ShellRegistry;

void RegisterDictionary(ShellRegistry& registry);
