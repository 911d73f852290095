#pragma once
// Hands the shell the search front ends that the link manager creates and
// owns: the subject index search and the keyword search, which starts the
// keyword engine when the link manager opens it.

struct ShellRegistry;

void RegisterSearch(ShellRegistry& registry);
