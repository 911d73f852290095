/*
 * Shows help pages in a single window that is built on first use and then kept. Requests for a
 * page end in Impl::Show, which calls EnsureWindow before it touches the browser. Clicked links
 * pass through a filter that admits help pages only, and the browser's signals keep the buttons
 * and the title in step. Closing only hides the window.
 */
#include "platform/system/HelpViewer.h"

#include "platform/core/QtText.h"
#include "platform/system/HelpTopics.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const QString kPageRoot = QStringLiteral("qrc:/help/");
const QString kTitleSuffix = QStringLiteral(" - 1997 Veltrane Encyclopedia Help");

QUrl PageUrl(const char* page) { return QUrl(kPageRoot + QString::fromLatin1(page)); }

// Links stay inside the help's own pages; anything else is not followed.
bool IsHelpPage(const QUrl& url)
{
    return url.scheme() == QLatin1String("qrc") && url.path().startsWith(QLatin1String("/help/"));
}

} // namespace

// The window has no parent widget and is owned here; the browser is its child and dies with it, so
// use browser only while window is non-null.
struct HelpViewer::Impl {
    QPointer<QWidget> window;
    QTextBrowser* browser = nullptr;

    // False when there is no widget application to show a window in.
    bool EnsureWindow()
    {
        if (window)
            return true;
        // Widgets need a QApplication; with a plain QCoreApplication, or none, the cast gives null
        // and no window is made.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        window = new QWidget(nullptr, Qt::Window);
        // Keeps the widget alive when the user closes it, so the page and the Back history survive
        // until the next Show.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(640, 560);

        auto* contents = new QPushButton(QStringLiteral("Contents"), window);
        auto* back = new QPushButton(QStringLiteral("Back"), window);
        auto* forward = new QPushButton(QStringLiteral("Forward"), window);
        back->setEnabled(false);
        forward->setEnabled(false);
        browser = new QTextBrowser(window);
        // With openLinks off a click only emits anchorClicked; otherwise the browser would load
        // the target itself, without the check below.
        browser->setOpenLinks(false);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(window);
        layout->addLayout(buttons);
        layout->addWidget(browser);

        QTextBrowser* view = browser;
        QWidget* frame = window;
        QObject::connect(contents, &QPushButton::clicked, view, [view] { view->setSource(PageUrl(kHelpIndexPage)); });
        QObject::connect(back, &QPushButton::clicked, view, &QTextBrowser::backward);
        QObject::connect(forward, &QPushButton::clicked, view, &QTextBrowser::forward);
        QObject::connect(view, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        QObject::connect(view, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        QObject::connect(view, &QTextBrowser::anchorClicked, view, [view](const QUrl& link) {
            // Links may be relative: "atlas.html" clicked in qrc:/help/index.html resolves to
            // qrc:/help/atlas.html, which has the scheme and path the check needs.
            const QUrl target = view->source().resolved(link);
            if (IsHelpPage(target))
                view->setSource(target);
        });
        QObject::connect(view, &QTextBrowser::sourceChanged, frame,
                         [view, frame] { frame->setWindowTitle(view->documentTitle() + kTitleSuffix); });
        return true;
    }

    void Show(const char* page)
    {
        if (!EnsureWindow())
            return;
        browser->setSource(PageUrl(page));
        window->show();
        window->raise();
        window->activateWindow();
    }
};

HelpViewer::HelpViewer() : m_impl(std::make_unique<Impl>()) {}

HelpViewer::~HelpViewer() { delete m_impl->window.data(); }

void HelpViewer::ShowIndex() { m_impl->Show(kHelpIndexPage); }

void HelpViewer::ShowContext(DWORD context)
{
    const char* page = HelpPageForContext(context);
    m_impl->Show(page ? page : kHelpIndexPage);
}

void HelpViewer::Close()
{
    if (m_impl->window)
        m_impl->window->hide();
}

BOOL HelpViewer::WinHelp(DWORD data, UINT command)
{
    switch (command) {
    case HELP_CONTEXT:
        ShowContext(data);
        return TRUE;
    // HELP_CONTENTS has the same value as HELP_INDEX, so it lands here too; a case of its own
    // would not compile.
    case HELP_INDEX:
    case HELP_FINDER:
        ShowIndex();
        return TRUE;
    case HELP_QUIT:
        Close();
        return TRUE;
    default:
        return FALSE;
    }
}

bool HelpViewer::IsOpen() const { return m_impl->window && m_impl->window->isVisible(); }

CString HelpViewer::CurrentPage() const
{
    // A hidden window still holds its last page, so IsOpen is asked first; it also guards browser,
    // which is null until a window exists.
    return IsOpen() ? FromQString(m_impl->browser->source().fileName()) : CString();
}

CString HelpViewer::CurrentTitle() const
{
    return IsOpen() ? FromQString(m_impl->browser->documentTitle()) : CString();
}
