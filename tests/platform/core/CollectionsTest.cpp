/*
 * Tests the array and list collections for objects and strings, both in memory and through an
 * archive. The store and load helpers run a collection against a VectorFile, so tests can compare
 * exact bytes and feed in damaged ones. Arrays and lists with equal contents must produce equal
 * streams. The other helpers copy a collection into a std::vector, which lets one comparison check
 * order, count and contents together.
 */
#include "platform/core/CArchive.h"
#include "platform/core/CObArray.h"
#include "platform/core/CObList.h"
#include "platform/core/CStringArray.h"
#include "platform/core/CStringList.h"

#include "VectorFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// The smallest useful serializable object: one WORD, so each stored object adds just two bytes of
// its own to the stream. Loading must read the same fields in the same order as storing.
class CCountedItem : public CObject {
    DECLARE_SERIAL(CCountedItem)
public:
    WORD value = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
};
// The class name given here is written into the stream, so renaming the class changes the bytes
// the tests expect.
IMPLEMENT_SERIAL(CCountedItem, CObject, 1)

template <class Collection>
Bytes StoreCollection(Collection& collection)
{
    VectorFile file;
    CArchive ar(&file, CArchive::store);
    collection.Serialize(ar);
    // Closing comes before the bytes are taken, so that anything the archive still holds back has
    // reached the file.
    ar.Close();
    return file.bytes;
}

// Turns an archive exception into a plain return value, so the caller can go on to inspect what
// the collection holds after a failed load. The exception arrives as a pointer and is deleted here
// once its cause has been copied out. Exceptions of other kinds pass through.
template <class Collection>
int LoadCollection(Collection& collection, const Bytes& bytes)
{
    VectorFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try {
        collection.Serialize(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return CArchiveException::none;
}

std::vector<CString> Texts(const CStringArray& array)
{
    return {array.begin(), array.end()};
}

// GetNext returns the element at the position and moves the position on; after the last element it
// becomes null, which ends the loop.
std::vector<CString> Texts(const CStringList& list)
{
    std::vector<CString> texts;
    for (POSITION position = list.GetHeadPosition(); position;)
        texts.push_back(list.GetNext(position));
    return texts;
}

class CObArrayTest : public ::testing::Test {
protected:
    // The collection holds bare addresses of these members, so removing elements must not delete
    // the objects.
    CCountedItem a, b, c, d;
    CObArray array;

    std::vector<CObject*> Items() const { return {array.begin(), array.end()}; }
};

TEST_F(CObArrayTest, AddInsertRemove)
{
    EXPECT_EQ(array.Add(&a), 0);
    EXPECT_EQ(array.Add(&c), 1);
    array.InsertAt(1, &b);
    // The count of 2 inserts the same pointer twice and shifts the three existing elements up by
    // two.
    array.InsertAt(0, &d, 2);
    EXPECT_EQ(Items(), (std::vector<CObject*>{&d, &d, &a, &b, &c}));
    EXPECT_EQ(array.GetUpperBound(), 4);
    array.RemoveAt(0, 2);
    EXPECT_EQ(Items(), (std::vector<CObject*>{&a, &b, &c}));
    array.RemoveAt(1, 100); // removes to the end
    EXPECT_EQ(Items(), (std::vector<CObject*>{&a}));
    array.InsertAt(3, &b); // past the end: the gap is filled with nulls
    EXPECT_EQ(Items(), (std::vector<CObject*>{&a, nullptr, nullptr, &b}));
    array.RemoveAll();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetUpperBound(), -1);
}

TEST_F(CObArrayTest, IndexesOutsideTheArray)
{
    // With one element, index 1 is the first invalid one. Reads there answer null, while writes
    // and removals do nothing. ElementAt has to hand out a reference and has no element to refer
    // to, so it throws instead.
    array.Add(&a);
    EXPECT_EQ(array.GetAt(-1), nullptr);
    EXPECT_EQ(array.GetAt(1), nullptr);
    array.SetAt(1, &b);
    array.RemoveAt(5);
    array.RemoveAt(-1);
    EXPECT_EQ(Items(), (std::vector<CObject*>{&a}));
    bool refused = false;
    try {
        array.ElementAt(1);
    } catch (CNotSupportedException* e) {
        e->Delete();
        refused = true;
    }
    EXPECT_TRUE(refused);
    array[0] = &b;
    EXPECT_EQ(array.ElementAt(0), &b);
}

TEST_F(CObArrayTest, SetSizeAppendCopy)
{
    // Only the first argument sets the size: two null elements appear, not ten.
    array.SetSize(2, 10);
    EXPECT_EQ(Items(), (std::vector<CObject*>{nullptr, nullptr}));
    array.SetAt(0, &a);
    array.SetAt(1, &b);
    EXPECT_EQ(array.Append(array), 2); // appending to itself doubles it
    EXPECT_EQ(Items(), (std::vector<CObject*>{&a, &b, &a, &b}));
    CObArray other;
    other.Add(&c);
    other.Copy(array);
    EXPECT_EQ(std::vector<CObject*>(other.begin(), other.end()), Items());
    array.SetSize(1);
    EXPECT_EQ(Items(), (std::vector<CObject*>{&a}));
    // The array overload inserts the elements of the other array. Its four go in front of the
    // single one left, which moves to index 4.
    array.InsertAt(0, &other);
    EXPECT_EQ(array.GetSize(), 5);
    EXPECT_EQ(array[4], &a);
}

TEST(CollectionSerialize, ObjectArrayAndListWriteTheSameBytes)
{
    CCountedItem one, two;
    one.value = 0x0102;
    two.value = 0x0304;
    CObArray array;
    CObList list;
    // The first object is added twice on purpose, to show how the archive treats a repeated
    // pointer.
    for (CObject* object : {static_cast<CObject*>(&one), static_cast<CObject*>(&two), static_cast<CObject*>(&one)}) {
        array.Add(object);
        list.AddTail(object);
    }
    const std::string name = "CCountedItem";
    // The count of 3 leads, low byte first, and 0x0C is the length of the twelve-letter class name
    // that follows. The name is written once although two objects of the class are stored. The
    // values 0x0102 and 0x0304 also appear low byte first. The repeated object ends the stream as
    // a two-byte reference, without its value.
    Bytes expected = {0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00};
    expected.insert(expected.end(), name.begin(), name.end());
    expected.insert(expected.end(), {0x02, 0x01, 0x01, 0x80, 0x04, 0x03, 0x02, 0x00});
    EXPECT_EQ(StoreCollection(array), expected);
    EXPECT_EQ(StoreCollection(list), expected);

    CObList loaded;
    ASSERT_EQ(LoadCollection(loaded, expected), CArchiveException::none);
    ASSERT_EQ(loaded.GetCount(), 3);
    auto* first = dynamic_cast<CCountedItem*>(loaded.GetHead());
    auto* second = dynamic_cast<CCountedItem*>(loaded.GetAt(loaded.FindIndex(1)));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->value, 0x0102);
    EXPECT_EQ(second->value, 0x0304);
    // The repeated element loads as the same pointer as the first, not as a copy. So three
    // elements stand for two objects, and deleting the tail as well would free one twice.
    EXPECT_EQ(loaded.GetTail(), first);
    delete first;
    delete second;
}

