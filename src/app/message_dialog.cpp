/*
 * Shows the program's modal messages and its about window. A message is set up in a fixed order:
 * kind, body, help context, buttons, default button, then cancel button. The body can grow the
 * dialog downwards, and a long row of buttons can widen it; either change lays the buttons out
 * again under the panel. Execute returns the index of the pressed caption, or -1 when the dialog
 * closes by the cancel button, Esc or the close box. The about window is a fixed layout of texts
 * and two pictures that open web pages.
 */
#include "app/message_dialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "app/artwork.h"
#include "app/help.h"
#include "app/version.h"

namespace ravelo {

namespace {

// Design sizes at 96 pixels per inch.
constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 8;
constexpr int kPanelWidth = 366;
constexpr int kPanelHeight = 73;
constexpr int kClientWidth = 389;
constexpr int kClientHeight = 124;
constexpr int kBodyLeft = 64;
constexpr int kBodyTop = 14;
constexpr int kBodyWidth = 297;
constexpr int kBodyHeight = 57;
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 23;
constexpr int kButtonStep = 73;

// Integer division truncates: at 144 pixels per inch a step of 73 becomes 73 * 144 / 96 = 109.
int ScaledBy(int value, int ppi) { return value * ppi / 96; }

// The arrow while a message is up, whatever the program showed before.
class TArrowCursor {
public:
    TArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QApplication::restoreOverrideCursor(); }
    TArrowCursor(const TArrowCursor&) = delete;
    TArrowCursor& operator=(const TArrowCursor&) = delete;
};

int ShowMessage(TMessageKind kind, const QString& caption, const QString& body, const QStringList& buttons, int cancelButton,
                int defaultButton, int helpContext) {
    TArrowCursor arrow;
    TfrmMessageDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.SetKind(kind);
    dialog.SetBody(body);
    dialog.SetHelpContext(helpContext);
    dialog.SetButtons(buttons);
    dialog.SetDefaultButton(defaultButton);
    // The help context must be set before SetButtons, because only SetButtons adds the Help
    // button. A cancelButton of 0 or less, such as the default -1, sets no cancel button, so Esc
    // then does nothing.
    if (cancelButton > 0) dialog.SetCancelButton(cancelButton);
    return dialog.Execute();
}

}  // namespace

QList<int> ButtonLefts(int count, int panelLeft, int panelWidth, int ppi, int& widening) {
    widening = 0;
    QList<int> lefts;
    // One button is centred under the panel. At 96 pixels per inch that is 8 + (366 - 70) / 2 =
    // 156.
    if (count <= 0) return lefts;
    const int width = ScaledBy(kButtonWidth, ppi);
    if (count == 1) {
        lefts.append(panelLeft + (panelWidth - width) / 2);
        return lefts;
    }
    const int step = ScaledBy(kButtonStep, ppi);
    // Buttons line up against the panel's right edge. At 96 pixels per inch with three buttons,
    // first = 8 + 366 + 5 - 219 - 1 = 159, so the lefts are 159, 232 and 305.
    int first = panelLeft + panelWidth + ScaledBy(5, ppi) - step * count - ScaledBy(1, ppi);
    // When the row would start left of the dialog, it starts at 6 instead and the caller widens
    // everything. Six buttons give first = 378 - 438 = -60, so widening = 10 + 60 = 70 and the
    // lefts run from 6 to 371.
    if (first < 0) {
        widening = ScaledBy(10, ppi) - first;
        first = ScaledBy(6, ppi);
    }
    for (int i = 0; i < count; ++i) lefts.append(first + i * step);
    return lefts;
}

TfrmMessageDialog::TfrmMessageDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setModal(true);
    MessagePanel = new QFrame(this);
    MessagePanel->setFrameShape(QFrame::StyledPanel);
    MessagePanel->setGeometry(Scaled(kPanelLeft), Scaled(kPanelTop), Scaled(kPanelWidth), Scaled(kPanelHeight));
    MessageIcon = new QLabel(MessagePanel);
    MessageIcon->setGeometry(0, 0, Scaled(55), Scaled(kPanelHeight));
    MessageIcon->setAlignment(Qt::AlignCenter);
    lblBody = new QLabel(MessagePanel);
    lblBody->setWordWrap(true);
    lblBody->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBody->setGeometry(Scaled(kBodyLeft), Scaled(kBodyTop), Scaled(kBodyWidth), Scaled(kBodyHeight));
    setFixedSize(Scaled(kClientWidth), Scaled(kClientHeight));
    // Gives the icon label a picture before any caller sets a kind.
    SetKind(TMessageKind::Information);
}

