#pragma once
// The article's links as the text view and the table grid read them: the
// fields of a 10-byte link entry, its anchors, and the reference a link
// target names (through the application's reference factory). A link
// that cannot be followed says so: "This link cannot be followed: " and
// the target.

#include "content/chit.h"
#include "platform/core/CString.h"

#include <memory>
#include <optional>

class CArticleDocument;
class CReference;

struct ArticleLinkEntry {
    int number = 0; // names the link's target
    int count = 0;  // anchors
    int first = 0;  // index of the first anchor
};

// None past the document's link table.
std::optional<ArticleLinkEntry> ReadLinkEntry(const CArticleDocument& document, int index);
// None past the document's anchor table.
std::optional<CHit> ReadLinkAnchor(const CArticleDocument& document, int index);

// The target of link `link`; none, after the message, when the document
// names no such target.
std::optional<CString> FindLinkTarget(const CArticleDocument* document, int link);
// The reference the target names; none, after the message, when the
// factory cannot make one.
std::unique_ptr<CReference> CreateLinkReference(const CString& target);
