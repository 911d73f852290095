// The article loader and document: an input is the blocks of one article
// in VT.DAT on disc 1, loaded through its reference, then read through every
// accessor of the document, every section with its elements, runs and
// indents, and every table as the table window reads it. The same bytes are
// also read as a downloaded article, to the end of the file.

#include "ContentFuzzSupport.h"
#include "TableExercise.h"

#include "content/artload.h"
#include "content/cartdoc.h"
#include "content/carttbl.h"
#include "content/mediakind.h"

namespace {

void ReadSection(const CArticleSection& section)
{
    section.GetHeader();
    section.GetElements();
    section.GetSingleBytes();
    section.GetItems();
    // Both ends of the text and of every element's text are read, so that
    // the sanitizer sees a text that reaches beyond the article.
    const char* text = section.GetText();
    const std::size_t length = section.GetTextLength();
    if (text && length > 0) {
        volatile char first = text[0];
        volatile char last = text[length - 1];
        (void)first;
        (void)last;
    }
    for (int i = 0; i <= section.GetElementCount(); ++i) {
        const std::unique_ptr<ArticleElementCursor> element = section.CreateElementCursor(i);
        if (element && element->GetText() && element->GetTextLength() > 0 && !element->IsInlinePicture()) {
            volatile char last = element->GetText()[element->GetTextLength() - 1];
            (void)last;
        }
    }
    for (int i = -1; i <= section.GetFormatRunCount(); ++i)
        section.GetFormatRun(i);
    for (int i = -1; i <= section.GetIndentCount(); ++i)
        section.GetIndentRange(i);
}

void ReadDocument(CArticleDocument& document)
{
    document.GetTitle();
    document.GetSectionTitles();
    document.GetTableTitles();
    document.GetMediaTitles();
    document.GetLinkTargets();
    document.GetRelatedArticleTitles();
    document.GetRelatedArticleUrls();
    document.GetExtraStrings();
    document.GetFirstSectionData();
    document.GetTableData();
    document.GetPictureDataBase();
    document.GetPictureDataLength();
    for (int i = -1; i <= document.GetMediaEntryCount(); ++i) {
        document.GetMediaEntry(i);
        document.GetMediaRin(i);
    }
    for (int i = -1; i <= document.GetLinkCount(); ++i)
        document.GetLinkEntry(i);
    for (int i = -1; i <= document.GetLinkAnchorCount(); ++i)
        document.GetLinkAnchor(i);
    for (int i = -1; i <= document.GetRelatedArticleCount(); ++i) {
        document.GetRelatedArticleEntry(i);
        document.GetRelatedArticleUrl(i);
    }
    for (int i = -1; i <= document.GetSectionCount(); ++i)
        if (const std::unique_ptr<CArticleSection> section = document.GetSection(i))
            ReadSection(*section);
    for (int i = -1; i <= document.GetTableCount(); ++i) {
        document.GetTableEntry(i);
        const CArticleTable table(document, i);
        const TableStreams streams(table);
        fuzz::ExerciseTable(streams, table.GetHeader());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::ContentFixture();
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    const std::string path = folder.Write("disc1/VT.DAT", fuzz::AsText(data, size));

    const auto blocks = static_cast<DWORD>((size + ArticleRecord::kBlockSize - 1) / ArticleRecord::kBlockSize);
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(123, 0, blocks > 0 ? blocks : 1);
    reference->SetType(MEDIA_ARTICLE);
    // A document whose load failed (an online item that cannot be fetched
    // keeps the article read) answers its accessors all the same.
    CArticleDocument document;
    document.LoadArticle(std::move(reference));
    ReadDocument(document);

    if (const std::unique_ptr<ArticleRecord> record = art_load_article(CString(path.c_str()), 0, 0))
        if (record->length > record->data.size())
            fuzz::Fail("more bytes counted than the record holds");
    return 0;
}
