#pragma once
// Errors that reach the event loop: logged as "[class] message", shown as a plain apology.

#include <QApplication>
#include <exception>

namespace ravelo {

// The class name of an error: the model's own name for its errors, else the C++ type.
QString ErrorClassName(const std::exception& error);
// The log line and the dialog; the program goes on.
void ApplicationException(const std::exception& error);

// The application object, which routes every escaped error to ApplicationException.
class TRaveloApplication : public QApplication {
public:
    TRaveloApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ravelo
