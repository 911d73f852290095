/*
 * Stores articles and disc 1 containers in VT.DAT and each disc 2 container in a file of its own.
 * Every stored item leaves a link record with its location. Finish turns the records into
 * ROM_LINK.DAT, so it must follow the last item.
 */
#include "mkdisc/DiscWriter.h"

#include "mkdisc/SectionHeadings.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace mkdisc {

// m_data reads the member m_discOne, since the parameter has been moved from by then; this needs
// m_discOne declared before m_data.
DiscWriter::DiscWriter(std::filesystem::path discOne, std::filesystem::path discTwo)
    : m_discOne(std::move(discOne)), m_discTwo(std::move(discTwo)), m_data(m_discOne / "VT.DAT")
{
}

void DiscWriter::AddArticle(const Article& article, std::uint8_t category)
{
    LinkRecord record;
    record.rin = article.rin;
    record.category = category;
    record.type = ItemType::Article;
    record.disc = 1;
    // The number is added to tell which article failed; it gets no record.
    try {
        record.location = m_data.Append(WriteArticle(WithSectionHeadings(article)));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("article " + std::to_string(article.rin) + ": " + error.what());
    }
    m_records.push_back(record);
    ++m_articles;
}

void DiscWriter::AddContainer(const ContainerItem& item)
{
    LinkRecord record = item.record;
    record.linked = item.container.linkedItem != 0;
    const Bytes bytes = WritePictureContainer(item.container);
    if (record.disc == 2) {
        const std::filesystem::path folder = m_discTwo / item.folder;
        std::filesystem::create_directories(folder);
        // Number 1234 becomes "00001234.grf"; even ten digits fit the buffer.
        char name[32];
        std::snprintf(name, sizeof name, "%08u.grf", record.rin);
        record.location = WriteBlockFile(folder / name, bytes);
    } else {
        record.location = m_data.Append(bytes);
    }
    m_records.push_back(record);
    ++m_containers;
}

void DiscWriter::Finish()
{
    m_data.Close();
    for (std::uint32_t rin : kDefaultRins)
        if (std::none_of(m_records.begin(), m_records.end(), [rin](const LinkRecord& r) { return r.rin == rin; }))
            throw std::logic_error("the sample lacks the default item " + std::to_string(rin));
    const std::string table = FormatLinkTable(m_records);
    std::ofstream out(m_discOne / "ROM_LINK.DAT", std::ios::binary | std::ios::trunc);
    out.write(table.data(), static_cast<std::streamsize>(table.size()));
    // Closing flushes, so the test after it also catches late write errors.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + (m_discOne / "ROM_LINK.DAT").string());
}

}  // namespace mkdisc
