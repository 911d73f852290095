/*
 * Checks how articles are grouped into eras by the years of their time frame links. Articles go
 * one after another into an EraSink that wraps a sink which discards what it is handed, then
 * Topics() is formatted and compared as one whole text.
 */
#include "mkdisc/EraSortFile.h"

#include <gtest/gtest.h>

namespace {

class NullSink : public mkdisc::SampleSink {
public:
    void AddArticle(const mkdisc::Article&, std::uint8_t) override {}
    void AddContainer(const mkdisc::ContainerItem&) override {}
};

mkdisc::Article Linking(std::uint32_t rin, const std::string& title, std::vector<std::string> targets)
{
    mkdisc::Article article;
    article.rin = rin;
    article.title = title;
    for (std::string& target : targets)
        article.links.push_back({std::move(target), {}});
    return article;
}

TEST(EraSortFileTest, YearsOfTimeFrameLinks)
{
    EXPECT_EQ(mkdisc::LinkedYear("tf://A1766D"), 1766);
    EXPECT_EQ(mkdisc::LinkedYear("tf://B500C"), -500);
    EXPECT_EQ(mkdisc::LinkedYear("tf://A176#D"), std::nullopt);
    // The letters must pair: A goes with D and B with C, so A1766C gives no year although its
    // digits are well formed.
    EXPECT_EQ(mkdisc::LinkedYear("tf://A1766C"), std::nullopt);
    EXPECT_EQ(mkdisc::LinkedYear("vt://002001"), std::nullopt);
    EXPECT_EQ(mkdisc::LinkedYear("tf://AD"), std::nullopt);
}

TEST(EraSortFileTest, ArticlesAndTheirOwnPicturesByEra)
{
    NullSink next;
    mkdisc::EraSink eras(next);
    mkdisc::Article hydrogen = Linking(2001, "Hydrogen", {"tf://A1766D", "tf://A176#D", "vt://000020"});
    // Picture 2000999 hangs on both articles and is listed under neither, while 1000001 belongs to
    // Hydrogen alone and follows it into its era. The 'S' item is left out even though no other
    // article has it.
    hydrogen.media = {{1000001, 'P', 0, "Hydrogen"}, {2000999, 'P', 0, "Shared"}, {4030001, 'S', 0, "Orbits"}};
    mkdisc::Article tour = Linking(21, "Tour [of | the] edition", {"tf://B500C", "tf://A1969D"});
    tour.media = {{2000999, 'P', 0, "Shared"}};
    eras.AddArticle(hydrogen, 6);
    eras.AddArticle(tour, 7);
    eras.AddArticle(Linking(1000, "No years", {"vt://000020"}), 1);
    eras.AddArticle(Linking(2002, "Helium", {"tf://A1701D"}), 6);

    // Links to -500 and 1969 put the tour in two eras. Helium precedes Hydrogen, so the order
    // within an era is neither that of adding nor that of the numbers 2002 and 2001. The bar and
    // square brackets of the title are replaced, as they would read as list syntax.
    EXPECT_EQ(mkdisc::FormatEraSort(eras.Topics()), "[Ancient World: before 500 A.D.]\r\n"
                                                    "21|Tour (of   the) edition\r\n"
                                                    "[Age of Enlightenment: 1700 to 1799]\r\n"
                                                    "2002|Helium\r\n"
                                                    "2001|Hydrogen\r\n"
                                                    "1000001|Hydrogen\r\n"
                                                    "[Modern Era: 1900 to 1999]\r\n"
                                                    "21|Tour (of   the) edition\r\n");
}

} // namespace
