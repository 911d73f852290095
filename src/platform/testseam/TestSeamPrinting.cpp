/*
 * Answers print dialogs for tests and reads back what came of them. A script holds the print hook
 * while it lives, so a print job runs unattended towards the PDF file the test named. The PDF
 * readers run a poppler command-line tool on a file and parse its text output; they share one
 * runner, which answers failure with an empty string, so they report nothing found instead of an
 * error. The clipboard readers ask Qt directly and answer empty when there is no application.
 */
#include "platform/testseam/TestSeamPrinting.h"

#include "platform/core/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// A poppler tool's output for a file, run by absolute path without a shell.
QString RunPdfTool(const QString& tool, QStringList arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    // The wait lasts at most 30 seconds and also fails when the program did not start. A crash or
    // a non-zero exit code drops what was written, so callers never parse half a listing.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage ClipboardImage()
{
    const QClipboard* clipboard = QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
}

} // namespace

namespace uitest {

void SetPrintDialogResponder(std::function<PrintDialogAnswer(const PrintDialogRequest&)> responder)
{
    PrintDialogHook() = std::move(responder);
}

PrintToFileScript::PrintToFileScript(CString pdfPath)
{
    // The hook holds a pointer to this object, which is why the class is not copyable and the
    // destructor must clear the hook before m_calls goes.
    SetPrintDialogResponder([this, pdfPath](const PrintDialogRequest& request) {
        m_calls.push_back(request);
        PrintDialogAnswer answer;
        answer.result = IDOK;
        answer.outputFile = pdfPath;
        return answer;
    });
}

// Clears the hook instead of putting an earlier responder back, so an outer script answers no more
// once an inner one has ended.
PrintToFileScript::~PrintToFileScript() { SetPrintDialogResponder(nullptr); }

CString PdfPageText(const CString& pdfPath, int page)
{
    const QString number = QString::number(page);
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                                   number, ToQString(pdfPath), QStringLiteral("-")});
    return FromQString(text);
}

int PdfPageCount(const CString& pdfPath)
{
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {ToQString(pdfPath)});
    // Multiline mode lets ^ match at each line start, as the count stands inside the listing.
    // "Pages:   12" gives 12.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::vector<PdfWord> PdfPageWords(const CString& pdfPath, int page)
{
    const QString number = QString::number(page);
    const QString boxes = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                                                   QStringLiteral("-l"), number, ToQString(pdfPath),
                                                                   QStringLiteral("-")});
    // Groups 1 to 4 are the edges, group 5 the word; a < inside a word arrives escaped, so [^<]*
    // takes it whole.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString text = match.captured(5);
        // The ampersand goes last: a word &lt; on the page arrives as &amp;lt; and must end as
        // &lt;. Replaced first, it would be unescaped twice and end as <.
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.push_back({FromQString(text), match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

std::vector<PdfImage> PdfPageImages(const CString& pdfPath, int page)
{
    const QString number = QString::number(page);
    const QString list = RunPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"), number,
                                                                   QStringLiteral("-l"), number, ToQString(pdfPath)});
    // After two heading lines: page, number, type, width, height, colour,
    // components, bits, encoding, interpolation, object, id, x-ppi, y-ppi.
    std::vector<PdfImage> images;
    const QStringList lines = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Masks have rows of their own under other types and are left out. The count check guards
        // index 13, the last one read.
        if (fields.size() > 13 && fields[2] == QLatin1String("image"))
            images.push_back({fields[3].toInt(), fields[4].toInt(), fields[12].toInt(), fields[13].toInt()});
    }
    return images;
}

CString ClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    return clipboard ? FromQString(clipboard->text()) : CString();
}

SIZE ClipboardImageSize()
{
    const QImage image = ClipboardImage();
    return {image.width(), image.height()};
}

COLORREF ClipboardPixel(int x, int y)
{
    const QImage image = ClipboardImage();
    if (!image.valid(x, y))
        return 0xFFFFFFFFu; // no such pixel
    // QRgb and COLORREF keep red and blue in opposite places, so the channels are rebuilt. RGB
    // leaves the top byte zero, so no real pixel equals 0xFFFFFFFF.
    const QRgb pixel = image.pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace uitest
