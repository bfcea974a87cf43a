#pragma once
// The program's help: HTML pages among its resources, shown in one help window.

class QTextBrowser;
class QString;
class QWidget;

namespace ravelo {

// Makes the pages available; the help functions call it themselves.
void LoadHelpResources();
void ShowHelpContents(QWidget* parent);
void ShowHelpFaq(QWidget* parent);
// A page of the help by its file name ("advies.html").
void ShowHelpPage(const QString& page, QWidget* parent);
// The browser of the help window while it is open.
QTextBrowser* OpenHelpBrowser();
// A topic number of a message; unknown topics show the contents.
void ShowHelpTopic(int helpContext, QWidget* parent);
// The resource path of a page, for the help window and for the welcome text of the main window.
const char* HelpContentsPage();
const char* HelpIntroductionPage();
const char* HelpFaqPage();

}  // namespace ravelo
