#pragma once
// Hands the shell the article viewer's windows: the article main window
// (8001).

struct ShellRegistry;

void RegisterArticleViewer(ShellRegistry& registry);
