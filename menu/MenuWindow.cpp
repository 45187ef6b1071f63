#include "menu/MenuWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "menu/About.h"
#include "menu/HelpLabel.h"
#include "menu/HelpText.h"
#include "menu/MenuEntry.h"
#include "menu/MenuLayout.h"
#include "menu/NameValidator.h"
#include "model/GlobaleVari.h"
#include "model/MatchSettings.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/HeldKeys.h"
#include "ui/Twips.h"
#include "ui/accessibility/ScreenReader.h"
#include "ui/controls/FlatButton.h"
#include "ui/controls/FocusMark.h"
#include "ui/controls/GroupFrame.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Pictures.h"
#include "ui/controls/PicturesAhead.h"
#include "ui/controls/Shape.h"

namespace {

const QColor windowColour(102, 102, 204);
const QColor white(255, 255, 255);
const QColor barAtRest(128, 128, 255);
const QColor barUnderPointer(153, 153, 255);

// Outlines and lines take the system's text colour, black in the standard scheme.
QColor windowText() {
    // This is a function, not a constant like the colours above, because the palette is settled
    // only once the application object exists.
    return QApplication::palette().color(QPalette::WindowText);
}

// The column reads Start, Menü, Hilfe, Info, Beenden; an entry's index is its identity.
constexpr std::array<const char*, 5> entryCaptions{"Start", "Hilfe", "Info", "Beenden", "Menü"};

// Changes a copy of the widget's own palette, so the roles not named here keep their colours.
void paintWhiteOnWindowColour(QWidget* widget) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, windowColour);
    p.setColor(QPalette::WindowText, white);
    p.setColor(QPalette::ButtonText, white);
    widget->setPalette(p);
}

Label* whiteLabel(QWidget* parent, const TwipRect& rect, const QString& caption,
                  const QFont& font) {
    auto* label = new Label(parent, rect, caption);
    label->setFont(font);
    label->setTextColor(white);
    return label;
}

