#pragma once
// Hands the shell the online services: the service manager (over the
// application's download folder and frame), the toolbar's status button,
// the article window's Online Extras tab and the Plus window (8009).

struct ShellRegistry;

void RegisterOnlineServices(ShellRegistry& registry);
