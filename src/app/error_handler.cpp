/*
 * Catches errors that escape event handling, logs them with their class name and shows a dialog,
 * so the event loop keeps running. notify wraps every event delivery, and ApplicationException
 * writes the log line and picks the message.
 */
#include "app/error_handler.h"

#include <cxxabi.h>

#include <QDebug>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/message_dialog.h"
#include "project/comparison.h"
#include "core/errors.h"

namespace ravelo {

QString ErrorClassName(const std::exception& error) {
    // The model's own errors report their class name; any other error falls back to its C++ type
    // name.
    if (const auto* epgError = dynamic_cast<const EEpgError*>(&error)) return epgError->className();
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. A status of 0
    // means demangling succeeded; otherwise the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? QString(name.get()) : QString(typeid(error).name());
}

void ApplicationException(const std::exception& error) {
    qWarning().noquote() << QString("[%1] %2").arg(ErrorClassName(error), QString::fromStdString(error.what()));
    // The application title is empty, so the dialog shows the program's key. A calculation that
    // gave no number says where, so that the input can be mended.
    if (dynamic_cast<const ERekenfout*>(&error))
        ShowError(QString(), QString::fromStdString(error.what()), {"OK"});
    else
        ShowError(QString(), "Er is iets fout gegaan.", {"OK"});
}

TRaveloApplication::TRaveloApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TRaveloApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ApplicationException(error);
    } catch (...) {
        // Anything thrown that is not a std::exception is turned into a generic error, so it is
        // logged and shown the same way.
        ApplicationException(std::runtime_error("Onbekende fout"));
    }
    // After an error the event is reported as not handled.
    return false;
}

}  // namespace ravelo
