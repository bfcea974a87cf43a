#pragma once
// The program's one message dialog: caption, icon, wrapped body and the caller's buttons; the
// result is the index of the pressed button, -1 for the cancel button, Esc or the close box.

#include <QDialog>
#include <QList>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

namespace ravelo {

enum class TMessageKind { Information = 0, Warning = 1, Error = 2, Question = 3 };

class TfrmMessageDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMessageDialog(QWidget* owner = nullptr);

    void SetKind(TMessageKind kind);
    // Every "$" becomes a line break; a long text grows the dialog downwards.
    void SetBody(const QString& body);
    void SetHelpContext(int helpContext);
    // Without captions the dialog gets one "OK" button.
    void SetButtons(const QStringList& captions);
    // Ignored when outside the buttons.
    void SetDefaultButton(int index);
    // Only an index above 0 counts.
    void SetCancelButton(int index);
    int Execute();

    QList<QPushButton*> ButtonArray;
    int ResValue = -1;
    QFrame* MessagePanel;
    QLabel* MessageIcon;
    QLabel* lblBody;
    QPushButton* CancelButton() const { return FCancelButton; }
    int HelpContext() const { return FHelpContext; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Scaled(int value) const;
    void LayOutButtons();

    int FHelpContext = 0;
    int FBodyExcess = 0;
    QPushButton* FCancelButton = nullptr;
};

// Left edges of n buttons under a panel whose right edge is `panelRight`, at `ppi` pixels per
// inch; `widening` receives how much dialog, panel and body must grow to make room.
QList<int> ButtonLefts(int count, int panelLeft, int panelWidth, int ppi, int& widening);

int ShowInformation(const QString& caption, const QString& body, const QStringList& buttons = {}, int cancelButton = -1,
                    int defaultButton = 0, int helpContext = 0);
int ShowWarning(const QString& caption, const QString& body, const QStringList& buttons = {}, int cancelButton = -1,
                int defaultButton = 0, int helpContext = 0);
int ShowError(const QString& caption, const QString& body, const QStringList& buttons = {}, int cancelButton = -1,
              int defaultButton = 0, int helpContext = 0);

// The program label of the about window: name, version, and what kind of release it is.
QString AboutProgramText(const QString& productName, const QString& versionText);

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr);
    int Execute() { return exec(); }
    QLabel* lblProgram;
};

}  // namespace ravelo
