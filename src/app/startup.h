#pragma once
// What the program sets once, before its main window exists: its name and version for the
// model and the project files, the keys of its settings and clipboard, the shared colours.

class QLocale;
class QTranslator;

namespace ravelo {

void InitializeProgram();

// Qt's own texts (its dialogs, the commands of an edit field) in the language, from the
// translations installed with Qt; false when they are not installed.
bool LoadQtTexts(QTranslator& translator, const QLocale& language);

// The quality declarations of the program, loaded once at start-up; an unreadable database is
// reported in a warning box and the bundled list is used.
void LoadQualityDeclarations();

}  // namespace ravelo
