#pragma once
// CArray: the framework's growable array of values, over std::vector, with
// int indexes as in the framework. CObArray and CStringArray are made of it.
// Reading outside the array gives an empty value (null for pointers) and
// writing there is ignored; ElementAt has nothing to refer to there and
// throws CNotSupportedException.

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <concepts>
#include <vector>

template <class T, class ArgT = const T&>
class CArray {
public:
    CArray() = default;
    // Arrays are copied explicitly, with Copy.
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // New elements are empty. The grow-by step is accepted for the
    // framework's calls; the storage grows geometrically whatever it is.
    void SetSize(int newSize, int growBy = -1) { m_items.resize(static_cast<std::size_t>(std::max(newSize, 0))); }
    void RemoveAll() { m_items.clear(); }

    T GetAt(int index) const { return Contains(index) ? m_items[static_cast<std::size_t>(index)] : T{}; }
    void SetAt(int index, ArgT value)
    {
        if (Contains(index))
            m_items[static_cast<std::size_t>(index)] = value;
    }
    T& ElementAt(int index)
    {
        if (!Contains(index))
            AfxThrowNotSupportedException();
        return m_items[static_cast<std::size_t>(index)];
    }
    T operator[](int index) const { return GetAt(index); }
    T& operator[](int index) { return ElementAt(index); }
    // Sets the element, growing the array with empty elements to reach it.

    // Returns the index of the new element.
    int Add(ArgT value)
    {
        m_items.push_back(value);
        return GetUpperBound();
    }
    // Returns the index of the first appended element.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        const std::vector<T> items = other.m_items; // other may be this array
        m_items.insert(m_items.end(), items.begin(), items.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (&other != this)
            m_items = other.m_items;
    }
    // Inserts count copies at index; an index past the end first grows the
    // array with empty elements.
    void InsertAt(int index, ArgT value, int count = 1)
    {
        if (index < 0 || count <= 0)
            return;
        T copy = value;
        GrowTo(index);
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), copy);
    }
    // Inserts copies of another array's elements at index. (A template, so
    // that a CObArray argument is not taken for a CObject value.)
    template <class Array>
        requires std::derived_from<Array, CArray>
    void InsertAt(int index, const Array* other)
    {
        if (index < 0 || !other)
            return;
        const std::vector<T> items = other->m_items;
        GrowTo(index);
        m_items.insert(m_items.begin() + index, items.begin(), items.end());
    }
    // Removes up to count elements from index on.
    void RemoveAt(int index, int count = 1)
    {
        if (!Contains(index) || count <= 0)
            return;
        const auto first = m_items.begin() + index;
        const auto last = count >= GetSize() - index ? m_items.end() : first + count;
        m_items.erase(first, last);
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    bool Contains(int index) const { return index >= 0 && index < GetSize(); }
    void GrowTo(int size)
    {
        if (size > GetSize())
            m_items.resize(static_cast<std::size_t>(size));
    }

    std::vector<T> m_items;
};
