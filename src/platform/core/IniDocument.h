#pragma once
// An INI file held as its lines, so that a rewrite keeps every line it does
// not change: comments (";"), blank lines and lines it does not understand
// stay as written. Section and key names compare without regard to case
// (Windows-1252 letters), with surrounding blanks ignored; values come back
// trimmed. Only the first section of a name counts, and in it the first
// line of a key, as the profile functions have always read them.

#include "platform/core/CString.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CIniDocument {
public:
    // Reads the bytes of a file; lines end in CR LF or LF.
    explicit CIniDocument(std::string_view content = {});

    // Whether the bytes can be an INI file at all: text, where lines the
    // document does not understand are still kept. Not text: a NUL byte
    // anywhere (binary data, a file in UTF-16), or control characters with
    // not one clean section or key line among the lines.
    static bool IsText(std::string_view content);

    // The lines of a settings file that a run of NUL bytes damaged (what a
    // power cut can leave), without the damage: every line holding a NUL
    // goes, and so do the key lines after it up to the next section line,
    // whose section is no longer known. Empty when no section or key line
    // is left, or when the bytes other than the NULs are no text either.
    static std::string ReadablePart(std::string_view content);

    // The trimmed value, or nothing when the key is absent.
    std::optional<CString> GetValue(const char* section, const char* key) const;
    std::vector<CString> GetSectionNames() const;
    std::vector<CString> GetKeyNames(const char* section) const;

    // Each returns true when the document changed. SetValue replaces the
    // key's line, or adds the key at the end of its section, or adds the
    // section at the end. DeleteKey removes every line of the key in the
    // section; DeleteSection every section of the name with all its lines.
    bool SetValue(const char* section, const char* key, const char* value);
    bool DeleteKey(const char* section, const char* key);
    bool DeleteSection(const char* section);

    // The lines with the file's own line end (CR LF for a new file).
    std::string Serialize() const;

private:
    struct Range {
        size_t header; // index of the "[name]" line
        size_t end;    // one past the section's last line
    };
    std::vector<Range> FindSections(std::string_view name) const;
    // Index of the key's first line in the section, or npos.
    size_t FindKey(const Range& section, std::string_view key) const;

    std::vector<std::string> m_lines;
    std::string m_lineEnd = "\r\n";
};
