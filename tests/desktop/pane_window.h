#pragma once
// The main window with the program's three panes, shown on a new project from the template.

#include <QLocale>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo::test {

inline std::unique_ptr<TRavelo_MainForm> ShowWindowWithPanes() {
    InitializeProgram();
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    auto window = std::make_unique<TRavelo_MainForm>();
    window->CreatePanes();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

inline void CloseWindow(std::unique_ptr<TRavelo_MainForm>& window) {
    if (window && window->Project()) window->Project()->RefProjectLijst().SetModified(false);
    window.reset();
}

}  // namespace ravelo::test
