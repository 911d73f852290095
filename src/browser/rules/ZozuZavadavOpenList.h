#pragma once
// ZozuZavadavOpenList: which of the browser panel's two choice lists is
// open. At most one is: a press on a list's button or caption opens it, or
// closes it when it is open, and closes the other.

class ZozuZavadavOpenList {
public:
    enum class List { None, Content, Category };

    // A press on `list`'s button: opens it, or closes it when open.
    List Toggle(List list) { return m_open = m_open == list ? List::None : list; }
    void Close() { m_open = List::None; }
    bool IsOpen(List list) const { return m_open == list; }

private:
    List m_open = List::None;
};
