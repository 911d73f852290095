#pragma once
// The answers with which a modal dialog or a message box ends (IDOK,
// IDCANCEL, ...). They sit below the window layer so that the rules that
// run a dialog through an interface (the disc prompts, the preferences)
// can read its answer without the windows.

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDCLOSE = 8;
inline constexpr int IDHELP = 9;