TEST(CollectionSerialize, StringArrayAndList)
{
    CStringArray array;
    CStringList list;
    for (const char* text : {"", "Ab", "Zozu"}) {
        array.Add(text);
        list.AddTail(text);
    }
    // After the count each string is a length byte and its characters. The empty string is a lone
    // zero byte.
    const Bytes expected = {0x03, 0x00, 0x00, 0x02, 'A', 'b', 0x04, 'Z', 'o', 'z', 'u'};
    EXPECT_EQ(StoreCollection(array), expected);
    EXPECT_EQ(StoreCollection(list), expected);

    CStringArray loadedArray;
    CStringList loadedList;
    EXPECT_EQ(LoadCollection(loadedArray, expected), CArchiveException::none);
    EXPECT_EQ(LoadCollection(loadedList, expected), CArchiveException::none);
    EXPECT_EQ(Texts(loadedArray), Texts(array));
    EXPECT_EQ(Texts(loadedList), Texts(array));
}

// A stream that breaks off keeps the elements read before the break, and
// no empty ones.
TEST(CollectionSerialize, BrokenStreamKeepsWhatWasRead)
{
    // The last string promises four characters but only two follow. The count already said 3, so a
    // loader that sized the array from it must drop the unread element.
    const Bytes cut = {0x03, 0x00, 0x00, 0x02, 'A', 'b', 0x04, 'Z', 'o'};
    CStringArray array;
    CStringList list;
    EXPECT_EQ(LoadCollection(array, cut), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCollection(list, cut), CArchiveException::endOfFile);
    EXPECT_EQ(Texts(array), (std::vector<CString>{"", "Ab"}));
    EXPECT_EQ(Texts(list), (std::vector<CString>{"", "Ab"}));
}

