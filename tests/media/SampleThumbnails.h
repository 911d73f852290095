#pragma once
// The small sample as the thumbnail tests see it: content services over
// its two discs with the link table, the reference factory and the
// program's picture decoder, the program palettes, and a folder of its own
// for the factory's index files and the flag file.

#include "content/ContentServices.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/linkrec.h"
#include "media/cqtwin.h"
#include "media/cthbfact.h"
#include "platform/testseam/TestSeam.h"
#include "support/MessageCapture.h"
#include "support/ProgramPalettes.h"
#include "support/SampleDiscs.h"
#include "support/TempFolder.h"
#include "toolkit/cdib.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class SampleThumbnailServices : public MessageCapture {
public:
    CDibPtr CreateDibFromMemory(const BYTE* data, DWORD length) override
    {
        const auto release = [](CDib* dib) { delete dib; };
        auto* dib = new CDib(data, static_cast<UINT>(length));
        if (!dib->IsEmpty())
            return CDibPtr(dib, release);
        delete dib;
        return CDibPtr(nullptr, release);
    }
};

class SampleThumbnails {
public:
    SampleThumbnails()
    {
        root = SampleDir();
        PointAtSampleDiscs(services, root, links, references);
        services.SetAppDir((root / "program/").c_str());
        services.SetDownloadDir(folder.Dir().c_str());
        RegisterToolkitServices(&palettes);
        links.Open();
    }
    ~SampleThumbnails() { RegisterToolkitServices(nullptr); }
    SampleThumbnails(const SampleThumbnails&) = delete;
    SampleThumbnails& operator=(const SampleThumbnails&) = delete;

    ThumbnailFactoryFiles Files() const
    {
        return {(root / "program/firstln.dat").c_str(), folder.File("firstln.ndx").c_str(),
                folder.File("flag.upd").c_str(), folder.File("flagfln.ndx").c_str()};
    }

    // The first record of the link table with this media kind (and, when
    // asked, a linked item), or none.
    const LinkRecord* FirstOfKind(int kind, bool linked = false) const
    {
        const LinkRecordTable* table = links.GetTableHandle();
        for (std::size_t i = 0; table && i < table->size(); ++i) {
            const LinkRecord& record = (*table)[i];
            if (record.GetMediaType() == kind && (!linked || record.HasLinkedItem()))
                return &record;
        }
        return nullptr;
    }

    std::filesystem::path root;
    TempFolder folder;
    SampleThumbnailServices services;
    CLinkManager links;
    CReferenceFactory references;
    ProgramPalettes palettes;
};

// A test of thumbnails over the small sample; the movie player and the
// messages left behind go at its end.
class SampleThumbnailTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        CQTWin::ShutDownQuickTime();
        uitest::DiscardPendingMessages();
    }

    SampleThumbnails sample;
};
