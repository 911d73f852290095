#pragma once
// Annotations in a temporary folder for the article tests, with the note
// set a test gives.

#include "annotationrules/AnnotationServices.h"

#include <string>

class CStickyRecordSet;

class TempAnnotations : public CAnnotationServices {
public:
    explicit TempAnnotations(const std::string& folder) : m_folder((folder + "/").c_str())
    {
        RegisterAnnotationServices(this);
    }
    ~TempAnnotations() override { RegisterAnnotationServices(nullptr); }
    TempAnnotations(const TempAnnotations&) = delete;
    TempAnnotations& operator=(const TempAnnotations&) = delete;
    CString GetAppDir() override { return m_folder; }
    CStickyRecordSet* GetStickyRecordSet() override { return notes; }

    CStickyRecordSet* notes = nullptr;

private:
    CString m_folder;
};