int TfrmMessageDialog::Scaled(int value) const { return ScaledBy(value, logicalDpiX()); }

void TfrmMessageDialog::SetKind(TMessageKind kind) {
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    switch (kind) {
        case TMessageKind::Information: pixmap = QStyle::SP_MessageBoxInformation; break;
        case TMessageKind::Warning: pixmap = QStyle::SP_MessageBoxWarning; break;
        case TMessageKind::Error: pixmap = QStyle::SP_MessageBoxCritical; break;
        case TMessageKind::Question: pixmap = QStyle::SP_MessageBoxQuestion; break;
    }
    MessageIcon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(32, 32));
    MessageIcon->setProperty("kind", static_cast<int>(kind));
}

void TfrmMessageDialog::SetBody(const QString& body) {
    QString text = body;
    // A "$" in the body is how callers ask for a line break.
    text.replace(u'$', u'\n');
    lblBody->setText(text);
    const int needed = lblBody->heightForWidth(lblBody->width());
    // FBodyExcess holds how far the body has already grown, so a later, shorter text shrinks the
    // dialog again. For example, a body needing 90 pixels at 96 pixels per inch grows it by 33; a
    // later body needing 70 gives max(0, 13) - 33 = -20 and shrinks it by 20.
    const int excess = std::max(0, needed - Scaled(kBodyHeight)) - FBodyExcess;
    if (excess == 0) return;
    FBodyExcess += excess;
    lblBody->resize(lblBody->width(), lblBody->height() + excess);
    MessagePanel->resize(MessagePanel->width(), MessagePanel->height() + excess);
    setFixedSize(width(), height() + excess);
    LayOutButtons();
}

void TfrmMessageDialog::SetHelpContext(int helpContext) { FHelpContext = helpContext; }

void TfrmMessageDialog::SetButtons(const QStringList& captions) {
    // Calling SetButtons again replaces the old buttons and clears the cancel button, so
    // SetCancelButton must come after it.
    qDeleteAll(ButtonArray);
    ButtonArray.clear();
    FCancelButton = nullptr;
    QStringList all = captions;
    if (all.isEmpty()) all.append("OK");
    for (int i = 0; i < all.size(); ++i) {
        auto* button = new QPushButton(all[i], this);
        button->setAutoDefault(false);
        // A click on the cancel button leaves ResValue at the -1 that Execute set. Every other
        // caption button stores its own index.
        connect(button, &QPushButton::clicked, this, [this, i, button] {
            if (button != FCancelButton) ResValue = i;
            accept();
        });
        ButtonArray.append(button);
    }
    // The Help button joins ButtonArray after the captions but only shows help; it never closes
    // the dialog.
    if (FHelpContext != 0) {
        auto* help = new QPushButton("Help", this);
        help->setAutoDefault(false);
        connect(help, &QPushButton::clicked, this, [this] { ShowHelpTopic(FHelpContext, this); });
        ButtonArray.append(help);
    }
    LayOutButtons();
    if (!ButtonArray.isEmpty()) ButtonArray.first()->setDefault(true);
}

void TfrmMessageDialog::LayOutButtons() {
    int widening = 0;
    const QList<int> lefts = ButtonLefts(ButtonArray.size(), MessagePanel->x(), MessagePanel->width(), logicalDpiX(), widening);
    if (widening > 0) {
        setFixedSize(width() + widening, height());
        MessagePanel->resize(MessagePanel->width() + widening, MessagePanel->height());
        lblBody->resize(lblBody->width() + widening, lblBody->height());
    }
    // Buttons sit 8 design pixels below the panel, which may have grown in SetBody.
    const int top = MessagePanel->y() + MessagePanel->height() + Scaled(8);
    for (int i = 0; i < ButtonArray.size(); ++i)
        ButtonArray[i]->setGeometry(lefts[i], top, Scaled(kButtonWidth), Scaled(kButtonHeight));
}

void TfrmMessageDialog::SetDefaultButton(int index) {
    if (index < 0 || index >= ButtonArray.size()) return;
    for (QPushButton* button : ButtonArray) button->setDefault(false);
    ButtonArray[index]->setDefault(true);
    ButtonArray[index]->setFocus();
}

