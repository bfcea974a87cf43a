// The message dialog's button rules and the about window.

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <optional>

#include "app/artwork.h"
#include "app/busy_cursor.h"
#include "app/edit_menu.h"
#include "app/error_handler.h"
#include "app/startup.h"
#include "app/message_dialog.h"
#include "core/errors.h"
#include "desktop/modal.h"
#include "desktop/qtest_main.h"
#include "desktop/scoped_settings.h"

using namespace ravelo;
using ravelo::test::AnswerNextDialog;

namespace {

// Button captions of the save question that several tests share; the ampersands mark keyboard
// accelerators, and the tests that use it pass index 2 as the cancel button.
const QStringList kSaveQuestion = {"&Ja", "&Nee", "&Annuleren"};

// The dialog as the program sets it up, without showing it.
std::unique_ptr<TfrmMessageDialog> Prepared(const QStringList& buttons, int cancelButton = -1, int defaultButton = 0,
                                            const QString& body = "Tekst") {
    // SetButtons runs before the default and cancel are set, because both are given as indexes
    // into the buttons it creates.
    auto dialog = std::make_unique<TfrmMessageDialog>();
    dialog->SetBody(body);
    dialog->SetButtons(buttons);
    dialog->SetDefaultButton(defaultButton);
    dialog->SetCancelButton(cancelButton);
    return dialog;
}

}  // namespace

