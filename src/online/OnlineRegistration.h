#pragma once
// Hands the shell the online services: the service manager (over the
// application's download folder and frame) and the toolbar's status button.

struct ShellRegistry;

void RegisterOnlineServices(ShellRegistry& registry);
