#pragma once
// How the keyword engine reports: every message (">>> ..." start and query
// failures, parse errors, "VM system error") goes to the content services'
// message box with an OK button and returns when it is closed. The engine
// never throws a message at its caller.

void ShowKeywordMessage(const char* text);