class TestMessageDialog : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a button count, the expected left edges for a panel that starts at 8 and is
    // 366 wide, and how far the dialog must widen when the buttons do not fit. Each button is 73
    // further right than the one before it.
    void buttonLefts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<int>("widening");
        // Panel from 8 to 374; single button centred: 8 + (366 - 70) / 2.
        QTest::newRow("one") << 1 << QList<int>{156} << 0;
        // Right-aligned: 374 + 5 - 73 n - 1.
        QTest::newRow("three") << 3 << QList<int>{159, 232, 305} << 0;
        // Tracing the formula: 374 + 5 - 73 * 5 - 1 = 13, so the first of five buttons still
        // starts inside the panel.
        QTest::newRow("five still fit") << 5 << QList<int>{13, 86, 159, 232, 305} << 0;
        // 374 + 5 - 438 - 1 = -60: start at 6 and widen by 10 + 60.
        QTest::newRow("six do not") << 6 << QList<int>{6, 79, 152, 225, 298, 371} << 70;
    }
    // ButtonLefts returns the widening through its last argument. Starting it at -1 makes the
    // comparison fail if the function never assigns it.
    void buttonLefts() {
        QFETCH(int, count);
        QFETCH(QList<int>, lefts);
        QFETCH(int, widening);
        int actualWidening = -1;
        QCOMPARE(ButtonLefts(count, 8, 366, 96, actualWidening), lefts);
        QCOMPARE(actualWidening, widening);
    }

    // Three buttons at the dialog's starting size, which is 389 by 124; every button is 70 by 23.
    void buttonsSitUnderThePanel() {
        auto dialog = Prepared(kSaveQuestion, 2);
        QCOMPARE(dialog->ButtonArray.size(), 3);
        // QRect::bottom() is top + height - 1, so the + 1 gives the first row below the panel, and
        // 8 is the gap above the buttons.
        const int top = dialog->MessagePanel->geometry().bottom() + 1 + 8;
        for (QPushButton* button : dialog->ButtonArray) {
            QCOMPARE(button->y(), top);
            QCOMPARE(button->size(), QSize(70, 23));
        }
        // 159 is the first left edge of the "three" row in buttonLefts_data.
        QCOMPARE(dialog->ButtonArray[0]->x(), 159);
        QCOMPARE(dialog->size(), QSize(389, 124));
    }

    // The lines are joined with '$'. The 19 newlines checked below show that each '$' becomes a
    // line break in the label.
    void longBodyGrowsDownwards() {
        QStringList lines;
        for (int i = 1; i <= 20; ++i) lines << QString("Regel %1").arg(i);
        auto dialog = Prepared({"OK"}, -1, 0, lines.join("$"));
        QVERIFY(dialog->height() > 124);
        QCOMPARE(dialog->lblBody->text().count(u'\n'), 19);
        // The panel grows by exactly as much as the dialog (73 is its height at the starting 124),
        // so the buttons stay 8 below it.
        const int grown = dialog->height() - 124;
        QCOMPARE(dialog->MessagePanel->height(), 73 + grown);
        QCOMPARE(dialog->ButtonArray[0]->y(), dialog->MessagePanel->geometry().bottom() + 1 + 8);
    }

    // Six buttons need 70 more pixels, as in the "six do not" row. The dialog, the panel and the
    // body label all widen by that amount, and the first button moves left to 6.
    void manyButtonsWidenTheDialog() {
        auto dialog = Prepared({"1", "2", "3", "4", "5", "6"});
        QCOMPARE(dialog->ButtonArray[0]->x(), 6);
        QCOMPARE(dialog->width(), 389 + 70);
        QCOMPARE(dialog->MessagePanel->width(), 366 + 70);
        QCOMPARE(dialog->lblBody->width(), 297 + 70);
    }

    // Default 1 and cancel 2 are both accepted. Default moves off button 0, and CancelButton hands
    // back the third button.
    void defaultAndCancelButtons() {
        auto dialog = Prepared(kSaveQuestion, 2, 1);
        QVERIFY(!dialog->ButtonArray[0]->isDefault());
        QVERIFY(dialog->ButtonArray[1]->isDefault());
        QCOMPARE(dialog->CancelButton(), dialog->ButtonArray[2]);
        // Out of range or not above 0: ignored, the first button stays the default.
        dialog = Prepared(kSaveQuestion, 0, 7);
        QVERIFY(dialog->ButtonArray[0]->isDefault());
        QCOMPARE(dialog->CancelButton(), nullptr);
        dialog = Prepared(kSaveQuestion, 3, -1);
        QVERIFY(dialog->ButtonArray[0]->isDefault());
        QCOMPARE(dialog->CancelButton(), nullptr);
    }

    // A help context set before SetButtons adds a "Help" button after the given captions, so one
    // caption yields two buttons.
    void helpContextAddsAHelpButton() {
        TfrmMessageDialog dialog;
        dialog.SetHelpContext(5);
        dialog.SetButtons({"OK"});
        QCOMPARE(dialog.ButtonArray.size(), 2);
        QCOMPARE(dialog.ButtonArray.last()->text(), QString("Help"));
    }

    // The dialogs are answered first and looked at after: a failing check inside the answer
    // would leave the dialog open.
    void withoutButtonsThereIsOneOK() {
        // Everything is copied out of the callback and compared only after ShowWarning has
        // returned.
        QStringList buttons;
        QString title;
        // The callback runs while the dialog is open and ends it with a click. ShowWarning returns
        // the index of that button.
        AnswerNextDialog<TfrmMessageDialog>([&](TfrmMessageDialog* dialog) {
            for (QPushButton* button : dialog->ButtonArray) buttons << button->text();
            title = dialog->windowTitle();
            dialog->ButtonArray[0]->click();
        });
        // With an empty caption and no buttons, the dialog gets one "OK" button and takes the
        // program name as its title. Clicking that button gives result 0.
        QCOMPARE(ShowWarning("", "Let op"), 0);
        QCOMPARE(buttons, QStringList{"OK"});
        QCOMPARE(title, QString("Ravelo"));
    }

    // Each row is an action on the save question (cancel 2, default 0) and the result
    // ShowInformation returns. A plain button gives its index; the cancel button, Escape and the
    // close box all give -1.
    void answers_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("Ja") << "click 0" << 0;
        QTest::newRow("Nee") << "click 1" << 1;
        QTest::newRow("Annuleren") << "click 2" << -1;
        QTest::newRow("Esc") << "escape" << -1;
        QTest::newRow("close box") << "close" << -1;
        QTest::newRow("Enter presses the default") << "enter" << 0;
    }
    void answers() {
        QFETCH(QString, action);
        QFETCH(int, result);
        QString title;
        QString body;
        AnswerNextDialog<TfrmMessageDialog>([&](TfrmMessageDialog* dialog) {
            title = dialog->windowTitle();
            body = dialog->lblBody->text();
            // The last character of "click N" is the button index, and digitValue turns it into an
            // int.
            if (action.startsWith("click")) dialog->ButtonArray[action.back().digitValue()]->click();
            if (action == "escape") QTest::keyClick(dialog, Qt::Key_Escape);
            // Return is sent to the focused widget. Result 0 shows that it reaches the default
            // button.
            if (action == "enter") QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            if (action == "close") dialog->close();
        });
        // Each '$' becomes a line break, so "$$" leaves an empty line between the question and the
        // file name, as the body check shows.
        QCOMPARE(ShowInformation("Ravelo", "Wilt u het huidige project eerst opslaan?$$huis.qvl", kSaveQuestion, 2, 0), result);
        QCOMPARE(title, QString("Ravelo"));
        QCOMPARE(body, QString("Wilt u het huidige project eerst opslaan?\n\nhuis.qvl"));
    }

    // The dialog has no cancel button, so Escape must leave it open. The callback then still has
    // to click B, and index 1 is what ShowError returns.
    void escapeWithoutCancelButtonDoesNothing() {
        bool openAfterEscape = false;
        AnswerNextDialog<TfrmMessageDialog>([&](TfrmMessageDialog* dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            openAfterEscape = dialog->isVisible();
            dialog->ButtonArray[1]->click();
        });
        QCOMPARE(ShowError("Fout", "Tekst", {"A", "B"}), 1);
        QVERIFY(openAfterEscape);
    }

    void kindsShowTheirIcon() {
        int kind = -1;
        bool drawn = false;
        AnswerNextDialog<TfrmMessageDialog>([&](TfrmMessageDialog* dialog) {
            // The icon label records its kind in a dynamic "kind" property. A non-null pixmap
            // shows an icon was actually drawn.
            kind = dialog->MessageIcon->property("kind").toInt();
            drawn = !dialog->MessageIcon->pixmap().isNull();
            dialog->ButtonArray[0]->click();
        });
        QCOMPARE(ShowError("Fout", "Tekst"), 0);
        QCOMPARE(kind, static_cast<int>(TMessageKind::Error));
        QVERIFY(drawn);
    }

    // A wait cursor is pushed before the dialog opens. While the dialog is open the override shape
    // must be the arrow, and afterwards the wait cursor is back. The final restore pops the cursor
    // pushed here, so later tests start without an override.
    void theArrowIsShownAndTheCursorRestored() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Qt::CursorShape shown = Qt::WaitCursor;
        AnswerNextDialog<TfrmMessageDialog>([&](TfrmMessageDialog* dialog) {
            shown = QApplication::overrideCursor()->shape();
            dialog->ButtonArray[0]->click();
        });
        QCOMPARE(ShowInformation("", "Tekst"), 0);
        QCOMPARE(shown, Qt::ArrowCursor);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
    }
};

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    // Rows map the first letter of the version to a suffix: V adds none, D adds demo, lower-case x
    // adds beta, and Y adds internal release. A version like "1.0 build 7" is shown unchanged.
    void programText_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("release") << "V1.0" << "Ravelo V1.0";
        QTest::newRow("demo") << "D1.0" << QString::fromUtf8("Ravelo D1.0 — demo");
        QTest::newRow("beta, lower case") << "x2.1" << QString::fromUtf8("Ravelo x2.1 — beta");
        QTest::newRow("internal") << "Y3" << QString::fromUtf8("Ravelo Y3 — interne release");
        QTest::newRow("build form") << "1.0 build 7" << "Ravelo 1.0 build 7";
    }
    void programText() {
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(AboutProgramText("Ravelo", version), expected);
    }

    // A default-built about window has the program name as title, a fixed size, at least four
    // labels, and the program line for version V1.0.
    void window() {
        TfrmAbout about;
        QCOMPARE(about.windowTitle(), QString("Ravelo"));
        QCOMPARE(about.size(), QSize(442, 325));
        QCOMPARE(about.lblProgram->text(), QString("Ravelo V1.0"));
        QVERIFY(about.findChildren<QLabel*>().size() >= 4);
    }

    // The logo (and window icon) is drawn from the icon that the package installs: its roof and
    // the bars of both packages, at any size.
    void logoIsTheInstalledIcon() {
        // The sample points are given on a 64-pixel grid and scaled to each size, so the same
        // spots are checked at 16 and at 96 pixels. The point at (2, 60) must be fully
        // transparent.
        for (int size : {16, 96}) {
            const QImage logo = ProgramLogo(size).toImage();
            // Integer scaling: at size 16, (32, 20) maps to pixel (8, 5).
            const auto at = [&](int x, int y) { return logo.pixelColor(x * size / 64, y * size / 64); };
            QCOMPARE(at(32, 20), QColor(0x08, 0x37, 0x72));
            QCOMPARE(at(20, 48), QColor(0x5b, 0x7f, 0xa8));
            QCOMPARE(at(40, 52), QColor(0x40, 0xa0, 0x48));
            QCOMPARE(at(2, 60).alpha(), 0);
        }
    }
};

