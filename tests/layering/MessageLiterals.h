#pragma once
// The check that the windows' protocol is written in one place: a private
// message number (0x400 to 0x4FF, the article window's 20010 to 20012, or
// WM_USER plus an offset) or a main-window or tab id (8001 to 8009) in the
// code of src/ or tools/ is refused outside
// content/WindowProtocol.h, which declares them, so that a changed number
// cannot leave a stale copy that compiles and fails at run time. Comments
// and string literals are not code and are not looked at; the platform,
// whose window system numbers its own flags and control messages in the
// same range, is looked at for the decimal numbers alone (the window ids, the article
// window's messages); any other number that
// is not a message or a window id (a media kind flag, say) is allowed only
// by an entry of the allow-list, with its reason. A message registered by
// name is refused too when its name is written as a string where it is
// registered or handled (RegisterWindowMessage, M::Registered) outside the
// platform: the names are the protocol's constants ("registered name").

#include <filesystem>
#include <string>
#include <vector>

struct MessageLiteral {
    std::string file; // relative to the root
    int line = 0;
    std::string literal;
};

// The text with its comments and its string and character literals blanked
// (line breaks kept, so that lines still count the same).
std::string CodeOf(const std::string& text);

// The refused literals of the code of one file: `file` is its path from the
// root, which decides the place and the allow-list entries that apply.
std::vector<MessageLiteral> FindMessageLiterals(const std::string& file, const std::string& text);

// Every refused literal under src/ and tools/ of `root`.
std::vector<MessageLiteral> CheckMessageLiterals(const std::filesystem::path& root);
