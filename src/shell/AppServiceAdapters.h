#pragma once
// What the lower subsystems ask of the application, answered by CVTApp:
// disc paths, folders, the singletons, downloads, picture decoding and
// message boxes for content; the palettes and the current main window for
// the toolkit; the user-file folder and message boxes for the annotation
// stores. The application registers them at start-up and withdraws them
// at shut-down.

#include "annotationrules/AnnotationServices.h"
#include "content/ContentServices.h"
#include "toolkit/ToolkitServices.h"

class CVTApp;

class CAppContentServices : public CContentServices {
public:
    explicit CAppContentServices(CVTApp& app) : m_app(app) {}

    CString GetCDPath(int disc) override;
    CString GetDownloadDir() override;
    CString GetAppDir() override;
    CLinkManager* GetLinkManager() override;
    CReferenceFactory* GetReferenceFactory() override;
    BOOL DownloadExtra(CReference& reference) override;
    CString GetRcvPrefix() override;
    CString GetGrfPrefix() override;
    std::unique_ptr<CSubjectIndexSearchBase> CreateSubjectIndexSearch() override;
    std::unique_ptr<CKeywordSearchBase> CreateKeywordSearch() override;
    CDibPtr CreateDibFromMemory(const BYTE* data, DWORD length) override;
    void ShowMessage(const CString& text, MessageStyle style) override;

private:
    CVTApp& m_app;
};

class CAppToolkitServices : public CToolkitServices {
public:
    explicit CAppToolkitServices(CVTApp& app) : m_app(app) {}

    CPalette* GetAppPalette() override;
    CPalette* GetSecondPalette() override;
    CWnd* GetCurrentMainWindow() override;

private:
    CVTApp& m_app;
};

class CAppAnnotationServices : public CAnnotationServices {
public:
    explicit CAppAnnotationServices(CVTApp& app) : m_app(app) {}

    // The folder of the user's files.
    CString GetAppDir() override;
    void ShowMessage(const CString& text, AnnotationIcon icon) override;
    CStickyRecordSet* GetStickyRecordSet() override;

private:
    CVTApp& m_app;
};
