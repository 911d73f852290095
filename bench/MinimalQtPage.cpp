// The floor vt_startup_bench measures the program against: a minimal Qt
// Widgets program that shows one maximised window painting a page of
// wrapped text, and reports its start as vt97 does (StartReport.h): the
// window mapped, the first idle pass of the message loop after the page is
// painted, and a second later it quits.

#include "StartReport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kSettleMilliseconds = 1000;

const char* const kPage =
    "A page of an article: a heading and a few paragraphs of wrapped text, drawn with the default font on a white "
    "ground. It stands for what the reader shows at start-up, without the reader's work of finding, reading and "
    "laying out the article, so that the difference between the two is what the reader itself costs.";

class Page : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont heading = font();
        heading.setPointSize(18);
        heading.setBold(true);
        p.setFont(heading);
        const QRect text = rect().adjusted(40, 30, -40, -30);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A page"));
        p.setFont(font());
        QRect paragraph = text.adjusted(0, 50, 0, 0);
        for (int i = 0; i < 6; ++i) {
            const QRect used = p.boundingRect(paragraph, Qt::TextWordWrap, QString::fromLatin1(kPage));
            p.drawText(paragraph, Qt::TextWordWrap, QString::fromLatin1(kPage));
            paragraph.setTop(used.bottom() + 12);
        }
        painted = true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const double mainAt = startreport::Now();
    startreport::Report("main", mainAt);
    QApplication app(argc, argv);
    startreport::FirstExpose::Install();
    Page page;
    page.setWindowTitle(QStringLiteral("A page"));
    bool reported = false;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &page, [&] {
        if (reported || !page.painted)
            return;
        reported = true;
        startreport::ReportPainted();
        QTimer::singleShot(kSettleMilliseconds, &app, [] {
            startreport::ReportSettled();
            QCoreApplication::quit();
        });
    });
    page.showMaximized();
    return app.exec();
}
