#pragma once
// The check that a message handler is not called as a function. A method a
// class names in its handler table (an `On...` entry of GetMessageMap), and a
// standard message handler of the window system (the `On...` virtuals of
// CWnd), runs when its message arrives; code that wants the same work done
// calls an action named for the work (`Search()`, `LookUp()`), which the
// table's entry names or the handler calls. A call of the handler itself,
// often with a made-up control or timer id, hides that action and breaks
// when the handler's message changes.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct HandlerCall {
    std::string file; // relative to the root
    int line = 0;
    std::string caller;  // Class::Method
    std::string handler; // the handler called
};

// The handler names of the window system's standard messages declared in
// the text of CWnd's header.
std::set<std::string> StandardHandlersIn(const std::string& windowHeader);

// The calls of handlers in the code of one source file: its own classes'
// table handlers and the standard handlers `standard`.
std::vector<HandlerCall> FindHandlerCalls(const std::string& file, const std::string& text,
                                          const std::set<std::string>& standard);

// Every such call in the sources under src/ of `root` above the platform.
std::vector<HandlerCall> CheckHandlerCalls(const std::filesystem::path& root);