class CObListTest : public ::testing::Test {
protected:
    CCountedItem a, b, c;
    CObList list;

    std::vector<CObject*> Forward() const
    {
        std::vector<CObject*> items;
        for (POSITION position = list.GetHeadPosition(); position;)
            items.push_back(list.GetNext(position));
        return items;
    }
};

TEST_F(CObListTest, HeadTailAndIteration)
{
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    list.AddTail(&b);
    list.AddHead(&a);
    list.AddTail(&c);
    EXPECT_EQ(Forward(), (std::vector<CObject*>{&a, &b, &c}));
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_EQ(list.GetTail(), &c);
    EXPECT_EQ(list.RemoveHead(), &a);
    EXPECT_EQ(list.RemoveTail(), &c);
    EXPECT_EQ(Forward(), (std::vector<CObject*>{&b}));
    // GetNext changes the position passed to it, so it needs a variable here and not a literal
    // null.
    POSITION none = nullptr;
    EXPECT_EQ(list.GetNext(none), nullptr);
    EXPECT_EQ(list.GetAt(nullptr), nullptr);
}

TEST_F(CObListTest, PositionsFindInsertRemove)
{
    const POSITION pa = list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&a);
    EXPECT_EQ(list.Find(&a), pa);
    // The search starts after the given position, not at it. That is why passing the last hit
    // finds the next one, and passing the second hit finds nothing.
    const POSITION secondA = list.Find(&a, pa);
    ASSERT_NE(secondA, nullptr);
    EXPECT_NE(secondA, pa);
    EXPECT_EQ(list.Find(&a, secondA), nullptr);
    EXPECT_EQ(list.Find(&c), nullptr);
    EXPECT_EQ(list.FindIndex(2), secondA);
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    list.InsertAfter(secondA, &c);
    EXPECT_EQ(Forward(), (std::vector<CObject*>{&a, &b, &a, &c}));
    list.SetAt(secondA, &b);

    // Removing the element at hand while walking the list.
    for (POSITION position = list.GetHeadPosition(); position;) {
        // GetNext has already moved on when the element is removed, so the walk no longer depends
        // on the removed position. Removing first would leave it standing on an element that is
        // gone.
        const POSITION at = position;
        if (list.GetNext(position) == &c)
            list.RemoveAt(at);
    }
    EXPECT_EQ(Forward(), (std::vector<CObject*>{&a, &b, &b}));
    EXPECT_EQ(list.GetCount(), 3);

    CObList other;
    other.AddTail(&c);
    // The list overload adds the elements of the other list, which keeps them: the next call can
    // add the same element again at the tail.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(Forward(), (std::vector<CObject*>{&c, &a, &b, &b, &c}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CStringListTest, FindComparesText)
{
    CStringList list(10);
    list.AddTail("Alpha");
    const POSITION beta = list.AddTail(CString("Beta"));
    list.AddHead("Gamma");
    const CString wanted("Be");
    // The text searched for is a temporary with its own storage, so a hit proves that contents are
    // compared. Case counts, as the next search shows.
    EXPECT_EQ(list.Find(wanted + "ta"), beta);
    EXPECT_EQ(list.Find("beta"), nullptr);
    EXPECT_EQ(Texts(list), (std::vector<CString>{"Gamma", "Alpha", "Beta"}));
    EXPECT_EQ(list.RemoveHead(), "Gamma");
}

TEST(CStringArrayTest, ValuesAndOutOfRange)
{
    CStringArray array;
    array.Add("one");
    // Adding may move the storage while the argument still refers into it. The new element must
    // get the text "one" even then.
    array.Add(array[0]); // an element of the array itself
    array.Add("");
    array.Add(array[0]);
    EXPECT_EQ(Texts(array), (std::vector<CString>{"one", "one", "", "one"}));
    EXPECT_EQ(array.GetAt(7), "");
    array[2] = "two";
    EXPECT_EQ(array.GetAt(2), "two");
    // The iterators must allow random access and swapping of elements for std::sort to work.
    std::sort(array.begin(), array.end());
    EXPECT_EQ(Texts(array), (std::vector<CString>{"one", "one", "one", "two"}));
}

} // namespace
