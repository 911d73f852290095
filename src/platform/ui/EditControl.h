#pragma once
// Platform code only: the editor behind a CEdit, in the control's terms:
// Windows-1252 text with CR LF between lines, and character positions
// that count a line end as two. It makes the Qt editor in the control's
// client area and reports its changes and scrolling to the control.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

#include <memory>

class CEdit;
class EditorBridge;
class TextEditor;

class EditControlImpl {
public:
    EditControlImpl(CEdit& edit, DWORD style);
    ~EditControlImpl();
    EditControlImpl(const EditControlImpl&) = delete;
    EditControlImpl& operator=(const EditControlImpl&) = delete;

    EditorBridge& Bridge() { return *m_bridge; }
    TextEditor& Editor() { return *m_editor; }

    CString Text() const;
    void SetText(const CString& text);
    // The text as a path in the file system's bytes (QtPath.h).
    CString Path() const;
    void SetPath(const CString& path);
    // The length as the control counts it.
    int Length() const;
    // start <= end.
    void GetSelection(int& start, int& end) const;
    void Select(int anchor, int position);
    int SelectionLength() const;
    CString SelectedText() const;
    void ReplaceSelection(const CString& text);

    int LineCount() const;
    // The position of a line's first character (-1 past the last line).
    int LineIndex(int line) const;
    int LineLength(int line) const;
    int LineFromChar(int position) const;
    CString Line(int line) const;

private:
    int ToControl(int editorPosition) const;
    int ToEditor(int controlPosition) const;

    bool m_multiLine;
    std::unique_ptr<TextEditor> m_editor;
    EditorBridge* m_bridge = nullptr; // belongs to the editor widget
};