// Index 4 of lbl_menu gives the object name lbl_menu(4).
QString indexed(const char* name, std::size_t index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

MenuWindow::MenuWindow(GlobaleVari& vari, QWidget* parent) : QWidget(parent), vari_(vari) {
    useGameReadings();
    setWindowTitle(QStringLiteral("Pluffern"));
    // The screen is designed left to right; a right-to-left locale must not mirror it.
    setLayoutDirection(Qt::LeftToRight);
    setFixedSize(toPixels(windowWidthTwips), toPixels(windowHeightTwips));
    setAutoFillBackground(true);
    paintWhiteOnWindowColour(this);
    // Moves over bare window reach the window; labels, images and windowed controls keep theirs.
    setMouseTracking(true);

    // Read meanwhile, the two pictures are put in once the controls and their text stand.
    PicturesAhead pictures(*this,
                           {QStringLiteral("logo_small.png"), QStringLiteral("bottle1.png")});
    // Later siblings lie in front: lines, then shapes and images, then labels, then every
    // windowed control.
    buildDrawings();
    buildLabels();
    buildWindowedControls();
    pictures.show(QStringLiteral("logo_small.png"), *Image1);
    pictures.show(QStringLiteral("bottle1.png"), *pic_alk);

    Form_Load();
    txt_spieler[0]->setFocus();
    endKeyboardLeadOnClicks(*this);
    dropRepeatsThatLookFresh(*this);
}

void MenuWindow::tellResult(const QString& result) {
    txt_spieler[0]->setAccessibleDescription(result);
}

void MenuWindow::buildDrawings() {
    for (std::size_t i = 0; i < Line.size(); ++i) {
        Line[i] = new Shape(this, menuLayout.lines[i], windowText(), windowText());
        Line[i]->setObjectName(indexed("Line", i));
        hideFromScreenReaders(Line[i]);
    }

    shp_pluffern = new Shape(this, menuLayout.titleBar, windowColour, windowText());
    shp_pluffern->setObjectName(QStringLiteral("shp_pluffern"));
    hideFromScreenReaders(shp_pluffern);
    for (std::size_t i = 0; i < shp_menu.size(); ++i) {
        shp_menu[i] = new Shape(this, menuLayout.entries[i], barAtRest, windowText());
        shp_menu[i]->setObjectName(indexed("shp_menu", i));
        hideFromScreenReaders(shp_menu[i]);
    }

    Image1 = new Picture(this, menuLayout.logo);
    Image1->setObjectName(QStringLiteral("Image1"));
    hideFromScreenReaders(Image1);
}

void MenuWindow::buildLabels() {
    lbl_pluffern = whiteLabel(this, menuLayout.title, QStringLiteral("Pluffern"), verdana(24));
    lbl_pluffern->setWordWrap(false);
    lbl_pluffern->setWidthTwips(
        std::max(menuLayout.title.width, lbl_pluffern->captionWidthTwips()));
    lbl_pluffern->setObjectName(QStringLiteral("lbl_pluffern"));

    const QFont entryFont = verdana(12);
    for (std::size_t i = 0; i < entryCaptions.size(); ++i) {
        auto* entry =
            new MenuEntry(this, menuLayout.entries[i], QString::fromUtf8(entryCaptions[i]));
        entry->setFont(entryFont);
        entry->setTextColor(white);
        // Centred in height too: set at the top, the text sat on the bar's bottom outline.
        entry->setAlignment(Qt::AlignCenter);
        entry->setObjectName(indexed("lbl_menu", i));
        const auto index = static_cast<std::int16_t>(i);
        connect(entry, &MenuEntry::clicked, this,
                [this, index] { guarded([&] { lbl_menu_Click(index); }); });
        connect(entry, &MenuEntry::pointerMoved, this,
                [this, index] { guarded([&] { lbl_menu_MouseMove(index); }); });
        lbl_menu[i] = entry;
    }

    const QFont font = verdana(8.25);
    const std::array<const char*, 4> playerCaptions{
        "Dein Name:", "Gegner 1:", "Gegner 2:", "Gegner 3:"};
    for (std::size_t i = 0; i < 4; ++i) {
        lbl_spieler[i] = whiteLabel(this, menuLayout.nameCaptions[i],
                                    QString::fromUtf8(playerCaptions[i]), font);
        lbl_spieler[i]->setObjectName(indexed("lbl_spieler", i));
    }

    // Both texts are read as texts, line by line: marked so before Qt first reads them.
    lbl_sonstiges = new HelpLabel(this, menuLayout.help);
    readAsText(lbl_sonstiges);
    lbl_sonstiges->setAccessibleName(QStringLiteral("Hilfe"));
    lbl_sonstiges->setFont(msSansSerif(8.25, true));
    lbl_sonstiges->setTextColor(white);
    lbl_sonstiges->setObjectName(QStringLiteral("lbl_sonstiges"));
    lbl_sonstiges->hide();

    lbl_info = whiteLabel(this, menuLayout.webAddress, QString(), verdana(15.75, true));
    readAsText(lbl_info);
    lbl_info->setAccessibleName(QStringLiteral("Info"));
    lbl_info->setCaption(QString::fromUtf8(about::webAddress));
    lbl_info->setWordWrap(false);
    lbl_info->setObjectName(QStringLiteral("lbl_info"));

    Label1 = whiteLabel(this, menuLayout.credit, QString::fromUtf8(about::credit),
                        msSansSerif(8.25, true));
    Label1->setWordWrap(false);
    Label1->setObjectName(QStringLiteral("Label1"));
}

void MenuWindow::buildWindowedControls() {
    buildSkillChoice();
    buildBottleChoice();
    buildNameFields();

    // Hidden until the info is asked for: its picture is decoded then.
    img_info = new Picture(this, menuLayout.info, {}, Picture::Kind::pictureBox);
    img_info->setObjectName(QStringLiteral("img_info"));
    hideFromScreenReaders(img_info);

    // A control keeps the moves over it, also those it has no use for (an option button
    // passes them on): only bare window puts the bars back.
    for (QWidget* control : setupControls()) {
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
    img_info->setAttribute(Qt::WA_NoMousePropagation);

    const std::vector<QWidget*> order = focusOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// The two frames, then the difficulty's options over the first.
void MenuWindow::buildSkillChoice() {
    const QFont font = verdana(8.25);

    frame_skill = new GroupFrame(QStringLiteral("Schwierigkeitsgrad"), white, this);
    placeTwips(frame_skill, menuLayout.skillFrame);
    frame_skill->setObjectName(QStringLiteral("frame_skill"));
    Frame1 = new GroupFrame(QString::fromUtf8("Getränk"), white, this);
    placeTwips(Frame1, menuLayout.bottleFrame);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    for (QGroupBox* frame : {frame_skill, Frame1}) {
        frame->setFont(font);
        paintWhiteOnWindowColour(frame);
    }

    skillGroup_ = new QButtonGroup(this);
    const std::array<const char*, 3> options{"Leicht", "Mittel", "Schwer"};
    for (std::size_t i = 0; i < options.size(); ++i) {
        op_skill[i] = new QRadioButton(QString::fromUtf8(options[i]), this);
        placeTwips(op_skill[i], menuLayout.skills[i]);
        op_skill[i]->setFont(font);
        op_skill[i]->setObjectName(indexed("op_skill", i));
        paintWhiteOnWindowColour(op_skill[i]);
        skillGroup_->addButton(op_skill[i], static_cast<int>(i));
        // The options lie over their frame without being in it: read with its caption.
        op_skill[i]->setAccessibleDescription(frame_skill->title());
    }
    // Like one control, the group takes the focus at its selected option only.
    connect(skillGroup_, &QButtonGroup::buttonToggled, this, [](QAbstractButton* option, bool on) {
        option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QRadioButton* option : op_skill) {
        option->setFocusPolicy(Qt::ClickFocus);
    }
    op_skill[1]->setChecked(true);
}

// The arrows over the bottle's frame and the bottle between them.
void MenuWindow::buildBottleChoice() {
    const std::array<const char*, 2> arrows{"<", ">"};
    // A push button keeps the system's colours, not the window's white text.
    const QPalette system = QApplication::palette("QPushButton");
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        cmd_next[i] =
            new FlatButton(QString::fromUtf8(arrows[i]),
                           {system.color(QPalette::Button), system.color(QPalette::ButtonText),
                            system.color(QPalette::Disabled, QPalette::ButtonText)},
                           this);
        placeTwips(cmd_next[i], menuLayout.arrows[i]);
        cmd_next[i]->setFont(msSansSerif(8.25));
        cmd_next[i]->setObjectName(indexed("cmd_next", i));
        cmd_next[i]->setAccessibleDescription(Frame1->title());
        const auto index = static_cast<std::int16_t>(i);
        connect(cmd_next[i], &QPushButton::clicked, this,
                [this, index] { guarded([&] { cmd_next_Click(index); }); });
    }

    pic_alk = new Picture(this, menuLayout.bottle, {}, Picture::Kind::pictureBox);
    pic_alk->setObjectName(QStringLiteral("pic_alk"));
    nameBottle();
}

void MenuWindow::buildNameFields() {
    const QFont font = verdana(8.25);
    const std::array<const char*, 4> defaultNames{"Spieler 1", "Ulbo", "Wastl", "Borro"};
    for (std::size_t i = 0; i < 4; ++i) {
        txt_spieler[i] = new QLineEdit(QString::fromUtf8(defaultNames[i]), this);
        placeTwips(txt_spieler[i], menuLayout.names[i]);
        // The limit counts whole characters, which setMaxLength cannot: it counts UTF-16 units.
        txt_spieler[i]->setValidator(new NameValidator(txt_spieler[i]));
        txt_spieler[i]->setFont(font);
        txt_spieler[i]->setObjectName(indexed("txt_spieler", i));
        QPalette p = txt_spieler[i]->palette();
        p.setColor(QPalette::Base, white);
        p.setColor(QPalette::Text, Qt::black);
        txt_spieler[i]->setPalette(p);
        // A screen reader names the field after its label.
        lbl_spieler[i]->setBuddy(txt_spieler[i]);
        txt_spieler[i]->installEventFilter(this);
    }
}

// Focus runs down the names, then to the difficulty, the two arrows, and down the menu column.
std::vector<QWidget*> MenuWindow::focusOrder() const {
    return {txt_spieler[0],      txt_spieler[1],       txt_spieler[2],      txt_spieler[3],
            op_skill[0],         op_skill[1],          op_skill[2],         cmd_next[0],
            cmd_next[1],         lbl_menu[entryStart], lbl_menu[entryMenu], lbl_menu[entryHelp],
            lbl_menu[entryInfo], lbl_menu[entryQuit]};
}

// With nothing focused, as after entries chosen by mouse, Tab goes where the order begins; Qt
// would start from the window's first child instead.
bool MenuWindow::focusNextPrevChild(bool next) {
    if (next && !focusWidget()) {
        const std::vector<QWidget*> order = focusOrder();
        const auto first = std::find_if(order.begin(), order.end(), [](const QWidget* control) {
            return control->isVisible() && control->isEnabled() &&
                   (control->focusPolicy() & Qt::TabFocus);
        });
        if (first != order.end()) {
            (*first)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void MenuWindow::Form_Load() {
    // Bottles are numbered 1 to 4. The first matches bottle1.png, which the constructor has just
    // put in.
    auswahl = 1;
    lbl_info->hide();
    img_info->hide();
}

std::vector<QWidget*> MenuWindow::setupControls() const {
    std::vector<QWidget*> setup{cmd_next[1], cmd_next[0], frame_skill, Frame1};
    for (std::size_t i = 0; i < 4; ++i) {
        setup.push_back(txt_spieler[i]);
        setup.push_back(lbl_spieler[i]);
    }
    setup.push_back(pic_alk);
    setup.insert(setup.end(), op_skill.begin(), op_skill.end());
    return setup;
}

void MenuWindow::einstellungen_verstecken() {
    const std::vector<QWidget*> setup = setupControls();
    // A hidden control would pass its focus on to the next in line, an entry that Space or
    // Return would then choose unasked.
    if (std::find(setup.begin(), setup.end(), focusWidget()) != setup.end()) {
        focusWidget()->clearFocus();
    }
    for (QWidget* control : setup) {
        control->hide();
    }
}

void MenuWindow::einstellungen_zeigen() {
    for (QWidget* control : setupControls()) {
        control->show();
    }
}

void MenuWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // With a button held, the moves go to the control that took the press, and a label or
    // picture passes them on to here; so ask what lies under the pointer.
    const QPoint at = event->position().toPoint();
    // During a drag the position can lie outside the window, where childAt finds nothing either;
    // without the rect test that would pass for bare window.
    if (rect().contains(at) && childAt(at) == nullptr) {
        guarded([&] { Form_MouseMove(); });
    }
}

namespace {

bool isReturn(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

void MenuWindow::keyPressEvent(QKeyEvent* event) {
    if (!isReturn(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat()) {
        return;
    }
    QWidget* focused = focusWidget();
    if (auto* arrow = qobject_cast<QPushButton*>(focused)) {
        // An arrow presses itself, as it does on Space.
        guarded([&] { arrow->click(); });
    } else if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QRadioButton*>(focused)) {
        startKeyDown_ = event->key();
    }
}

void MenuWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!isReturn(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || event->key() != startKeyDown_) {
        return;
    }
    startKeyDown_ = 0;
    // Started from the keyboard, the table marks its focus from the start.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    guarded([&] { lbl_menu_Click(entryStart); });
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && isReturn(static_cast<QKeyEvent*>(event))) {
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// No record is kept of which bar is lit, so all are put back. Neighbouring entries are 345 twips
// apart, and a pointer moving between them normally crosses this bare strip and clears the old
// bar.
void MenuWindow::Form_MouseMove() {
    for (Shape* bar : shp_menu) {
        bar->setFillColor(barAtRest);
    }
}

void MenuWindow::lbl_menu_MouseMove(std::int16_t index) {
    shp_menu.at(static_cast<std::size_t>(index))->setFillColor(barUnderPointer);
}

void MenuWindow::cmd_next_Click(std::int16_t index) {
    if (index == 0) {
        auswahl = static_cast<std::int16_t>(auswahl - 1);
        if (auswahl == 0) {
            auswahl = 4;
        }
    } else {
        auswahl = static_cast<std::int16_t>(auswahl + 1);
        if (auswahl == 5) {
            auswahl = 1;
        }
    }
    Pictures::show(*pic_alk, QStringLiteral("0%1.gif").arg(auswahl));
    nameBottle();
    announce(pic_alk, pic_alk->accessibleName());
}

// Has to follow a change of auswahl, or a screen reader would go on announcing the previous
// bottle.
void MenuWindow::nameBottle() {
    pic_alk->setAccessibleName(QStringLiteral("Flasche %1").arg(auswahl));
}

void MenuWindow::lbl_menu_Click(std::int16_t index) {
    switch (index) {
        case entryStart:
            startMatch();
            break;
        case entryHelp:
            einstellungen_verstecken();
            lbl_info->hide();
            img_info->hide();
            lbl_sonstiges->show();
            lbl_sonstiges->setCaption(helpText());
            announce(lbl_sonstiges, lbl_sonstiges->text());
            break;
        case entryInfo:
            einstellungen_verstecken();
            lbl_sonstiges->hide();
            lbl_info->show();
            if (img_info->picture().isNull()) {
                Pictures::showBuiltIn(*img_info, QStringLiteral("logo_info.png"));
            }
            img_info->show();
            announce(lbl_info, lbl_info->text());
            break;
        case entryQuit:
            quit();
            break;
        case entryMenu:
            einstellungen_zeigen();
            lbl_sonstiges->hide();
            lbl_info->hide();
            img_info->hide();
            break;
        default:
            break;
    }
}

void MenuWindow::startMatch() {
    std::array<std::string, 4> names;
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        names[seat] = takenName(txt_spieler[seat]->text()).toStdString();
    }
    const Difficulty level = op_skill[0]->isChecked()   ? Difficulty::easy
                             : op_skill[1]->isChecked() ? Difficulty::medium
                                                        : Difficulty::hard;
    writeMatchSettings(vari_, names, level, auswahl);
    emit startChosen();
}

void MenuWindow::quit() {
    window()->close();
    QCoreApplication::exit(0);
}
