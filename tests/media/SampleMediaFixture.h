#pragma once
// The small sample's discs as the media windows' tests read them: content
// services over its two discs with its link table, the program's palettes,
// an application object with a profile of the test's own (for the
// preferences), and a recording frame.

#include "content/ContentServices.h"
#include "content/cgrfdoc.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/mediakind.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWinApp.h"
#include "support/MessageCapture.h"
#include "support/ProgramPalettes.h"
#include "support/SampleDiscs.h"
#include "support/TempFolder.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

class SampleMediaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RequireSample(root));
        PointAtSampleDiscs(services, root, links, factory);
        services.SetAppDir(folder.Dir().c_str());
        ASSERT_TRUE(links.Open());
        RegisterToolkitServices(&palettes);
        profile = folder.File("vt.ini").c_str();
        app.m_pszProfileName = profile.GetString();
        ASSERT_TRUE(frame.CreateFrame());
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
        RegisterToolkitServices(nullptr);
        CGrfDocument::CloseSharedDataFile();
    }

    bool HasDiscTwoMedia() const { return std::filesystem::exists(root / "discs/VTD2400/info_dat/Movies/AM000010.mov"); }
    bool HasSounds() const { return std::filesystem::exists(root / "discs/VTDS400/info_dat/Sound"); }
    void SetPreference(const char* key, const char* value)
    {
        app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", key, value);
    }
    // A loaded container of the item.
    std::unique_ptr<CGrfDocument> Load(DWORD rin)
    {
        CReference reference(rin, CString());
        auto document = std::make_unique<CGrfDocument>();
        if (!document->Load(reference, FALSE))
            return nullptr;
        return document;
    }
    // The first link-table item of the kind whose container passes the test.
    DWORD FindItem(int type, const std::function<bool(const CGrfDocument&)>& wanted)
    {
        const LinkRecordTable* table = links.GetTableHandle();
        for (std::size_t i = 0; table && i < table->size(); ++i) {
            const LinkRecord& record = (*table)[i];
            if (record.GetMediaType() != type)
                continue;
            if (std::unique_ptr<CGrfDocument> document = Load(record.rin); document && wanted(*document))
                return record.rin;
        }
        return 0;
    }

    TempFolder folder;
    std::filesystem::path root;
    MessageCapture services;
    CLinkManager links;
    CReferenceFactory factory;
    ProgramPalettes palettes;
    CWinApp app{"vt97"};
    CString profile;
    RecordingFrame frame;
};
