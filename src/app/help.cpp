/*
 * Shows help pages compiled into the program's resources in one help window shared by every
 * caller. ShowPage registers the resources once, creates the window on first use and lets it
 * delete itself on close, then points its browser at the page and brings the window forward. The
 * guarded pointer becomes null when the window is deleted, so the next call builds a new one.
 */
#include "app/help.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/artwork.h"

// The pages live in a static library, whose resource registration nothing else would pull in.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace ravelo {

void LoadHelpResources() {
    // The static local's initialiser runs once, on the first call, and registers the help
    // resources.
    static const bool loaded = [] {
        InitHelpResources();
        return true;
    }();
    (void)loaded;
}

const char* HelpContentsPage() { return "qrc:/help/index.html"; }
const char* HelpIntroductionPage() { return "qrc:/help/welkom.html"; }
const char* HelpFaqPage() { return "qrc:/help/faq.html"; }

namespace {

class THelpWindow : public QDialog {
public:
    // Qt::Window makes the dialog a top-level window of its own; since it is opened with show(),
    // it stays non-modal.
    explicit THelpWindow(QWidget* parent) : QDialog(parent, Qt::Window) {
        setWindowTitle("Ravelo - Help");
        setWindowIcon(ProgramIcon());
        resize(980, 720);
        Browser = new QTextBrowser(this);
        // External links open in the system's browser instead of replacing the help page.
        Browser->setOpenExternalLinks(true);
        auto* contents = new QPushButton("&Inhoud", this);
        auto* back = new QPushButton("&Terug", this);
        auto* close = new QPushButton("&Sluiten", this);
        auto* buttons = new QHBoxLayout();
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Browser);
        layout->addLayout(buttons);
        connect(contents, &QPushButton::clicked, Browser, &QTextBrowser::home);
        connect(back, &QPushButton::clicked, Browser, &QTextBrowser::backward);
        // Terug is enabled only while the browser has history to go back to.
        connect(Browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(close, &QPushButton::clicked, this, &QDialog::close);
        // The first source becomes the browser's home page, which Inhoud returns to.
        Browser->setSource(QUrl(HelpContentsPage()));
    }
    QTextBrowser* Browser;
};

QPointer<THelpWindow>& TheHelpWindow() {
    static QPointer<THelpWindow> window;
    return window;
}

void ShowPage(const QString& page, QWidget* parent) {
    LoadHelpResources();
    QPointer<THelpWindow>& window = TheHelpWindow();
    if (!window) {
        window = new THelpWindow(parent);
        // The window is deleted on close, after which the QPointer reads null and a new window is
        // built on the next call.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // An existing window only changes page; its parent stays the one given on the first call.
    window->Browser->setSource(QUrl(page));
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void ShowHelpContents(QWidget* parent) { ShowPage(HelpContentsPage(), parent); }
void ShowHelpFaq(QWidget* parent) { ShowPage(HelpFaqPage(), parent); }
void ShowHelpPage(const QString& page, QWidget* parent) { ShowPage("qrc:/help/" + page, parent); }

// Returns null while no help window exists.
QTextBrowser* OpenHelpBrowser() { return TheHelpWindow() ? TheHelpWindow()->Browser : nullptr; }

void ShowHelpTopic(int helpContext, QWidget* parent) {
    const QString topic = QString(":/help/onderwerp%1.html").arg(helpContext);
    // Context 3 opens onderwerp3.html if the resources hold that page; zero, negative or missing
    // topics show the contents page instead.
    ShowPage(helpContext > 0 && QFile::exists(topic) ? "qrc" + topic : QString(HelpContentsPage()), parent);
}

}  // namespace ravelo
