#pragma once
// What the content subsystem needs of the application and of the later
// subsystems: disc paths, the download directory, the two singletons, the
// online download, the online location prefixes, the search front ends, the
// picture decoder and message boxes. Content never calls the UI or the
// application directly; the application registers its implementation at
// start-up (tests register fakes). Until then a default answers with the
// least behaviour: paths from settable locations, no link manager, a
// reference factory of its own, no online system, no search engines, no
// picture decoder, and messages written to standard error.

#include "platform/core/CString.h"

#include <memory>

class CDib;
class CKeywordSearchBase;
class CLinkManager;
class CReference;
class CReferenceFactory;
class CSubjectIndexSearchBase;

// A decoded picture owned by the caller. The bitmap class belongs to the
// toolkit, which content does not see, so the decoder gives its deleter.
using CDibPtr = std::unique_ptr<CDib, void (*)(CDib*)>;

// How a message of this subsystem is shown.
enum class MessageStyle {
    Notice,    // the framework's message box with an OK button
    ErrorStop, // a system-modal box captioned "ERROR" with the error icon
};

class CContentServices {
public:
    virtual ~CContentServices();

    // The data path of disc 1 or 2, ending in a separator; any other number
    // raises the framework's not-supported exception.
    virtual CString GetCDPath(int disc);
    // The download cache folder, ending in a separator: the set folder, else
    // the program folder followed by "download\".
    virtual CString GetDownloadDir();
    // The program folder, ending in a separator (empty: the current folder).
    virtual CString GetAppDir();
    virtual CLinkManager* GetLinkManager();
    virtual CReferenceFactory* GetReferenceFactory();

    // Fetches an online item into the download directory; TRUE when it is
    // available afterwards. The default has no online system: FALSE.
    virtual BOOL DownloadExtra(CReference& reference);
    // Location prefixes of online article (".rcv") and picture (".grf") files.
    virtual CString GetRcvPrefix();
    virtual CString GetGrfPrefix();

    // The link manager's search front ends; none when no search engine exists.
    virtual std::unique_ptr<CSubjectIndexSearchBase> CreateSubjectIndexSearch();
    virtual std::unique_ptr<CKeywordSearchBase> CreateKeywordSearch();

    // Decodes a GIF stream held in memory; none when it cannot be decoded or
    // when no decoder is registered.
    virtual CDibPtr CreateDibFromMemory(const BYTE* data, DWORD length);

    virtual void ShowMessage(const CString& text, MessageStyle style);

    // The locations the default answers use. A separator is added to a
    // non-empty folder that lacks one.
    void SetCDPath(int disc, const CString& path);
    void SetDownloadDir(const CString& path);
    void SetAppDir(const CString& path);
    void SetLinkManager(CLinkManager* manager) { m_linkManager = manager; }
    void SetReferenceFactory(CReferenceFactory* factory) { m_referenceFactory = factory; }

private:
    CString m_cdPath[2];
    CString m_downloadDir;
    CString m_appDir;
    CLinkManager* m_linkManager = nullptr;           // not owned
    CReferenceFactory* m_referenceFactory = nullptr; // not owned
};

// The registered services, or the default ones.
CContentServices& ContentServices();
// Registers the services the subsystem uses from now on (not owned; null
// returns to the default ones).
void RegisterContentServices(CContentServices* services);

// Shows a message of this subsystem through the registered services.
void ReportMessage(const CString& text, MessageStyle style = MessageStyle::Notice);

// The folder followed by the file name, with a separator put between them
// when the folder does not end in one.
CString AppendFileName(const CString& folder, const char* fileName);
