// The framework's archive: an input is one byte that chooses what is read,
// then an archive, loaded as a run of objects of any registered class (the
// note and mark classes included), as an object array or list, as a string
// array or list, or as a run of values, strings, counts and class tags.
// Damage must end in the framework's exceptions; every object the load
// made is freed once, also those held by arrays and lists inside others.

#include "FuzzSupport.h"

#include "annotationrules/chltrec.h"
#include "annotationrules/csnote.h"
#include "platform/core/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/CObArray.h"
#include "platform/core/CObList.h"
#include "platform/core/CStringArray.h"
#include "platform/core/CStringList.h"
#include "platform/core/Exceptions.h"

#include <set>
#include <vector>

namespace {

// The objects made by a load, each once, with those inside arrays and lists.
class LoadedObjects {
public:
    ~LoadedObjects()
    {
        for (CObject* object : m_objects)
            delete object;
    }
    void Add(CObject* object)
    {
        if (!object || !m_objects.insert(object).second)
            return;
        if (auto* array = dynamic_cast<CObArray*>(object))
            AddContents(*array);
        else if (auto* list = dynamic_cast<CObList*>(object))
            AddContents(*list);
    }
    void AddContents(CObArray& array)
    {
        for (int i = 0; i < array.GetSize(); ++i)
            Add(array.GetAt(i));
    }
    void AddContents(CObList& list)
    {
        for (POSITION at = list.GetHeadPosition(); at;)
            Add(list.GetNext(at));
    }

private:
    std::set<CObject*> m_objects;
};

void ReadValues(CArchive& ar)
{
    for (int round = 0; round < 64; ++round) {
        BYTE byte;
        WORD word;
        LONG number;
        DWORD unsignedNumber;
        float single;
        double real;
        CString text;
        ar >> byte >> word >> number >> unsignedNumber >> single >> real >> text;
        ar.ReadCount();
        UINT schema = 0;
        ar.ReadClass(nullptr, &schema);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The note and mark classes are registered by linking them in.
    static const CRuntimeClass* const kLinked[] = {RUNTIME_CLASS(CStickyNote), RUNTIME_CLASS(CHiliteRecord)};
    (void)kLinked;

    std::vector<BYTE> bytes(data + 1, data + size);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    LoadedObjects loaded;
    CObArray array;
    CObList list;
    try {
        CArchive ar(&file, CArchive::load, 64 + data[0] / 8 * 16);
        switch (data[0] % 6) {
        case 0:
            for (int i = 0; i < 64; ++i)
                loaded.Add(ar.ReadObject(nullptr));
            break;
        case 1:
            array.Serialize(ar);
            break;
        case 2:
            list.Serialize(ar);
            break;
        case 3: {
            CStringArray strings;
            strings.Serialize(ar);
            break;
        }
        case 4: {
            CStringList strings;
            strings.Serialize(ar);
            break;
        }
        default:
            ReadValues(ar);
            break;
        }
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
    loaded.AddContents(array);
    loaded.AddContents(list);
    return 0;
}
