#pragma once
// Shared pieces of the content tests: fake services that the tests register
// (capturing messages and download requests), a little-endian byte writer,
// and a catcher for the framework's thrown exceptions.

#include "content/ContentServices.h"
#include "content/cref.h"
#include "content/crin.h"
#include "content/csrchfe.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FakeServices : public CContentServices {
public:
    FakeServices() { RegisterContentServices(this); }
    ~FakeServices() override { RegisterContentServices(nullptr); }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    BOOL DownloadExtra(CReference& reference) override
    {
        downloads.push_back(reference.GetRin());
        return download ? download(reference) : FALSE;
    }
    CString GetRcvPrefix() override { return rcvPrefix; }
    CString GetGrfPrefix() override { return grfPrefix; }
    std::unique_ptr<CSubjectIndexSearchBase> CreateSubjectIndexSearch() override
    {
        return subjectIndex ? subjectIndex() : nullptr;
    }
    std::unique_ptr<CKeywordSearchBase> CreateKeywordSearch() override { return keyword ? keyword() : nullptr; }
    // Records the bytes it is asked to decode; decodes nothing.
    CDibPtr CreateDibFromMemory(const BYTE* data, DWORD length) override
    {
        decoded.emplace_back(reinterpret_cast<const char*>(data), length);
        return CDibPtr(nullptr, nullptr);
    }
    void ShowMessage(const CString& text, MessageStyle style) override
    {
        messages.push_back(text.str());
        styles.push_back(style);
    }

    std::function<BOOL(CReference&)> download;
    std::function<std::unique_ptr<CSubjectIndexSearchBase>()> subjectIndex;
    std::function<std::unique_ptr<CKeywordSearchBase>()> keyword;
    CString rcvPrefix;
    CString grfPrefix;
    std::vector<DWORD> downloads;
    std::vector<std::string> decoded;
    std::vector<std::string> messages;
    std::vector<MessageStyle> styles;
};

// Bytes in little-endian order, appended or patched in place.
class ByteWriter {
public:
    std::size_t Size() const { return m_bytes.size(); }
    const std::string& Bytes() const { return m_bytes; }

    ByteWriter& U8(unsigned value) { return Raw(std::string(1, static_cast<char>(value))); }
    ByteWriter& U16(unsigned value) { return U8(value & 0xFF).U8((value >> 8) & 0xFF); }
    ByteWriter& U32(unsigned long value) { return U16(value & 0xFFFF).U16((value >> 16) & 0xFFFF); }
    ByteWriter& Raw(std::string_view bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    // The text and its terminating NUL.
    ByteWriter& Text(std::string_view text) { return Raw(text).U8(0); }
    ByteWriter& Zeros(std::size_t count) { return Raw(std::string(count, '\0')); }
    ByteWriter& PadTo(std::size_t size, char fill = '\0')
    {
        if (m_bytes.size() < size)
            m_bytes.append(size - m_bytes.size(), fill);
        return *this;
    }

    void PutU8(std::size_t at, unsigned value)
    {
        PadTo(at + 1);
        m_bytes[at] = static_cast<char>(value);
    }
    void PutU16(std::size_t at, unsigned value)
    {
        PutU8(at, value & 0xFF);
        PutU8(at + 1, (value >> 8) & 0xFF);
    }
    void PutU32(std::size_t at, unsigned long value)
    {
        PutU16(at, value & 0xFFFF);
        PutU16(at + 2, (value >> 16) & 0xFFFF);
    }

private:
    std::string m_bytes;
};

// Runs the action and names the framework exception it throws (deleted
// here) by its class, with the cause of a CRinException: "CRinException 0",
// "CNotSupportedException"; empty when it throws none.
inline std::string Thrown(const std::function<void()>& action)
{
    try {
        action();
    } catch (CException* error) {
        std::string name = error->GetRuntimeClass()->m_lpszClassName;
        if (const auto* rin = dynamic_cast<CRinException*>(error))
            name += " " + std::to_string(rin->m_cause);
        error->Delete();
        return name;
    }
    return {};
}
