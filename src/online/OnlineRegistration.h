#pragma once
// Hands the shell the online services: the service manager (over the
// application's download folder and frame), the toolbar's status button,
// the article window's Online Extras tab, the Plus window (8009) and the
// location prefixes of online articles and pictures, those of the extras
// index flag.upd last read.

struct ShellRegistry;

void RegisterOnlineServices(ShellRegistry& registry);
