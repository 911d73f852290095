#pragma once
// CList: the framework's doubly linked list of values, over std::list, with
// POSITION handles as in the framework. CObList and CStringList are made of
// it. A POSITION stays valid until its element is removed. Reading through a
// null POSITION, or the head or tail of an empty list, gives an empty value
// (null for pointers).

#include <concepts>
#include <iterator>
#include <list>

// An opaque handle to one element of a list; null stands for none.
struct CListPosition {};
using POSITION = CListPosition*;

template <class T, class ArgT = const T&>
class CList {
public:
    // The block size is accepted for the framework's calls; std::list
    // allocates per element.
    explicit CList(int blockSize = 10) {}
    // Lists are not copied: a copy's positions would point into this list.
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return static_cast<int>(m_nodes.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_nodes.empty(); }

    T GetHead() const { return m_nodes.empty() ? T{} : m_nodes.front().value; }
    T GetTail() const { return m_nodes.empty() ? T{} : m_nodes.back().value; }
    POSITION GetHeadPosition() const { return m_nodes.empty() ? nullptr : ToPosition(m_nodes.front()); }

    POSITION AddHead(ArgT value) { return InsertAt(m_nodes.begin(), value); }
    POSITION AddTail(ArgT value) { return InsertAt(m_nodes.end(), value); }
    // Adds copies of another list's values, keeping their order. (Templates,
    // so that a CObList argument is not taken for a CObject value.)
    template <class List>
        requires std::derived_from<List, CList>
    void AddHead(const List* other)
    {
        if (other && other != this)
            for (auto it = other->m_nodes.rbegin(); it != other->m_nodes.rend(); ++it)
                AddHead(it->value);
    }
    template <class List>
        requires std::derived_from<List, CList>
    void AddTail(const List* other)
    {
        if (other && other != this)
            for (const Node& node : other->m_nodes)
                AddTail(node.value);
    }
    POSITION InsertAfter(POSITION position, ArgT value)
    {
        return InsertAt(position ? std::next(ToNode(position)->self) : m_nodes.end(), value);
    }

    // Removes and returns the first or last value.
    T RemoveHead() { return m_nodes.empty() ? T{} : Take(m_nodes.begin()); }
    T RemoveTail() { return m_nodes.empty() ? T{} : Take(std::prev(m_nodes.end())); }
    void RemoveAt(POSITION position)
    {
        if (position)
            m_nodes.erase(ToNode(position)->self);
    }
    void RemoveAll() { m_nodes.clear(); }

    // The value at position; position moves to the next element, null after
    // the last.
    T GetNext(POSITION& position) const
    {
        if (!position)
            return T{};
        const Node* node = ToNode(position);
        const auto next = std::next(node->self);
        position = next == m_nodes.end() ? nullptr : ToPosition(*next);
        return node->value;
    }
    T GetAt(POSITION position) const { return position ? ToNode(position)->value : T{}; }
    void SetAt(POSITION position, ArgT value)
    {
        if (position)
            ToNode(position)->value = value;
    }

    // The first element equal to value after startAfter (from the head when
    // null), or null.
    POSITION Find(ArgT value, POSITION startAfter = nullptr) const
    {
        auto it = startAfter ? std::next(ToNode(startAfter)->self) : m_nodes.begin();
        for (; it != m_nodes.end(); ++it)
            if (it->value == value)
                return ToPosition(*it);
        return nullptr;
    }
    // The element at a zero-based index, or null.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return ToPosition(*std::next(m_nodes.begin(), index));
    }

private:
    // Each node knows its own place, so that a POSITION (the node's address)
    // leads back to the list in constant time.
    struct Node {
        T value;
        typename std::list<Node>::iterator self;
    };
    using Iterator = typename std::list<Node>::iterator;

    static POSITION ToPosition(const Node& node)
    {
        return reinterpret_cast<POSITION>(const_cast<Node*>(&node));
    }
    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }

    POSITION InsertAt(Iterator where, ArgT value)
    {
        const Iterator it = m_nodes.insert(where, Node{value, {}});
        it->self = it;
        return ToPosition(*it);
    }
    T Take(Iterator it)
    {
        T value = std::move(it->value);
        m_nodes.erase(it);
        return value;
    }

    std::list<Node> m_nodes;
};
