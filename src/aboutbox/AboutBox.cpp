/*
 * Builds the frameless, fixed-size about dialog: four one-pixel navy edges, the picture, two
 * hover-coloured links and the version label. A click on the picture, the version or the
 * background closes it, and so does Esc. The mail link opens its address and closes the box, while
 * the web link leaves the box open. Addresses go through the replaceable static openUrl. The hover
 * colouring comes from an event filter on the two links.
 */
#include "aboutbox/AboutBox.h"

#include "aboutbox/AboutLinks.h"
#include "aboutbox/ClickLabel.h"
#include "assets/Artwork.h"
#include "widgets/ControlColour.h"
#include "widgets/Palette.h"
#include "widgets/Shape.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

namespace {

// The edges in buildControls assume this size: the bottom edge sits at y 142 (143 - 1) and the
// right edge at x 258 (259 - 1).
constexpr QSize BoxSize(259, 143);

// The pointer-enter and pointer-leave notifications turn a link maroon and back to sky blue.
void colourOnHover(QWidget* link, const QEvent* event) {
    if (event->type() == QEvent::Enter)
        setColour(link, QPalette::WindowText, Palette::maroon);
    else if (event->type() == QEvent::Leave)
        setColour(link, QPalette::WindowText, Palette::skyBlue);
}

} // namespace

// A single static shared by every about box, so replacing it changes where all of them send
// addresses.
std::function<void(const QUrl&)> TForm2::openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

// The palette and font are set before the controls are built so the children start from them.
// FormCreate must come after buildControls because it uses the StaticText1 and StaticText2
// pointers.
TForm2::TForm2(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(BoxSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::slate);
    palette.setColor(QPalette::WindowText, Palette::skyBlue);
    setPalette(palette);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 5));
    buildControls();
    centreOnScreen();
    FormCreate();
}

void TForm2::buildControls() {
    // The navy line around the box: bottom, top, left and right.
    const auto edge = [this](const char* name, QRect place) {
        auto* shape = new TShape(Palette::navy, Palette::navy, this, TShape::Presses::Keep);
        shape->setObjectName(QString::fromLatin1(name));
        shape->setGeometry(place);
        return shape;
    };
    // The side edges run from y 1 for 141 pixels, filling the gap between the top and bottom lines
    // without overlapping them.
    Shape1 = edge("Shape1", {0, 142, 259, 1});
    Shape2 = edge("Shape2", {0, 0, 259, 1});
    Shape3 = edge("Shape3", {0, 1, 1, 141});
    Shape4 = edge("Shape4", {258, 1, 1, 141});

    Image1 = new ClickLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Artwork::pixmap(QStringLiteral("about")));
    Image1->setGeometry(3, 3, 253, 105);
    Image1->setAccessibleName(QStringLiteral("Rodadiva"));
    connect(Image1, &ClickLabel::clicked, this, &TForm2::Button1Click);

    // The caption shows the bare address itself; the accessible name gives a screen reader a
    // description of the action instead.
    StaticText1 = addLink("StaticText1", AboutLinks::AuthorEmail, QStringLiteral("Написать письмо автору"),
                          QRect(144, 106, 104, 17));
    connect(StaticText1, &ClickLabel::clicked, this, &TForm2::StaticText1Click);
    StaticText2 = addLink("StaticText2", AboutLinks::MagazineWebAddress,
                          QStringLiteral("Открыть сайт журнала"), QRect(16, 106, 88, 17));
    connect(StaticText2, &ClickLabel::clicked, this, &TForm2::StaticText2Click);
    // Tab moves from the mail link to the web link.
    setTabOrder(StaticText1, StaticText2);

    StaticText3 = new ClickLabel(this);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setText(QString::fromLatin1(AboutLinks::VersionCaptionPrefix) +
                         QString::fromLatin1(Version::Text));
    StaticText3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText3->setGeometry(184, 125, 58, 17);
    connect(StaticText3, &ClickLabel::clicked, this, &TForm2::Button1Click);
}

ClickLabel* TForm2::addLink(const char* name, const char* caption, const QString& accessibleName,
                            const QRect& place) {
    auto* link = new ClickLabel(this);
    link->setObjectName(QString::fromLatin1(name));
    link->setText(QString::fromLatin1(caption));
    link->setAccessibleName(accessibleName);
    link->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setCursor(Qt::PointingHandCursor);
    link->setFocusPolicy(Qt::TabFocus);
    // Like the static text it stands for, the link grows to show its whole caption.
    link->setGeometry(
        QRect(place.topLeft(), QSize(std::max(place.width(), link->sizeHint().width()), place.height())));
    // It starts in the same colour the Leave event restores.
    setColour(link, QPalette::WindowText, Palette::skyBlue);
    return link;
}

// The dialog is centred on the whole screen, not the free area. With no screen, its position is
// left as it is. For example, on a 1920×1080 screen at the origin it lands at x 830 and y 468.
void TForm2::centreOnScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TForm2::FormCreate() {
    StaticText2->installEventFilter(this);
    StaticText1->installEventFilter(this);
}

void TForm2::Button1Click() {
    close();
}

void TForm2::FormKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
}

// Only the mail link closes the box after opening its address; StaticText2Click leaves it open.
void TForm2::StaticText1Click() {
    openUrl(mailUrl());
    close();
}

void TForm2::StaticText2Click() {
    openUrl(webUrl());
}

// Returning false lets the label still receive the event after the colour changes.
bool TForm2::StaticText1WndProc(QEvent* event) {
    colourOnHover(StaticText1, event);
    return false;
}

bool TForm2::StaticText2WndProc(QEvent* event) {
    colourOnHover(StaticText2, event);
    return false;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StaticText1)
        return StaticText1WndProc(event);
    if (watched == StaticText2)
        return StaticText2WndProc(event);
    return QDialog::eventFilter(watched, event);
}

// The subject is the mail prefix, the version text and a closing double quote, which pairs with
// the quote that starts the prefix.
QUrl TForm2::mailUrl() {
    return QUrl(QStringLiteral("mailto:%1?subject=%2")
                    .arg(QString::fromLatin1(AboutLinks::AuthorEmail),
                         QString::fromLatin1(AboutLinks::MailSubjectPrefix) +
                             QString::fromLatin1(Version::Text) + u'"'));
}

// The web address is kept as a bare host name; the browser is handed a full address.
QUrl TForm2::webUrl() {
    return QUrl(QStringLiteral("http://") + QString::fromLatin1(AboutLinks::MagazineWebAddress));
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    FormKeyPress(event);
}

// A press that a ClickLabel accepts does not reach here, so only a press on the dialog itself arms
// the background click.
void TForm2::mousePressEvent(QMouseEvent* event) {
    backgroundPressed_ = event->button() == Qt::LeftButton;
}

// Like ClickLabel, a click needs the left button pressed and then released inside the dialog; a
// release after dragging outside does nothing.
void TForm2::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = backgroundPressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    backgroundPressed_ = false;
    if (click)
        Button1Click();
}

// The box is re-centred on each show, because the screen may have changed since it was built.
void TForm2::showEvent(QShowEvent* event) {
    centreOnScreen();
    QDialog::showEvent(event);
}
