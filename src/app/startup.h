#pragma once
// What the program sets once, before its main window exists: its name and version for the
// model and the project files, the keys of its settings and clipboard, the shared colours.

namespace ravelo {

void InitializeProgram();

// The quality declarations of the program, loaded once at start-up; an unreadable database is
// reported in a warning box and the bundled list is used.
void LoadQualityDeclarations();

}  // namespace ravelo
