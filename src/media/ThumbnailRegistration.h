#pragma once
// Hands the shell the media viewers' thumbnail factory, which the
// application creates at start-up and every thumbnail owner reaches
// through CVTApp::GetThumbnailFactory.

struct ShellRegistry;

void RegisterThumbnails(ShellRegistry& registry);
