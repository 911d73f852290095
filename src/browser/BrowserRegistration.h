#pragma once
// Hands the shell the media browser, main window 8002.

struct ShellRegistry;

void RegisterBrowser(ShellRegistry& registry);