void TfrmMessageDialog::SetCancelButton(int index) {
    // Index 0 is refused, so the first button can never be the cancel button.
    if (index <= 0 || index >= ButtonArray.size()) return;
    FCancelButton = ButtonArray[index];
}

void TfrmMessageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc answers only through a cancel button.
        if (FCancelButton) FCancelButton->click();
        event->accept();
        return;
    }
    // Other keys keep QDialog's handling, including Enter for the default button.
    QDialog::keyPressEvent(event);
}

int TfrmMessageDialog::Execute() {
    if (windowTitle().isEmpty()) setWindowTitle(ProgramKey());
    // A dialog without buttons gets the single "OK" button here.
    if (ButtonArray.isEmpty()) SetButtons({});
    // This is reset before exec, so a close by Esc, the close box or the cancel button reports -1.
    ResValue = -1;
    exec();
    return ResValue;
}

int ShowInformation(const QString& caption, const QString& body, const QStringList& buttons, int cancelButton, int defaultButton,
                    int helpContext) {
    return ShowMessage(TMessageKind::Information, caption, body, buttons, cancelButton, defaultButton, helpContext);
}

int ShowWarning(const QString& caption, const QString& body, const QStringList& buttons, int cancelButton, int defaultButton,
                int helpContext) {
    return ShowMessage(TMessageKind::Warning, caption, body, buttons, cancelButton, defaultButton, helpContext);
}

int ShowError(const QString& caption, const QString& body, const QStringList& buttons, int cancelButton, int defaultButton,
              int helpContext) {
    return ShowMessage(TMessageKind::Error, caption, body, buttons, cancelButton, defaultButton, helpContext);
}

// ---------------------------------------------------------------------------------------------

QString AboutProgramText(const QString& productName, const QString& versionText) {
    QString text = productName + " " + versionText;
    // The first letter of the version text, in either case, picks the release kind. For example,
    // "D2" adds " — demo". An empty version adds nothing.
    const QChar first = versionText.isEmpty() ? QChar() : versionText.at(0).toLower();
    if (first == u'd') text += QString::fromUtf8(" — demo");
    else if (first == u'x') text += QString::fromUtf8(" — beta");
    else if (first == u'y') text += QString::fromUtf8(" — interne release");
    return text;
}

namespace {

// A picture that opens a web page in the default browser.
class TLinkPicture : public QLabel {
public:
    TLinkPicture(const QPixmap& picture, const QString& url, const QString& hint, QWidget* parent)
        : QLabel(parent), FUrl(url) {
        setPixmap(picture);
        setToolTip(hint);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The page opens on release of the left button only.
        if (event->button() == Qt::LeftButton) QDesktopServices::openUrl(QUrl(FUrl));
    }

private:
    QString FUrl;
};

}  // namespace

TfrmAbout::TfrmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Ravelo");
    // Unlike the message dialog, the about window uses fixed pixel positions that are not scaled
    // to the screen's pixels per inch.
    setFixedSize(442, 325);
    auto* logo = new TLinkPicture(ProgramLogo(96), kInformationPageUrl, kInformationPageUrl, this);
    logo->setGeometry(24, 24, 96, 96);
    lblProgram = new QLabel(AboutProgramText(ProductName(), VersionText()), this);
    QFont big = lblProgram->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblProgram->setFont(big);
    lblProgram->setGeometry(140, 30, 290, 36);
    auto* purpose = new QLabel(
        "Vergelijkt twee pakketten maatregelen voor één woning — het referentiepakket en het keuzepakket — "
        "op EPC, CO2-uitstoot, energiegebruik per post en investeringskosten.",
        this);
    purpose->setWordWrap(true);
    purpose->setGeometry(140, 72, 280, 80);
    auto* method = new QLabel("Berekening volgens de maandmethode van NEN 7120 (EPG).", this);
    method->setWordWrap(true);
    method->setGeometry(24, 170, 396, 36);
    auto* label = new TLinkPicture(EnergyLabelPicture(64), kRegulationPageUrl, kRegulationPageUrl, this);
    label->setGeometry(24, 212, 64, 64);
    auto* copyright = new QLabel(CopyrightLine(), this);
    copyright->setGeometry(100, 236, 320, 20);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    // The OK button sits 8 pixels from the right and bottom edges: left 359, top 292.
    ok->setGeometry(442 - 8 - 75, 325 - 8 - 25, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ravelo
