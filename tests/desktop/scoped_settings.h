#pragma once
// Settings of the whole process that a check changes — the default locale, Qt's installed
// translations, the clipboard, the program's stored settings — put back however the check ends: a failed
// QCOMPARE returns from the test function, and the next class of the same process must find what
// the one before found.

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QVariant>
#include <map>
#include <utility>

namespace ravelo::test {

class TScopedDefaultLocale {
public:
    explicit TScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TScopedDefaultLocale() { QLocale::setDefault(FSaved); }
    TScopedDefaultLocale(const TScopedDefaultLocale&) = delete;
    TScopedDefaultLocale& operator=(const TScopedDefaultLocale&) = delete;

private:
    const QLocale FSaved;  // the default before: QLocale() is the default locale
};

// A program-wide value (a switch of the shared validator, say) set for a check.
template <typename T>
class TScopedValue {
public:
    TScopedValue(T& place, T value) : FPlace(place), FSaved(place) { FPlace = std::move(value); }
    ~TScopedValue() { FPlace = FSaved; }
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;

private:
    T& FPlace;
    const T FSaved;
};

// Qt's texts from the translator for as long as it lives (it must outlive this).
class TScopedTranslator {
public:
    explicit TScopedTranslator(QTranslator& translator) : FTranslator(translator) {
        QCoreApplication::installTranslator(&FTranslator);
    }
    ~TScopedTranslator() { QCoreApplication::removeTranslator(&FTranslator); }
    TScopedTranslator(const TScopedTranslator&) = delete;
    TScopedTranslator& operator=(const TScopedTranslator&) = delete;

private:
    QTranslator& FTranslator;
};

// The clipboard's text for a check.
class TScopedClipboardText {
public:
    explicit TScopedClipboardText(const QString& text) : FSaved(QGuiApplication::clipboard()->text()) {
        QGuiApplication::clipboard()->setText(text);
    }
    ~TScopedClipboardText() { QGuiApplication::clipboard()->setText(FSaved); }
    TScopedClipboardText(const TScopedClipboardText&) = delete;
    TScopedClipboardText& operator=(const TScopedClipboardText&) = delete;

private:
    const QString FSaved;
};

// The program's stored settings emptied for a check, and what they held put back afterwards.
class TScopedSettingsStore {
public:
    TScopedSettingsStore(const QString& organisation, const QString& application)
        : FOrganisation(organisation), FApplication(application) {
        QSettings settings(FOrganisation, FApplication);
        for (const QString& key : settings.allKeys()) FSaved[key] = settings.value(key);
        settings.clear();
    }
    ~TScopedSettingsStore() {
        QSettings settings(FOrganisation, FApplication);
        settings.clear();
        for (const auto& [key, value] : FSaved) settings.setValue(key, value);
    }
    TScopedSettingsStore(const TScopedSettingsStore&) = delete;
    TScopedSettingsStore& operator=(const TScopedSettingsStore&) = delete;

private:
    QString FOrganisation, FApplication;
    std::map<QString, QVariant> FSaved;
};

}  // namespace ravelo::test