class TestErrorHandler : public QObject {
    Q_OBJECT
private slots:
    // ErrorClassName returns the exception's class name, including the std:: prefix for standard
    // exceptions.
    void className() {
        QCOMPARE(ErrorClassName(EEpgImportError("x")), QString("EEpgImportError"));
        QCOMPARE(ErrorClassName(std::out_of_range("x")), QString("std::out_of_range"));
    }

    // ApplicationException logs a warning made of the class name in brackets and the message. It
    // then shows a general Dutch message with the program name as caption, not the message itself.
    void anEscapedErrorIsLoggedAndShown() {
        QString body;
        QString caption;
        AnswerNextDialog<TfrmMessageDialog>([&](TfrmMessageDialog* dialog) {
            body = dialog->lblBody->text();
            caption = dialog->windowTitle();
            dialog->ButtonArray[0]->click();
        });
        QTest::ignoreMessage(QtWarningMsg, "[EStorageError] Element ontbreekt");
        ApplicationException(EStorageError("Element ontbreekt"));
        QCOMPARE(body, QString("Er is iets fout gegaan."));
        QCOMPARE(caption, QString("Ravelo"));
    }

    // A right click on an edit field opens the program's Dutch menu whatever language Qt's own
    // texts are in (the program installs Qt's Dutch ones), each command enabled as Qt would.
    void editMenuInDutch_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("expected");
        // The field's text is not selected and the clipboard holds text, so in an editable field
        // only Paste and Select all are enabled. " (uit)" marks a disabled command.
        const QStringList editable = {"&Ongedaan maken\tCtrl+Z (uit)", "Kn&ippen\tCtrl+X (uit)",
                                      QString::fromUtf8("&Kopiëren\tCtrl+C (uit)"), "&Plakken\tCtrl+V",
                                      "&Wissen\tDelete (uit)", "&Alles selecteren\tCtrl+A"};
        QTest::newRow("Qt's own English") << QString() << false << editable;
        QTest::newRow("Qt's Dutch texts, as the program installs them") << QString("nl_NL") << false << editable;
        QTest::newRow("another language Qt speaks") << QString("de_DE") << false << editable;
        QTest::newRow("read-only, Dutch") << QString("nl_NL") << true
                                          << QStringList{QString::fromUtf8("&Kopiëren\tCtrl+C (uit)"), "&Alles selecteren\tCtrl+A"};
    }
    void editMenuInDutch() {
        QFETCH(QString, language);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, expected);
        // The translator is installed only for this row through TScopedTranslator. It is held in
        // an optional so that the English row installs none.
        QTranslator qtTexts;
        std::optional<test::TScopedTranslator> translated;
        if (!language.isEmpty()) {
            QVERIFY2(LoadQtTexts(qtTexts, QLocale(language)), "Qt's translations (qt6-translations-l10n) are missing");
            translated.emplace(qtTexts);
            // Checking that "&Undo" is translated proves Qt's Dutch texts are active, so a Dutch
            // menu here still has to come from the program's own captions.
            QVERIFY(QLineEdit::tr("&Undo") != "&Undo");
        } else if (QLineEdit::tr("&Undo") != "&Undo") {
            // The English row needs Qt's untranslated strings, and it cannot check them while
            // another translator is still installed.
            QSKIP("an earlier class of this process installed the program's translations of Qt's texts");
        }
        // Qt enables Paste only while the clipboard holds text, so the expected captions depend on
        // this.
        const test::TScopedClipboardText clipboard("geplakt");
        QWidget window;
        auto* edit = new QLineEdit("tekst", &window);
        edit->setReadOnly(readOnly);
        // The filter gives the line edit the program's menu. The filter and the window are on the
        // stack and must outlive the event sent below.
        TEditMenuFilter filter;
        edit->installEventFilter(&filter);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The menu is modal: looked at, and a command chosen, from the event loop it runs.
        QStringList shown;
        // The timer sets looked even when no popup is found, so QTRY_VERIFY ends and the empty
        // list then fails the comparison.
        bool looked = false;
        QTimer look;
        // sendEvent below does not return until the menu closes. A zero-interval single shot
        // therefore fires inside the menu's own event loop.
        look.setSingleShot(true);
        connect(&look, &QTimer::timeout, [&] {
            looked = true;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QAction* selectAll = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                shown << action->text() + (action->isEnabled() ? "" : " (uit)");
                // The command is remembered and triggered after the loop. The full selection of
                // "tekst" checked at the end shows the commands act on the field.
                if (action->text().startsWith("&Alles selecteren")) selectAll = action;
            }
            if (selectAll) selectAll->trigger();
            // Closing the menu ends its event loop so that sendEvent returns.
            menu->close();
        });
        look.start(0);
        const QPoint at(5, 5);
        // A mouse context-menu event at (5, 5), with the global position mapped from the field.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        QTRY_VERIFY(looked);
        QCOMPARE(shown, expected);
        QCOMPARE(edit->selectedText(), QString("tekst"));
    }

    // Each TBusyCursor adds one to Depth. The wait cursor stays while the outer one is alive, and
    // no override is left once both are destroyed.
    void busyCursorNests() {
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        {
            TBusyCursor outer;
            {
                TBusyCursor inner;
                QCOMPARE(TBusyCursor::Depth(), 2);
            }
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

RAVELO_QTEST(TestMessageDialog)
RAVELO_QTEST(TestErrorHandler)
RAVELO_QTEST(TestAboutWindow)

#include "test_dialogs.moc"
