#pragma once
// The program's help: HTML pages among its resources, shown in one help window.

class QWidget;

namespace ravelo {

// Makes the pages available; the help functions call it themselves.
void LoadHelpResources();
void ShowHelpContents(QWidget* parent);
// A topic number of a message; unknown topics show the contents.
void ShowHelpTopic(int helpContext, QWidget* parent);
// The resource path of a page, for the help window and for the welcome text of the main window.
const char* HelpContentsPage();
const char* HelpIntroductionPage();

}  // namespace ravelo
