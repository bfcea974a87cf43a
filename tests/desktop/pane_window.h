#pragma once
// The main window with the program's three panes, shown on a new project from the template.

#include <QLocale>
#include <QTest>
#include <memory>

#include "app/file_life_cycle.h"
#include "app/main_actions.h"
#include "app/main_window.h"
#include "app/result_display.h"
#include "app/startup.h"
#include "desktop/scoped_settings.h"
#include "files/project_list.h"
#include "model/project.h"
#include "project/input_choices.h"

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

// A choice as the adviser makes it: one step through the window.
inline void Choose(TRavelo_MainForm& window, TMeasure measure, int option, int Idx = kChoicePackage) {
    const TMeasureRow& row = MeasureRowOf(measure);
    window.Edit(PlainCaption(row.Caption), [&](TOpenComparison& document) { return document.Choose(row, option, Idx); });
}

inline void CloseWindow(std::unique_ptr<TRavelo_MainForm>& window) {
    window.reset();
}

}  // namespace ravelo::test
