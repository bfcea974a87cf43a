#pragma once
// The main window with the program's three panes, shown on a new project from the template.

#include <QLocale>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/startup.h"
#include "desktop/scoped_settings.h"
#include "files/project_list.h"
#include "model/project.h"

namespace ravelo::test {

// Dutch numbers from before the window is made until after it is gone: the base class is made
// first and goes last.
struct TDutchNumbers {
    TScopedDefaultLocale Locale{QLocale(QLocale::Dutch, QLocale::Netherlands)};
};
class TPaneTestWindow : private TDutchNumbers, public TRavelo_MainForm {};

inline std::unique_ptr<TRavelo_MainForm> ShowWindowWithPanes() {
    InitializeProgram();
    auto window = std::make_unique<TPaneTestWindow>();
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
