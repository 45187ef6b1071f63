/*
 * Builds the game table's window and carries out what the rules ask of it: it moves focus, names
 * and captions itself and leaves cup, speech and drinking to helpers that share one Waiter. A
 * click runs through handle(), which emits the matching signal and counts the handlers still
 * running. Closing abandons the current wait, and finished() is emitted only when that count is
 * zero, so the owner doesn't delete the table under a running turn. The controls must be built
 * before the helpers, which hold on to them.
 */
#include "game/table/GameWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "game/clock/Waiter.h"
#include "game/rules/Runde.h"
#include "game/rules/Seats.h"
#include "game/speech/Sprecher.h"
#include "game/table/Becher.h"
#include "game/table/ClaimList.h"
#include "game/table/TableLayout.h"
#include "game/table/TrinkAnimation.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "model/IsolatedName.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/HeldKeys.h"
#include "ui/Twips.h"
#include "ui/accessibility/ScreenReader.h"
#include "ui/controls/FlatButton.h"
#include "ui/controls/FocusMark.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Pictures.h"
#include "ui/controls/Shape.h"

namespace {

const QColor nameColour(224, 224, 224);
const QColor buttonColour(224, 224, 238);
const QColor disabledCaption(96, 96, 110);  // greyed, yet as readable as small print must be
const QColor disabledListText(128, 128, 128);
const QColor gaugeFrameColour(192, 192, 255);
const QColor focusMark(255, 255, 128);
const QColor gaugeFillColour(255, 0, 0);

// Must agree with gaugeFill(), which puts the level into the same side of the rectangle; both ask
// fillsInWidth().
Gauge::Axis fillAxis(std::int16_t seat) {
    return fillsInWidth(seat) ? Gauge::Axis::width : Gauge::Axis::height;
}

}  // namespace

GameWindow::GameWindow(GlobaleVari& vari, std::unique_ptr<Waiter> waiter, QWidget* parent)
    : QWidget(parent), vari_(vari), waiter_(std::move(waiter)) {
    useGameReadings();
    setWindowTitle(QStringLiteral("Pluffern"));
    // The table is designed left to right; a right-to-left locale must not mirror it.
    setLayoutDirection(Qt::LeftToRight);
    // The controls stand at fixed places from tableLayout and no layout manager moves them, so the
    // window can't be resized.
    setFixedSize(toPixels(windowWidthTwips), toPixels(windowHeightTwips));
    // With a parent, a QWidget paints no background of its own unless this is set, and the black
    // below would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    // Has to run before the helpers are made: they are given the controls by dereferencing
    // pointers that are null until now.
    buildControls();
    endKeyboardLeadOnClicks(*this);
    dropRepeatsThatLookFresh(*this);
    // The bubble's number picks its picture, so bubble 1 reads bubble_1.png. The lambda holds
    // this, which is sound because the window owns the Sprecher. Only the opponents' name labels
    // are passed, seats 1 to 3; seat 0 is the human.
    sprecher_ = std::make_unique<Sprecher>(
        img_speakl,
        [this](std::int16_t bubble) {
            return Pictures::builtInFor(*this, QStringLiteral("bubble_%1.png").arg(bubble));
        },
        *lbl_speak,
        std::array<const Label*, 3>{lbl_playername[1], lbl_playername[2], lbl_playername[3]},
        *waiter_);
    becher_ = std::make_unique<Becher>(*img_becher, *img_pils, *img_w1, *img_w2, *waiter_);
    // Needs becher_ to exist already: each drink first clears the dice through it.
    trinkAnimation_ = std::make_unique<TrinkAnimation>(
        *img_kurz, *becher_, std::array<Picture*, 3>{img_left, img_middle, img_right}, *waiter_);

    // The flag is set before the handler starts, so the first move of the throw already finds it
    // and leaves the focus off the cup. wuerfel_zeigen() clears it, or at the latest the end of
    // the outermost handler.
    connect(cmd_wuerfeln, &QPushButton::clicked, this, [this] {
        humanThrowing_ = true;
        handle([this] { emit wuerfelnChosen(); });
    });
    // The signal is emitted inside handle(), so slots connected directly run their whole turn as
    // part of this one counted handler.
    connect(cmd_sag, &QPushButton::clicked, this, [this] { handle([this] { emit sagChosen(); }); });
    connect(cmd_sehen, &QPushButton::clicked, this,
            [this] { handle([this] { emit sehenChosen(); }); });

    Form_Load();
}

// Defined here because the header only declares Waiter, Sprecher, Becher and TrinkAnimation, and
// unique_ptr needs the full types to delete them. Members go in reverse order, the helpers before
// the Waiter they use; the controls go last, as children of the QWidget base.
GameWindow::~GameWindow() = default;

// Created from back to front: a later sibling lies over an earlier one.
void GameWindow::buildControls() {
    buildScene();
    buildSeats();
    buildPictures();
    buildClaimList();
    buildButtons();

    nameControls();
    nameForScreenReaders();

    // The same order as in focusUsableControl(), so Tab and the focus set after a turn agree.
    setTabOrder(list_w, cmd_wuerfeln);
    setTabOrder(cmd_wuerfeln, cmd_sehen);
    setTabOrder(cmd_sehen, cmd_sag);
}

void GameWindow::buildScene() {
    const TableLayout& layout = tableLayout;
    img_left = new Picture(this, layout.scene[0]);
    Pictures::showBuiltIn(*img_left, QStringLiteral("table_left.png"));
    // Starts at 2880 twips, 90 before the left picture ends at 2970, and covers that strip as the
    // later sibling. The right picture starts at 6720, just where this one ends.
    img_middle = new Picture(this, layout.scene[1]);
    Pictures::showBuiltIn(*img_middle, QStringLiteral("table_middle.png"));
    img_right = new Picture(this, layout.scene[2]);
    Pictures::showBuiltIn(*img_right, QStringLiteral("table_right.png"));
    img_becher = new Picture(this, layout.cup);
    Pictures::showBuiltIn(*img_becher, QStringLiteral("cup.png"));
}

// The names and the gauges; the claims stand in front of the pictures.
void GameWindow::buildSeats() {
    const QFont smallFont = verdana(8.25);
    for (std::int16_t seat = 0; seat < seatCount; ++seat) {
        // A reference to the array's slot, so that the assignment below stores the new label in
        // the window's controls.
        Label*& name = lbl_playername.at(static_cast<std::size_t>(seat));
        name = new Label(this, placesOf(seat).name);
        name->setFont(smallFont);
        name->setTextColor(nameColour);
    }
    // This label spans 7200 to 9495 twips, close to the right edge of the scene at 9510; aligned
    // right, a short name stands at the edge like its gauge.
    lbl_playername[seatRight]->setAlignment(Qt::AlignRight | Qt::AlignTop);

    for (std::int16_t seat = 0; seat < seatCount; ++seat) {
        // The fill takes the frame's place and its size across, with the start level as its
        // length: seat 1 gets a fill 600 twips wide and startPegel[1] high.
        shp_voll.at(static_cast<std::size_t>(seat)) =
            new Gauge(this, gaugeFill(seat, startPegel.at(static_cast<std::size_t>(seat))),
                      fillAxis(seat), pegelLimit, gaugeFillColour, gaugeFrameColour);
    }
    // The frames lie over the gauges, in the order they were drawn.
    for (std::int16_t seat : {seatLeft, seatRight, seatMiddle, seatHuman}) {
        shp_rand.at(static_cast<std::size_t>(seat)) =
            new Shape(this, placesOf(seat).gaugeFrame, std::nullopt, gaugeFrameColour);
    }
}

// The glass, the dice view, the claims and the speech bubbles.
void GameWindow::buildPictures() {
    const TableLayout& layout = tableLayout;
    // Made before the coaster and the dice, so these cover the glass while they show; a drink
    // therefore hides them first.
    img_kurz = new Picture(this, layout.glass);
    img_pils = new Picture(this, layout.coaster);
    img_w1 = new Picture(this, layout.dice[0]);
    img_w2 = new Picture(this, layout.dice[1]);
    // Hidden until wuerfel_zeigen() shows a throw.
    for (Picture* view : {img_pils, img_w1, img_w2}) {
        view->hide();
    }

    for (std::int16_t seat = 0; seat < seatCount; ++seat) {
        Label*& claim = lbl_aussage.at(static_cast<std::size_t>(seat));
        claim = new Label(this, placesOf(seat).claim);
        // A long claim stays on one line, and setClaimText() widens the label to fit it.
        claim->setWordWrap(false);
        claim->setFont(verdana(11.25, true));
        claim->setTextColor(Qt::white);
    }

    // The three bubbles share one rectangle, so no more than one is of use at a time.
    for (Picture*& bubble : img_speakl) {
        // Its picture is read when it is shown.
        bubble = new Picture(this, layout.bubble);
        bubble->hide();
    }
    // Made after the bubbles, so the text lies over whichever of them is shown.
    lbl_speak = new Label(this, layout.speech);
    lbl_speak->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_speak->setFont(verdana(9.75, true));
    lbl_speak->setTextColor(nameColour);
    lbl_speak->hide();
}

void GameWindow::buildClaimList() {
    list_w = new ClaimList(focusMark, this);
    placeTwips(list_w, tableLayout.claimList);
    list_w->setEditable(false);
    list_w->setFont(verdana(8.25));
    QPalette listColours = list_w->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
        listColours.setColor(role, Qt::black);
    }
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        listColours.setColor(role, Qt::white);
        // Comes after the white: setColor() without a group sets every group, so in the other
        // order the grey of the disabled list would be lost.
        listColours.setColor(QPalette::Disabled, role, disabledListText);
    }
    list_w->setPalette(listColours);
    // The open list is a window of its own, which takes no colours from the box unless told.
    list_w->view()->setPalette(listColours);
    // Added in order of rank, so an entry's index is its rank. selectClaim() and selectedClaim()
    // rely on this, and sorting the list would break both.
    for (std::int16_t rank = 0; rank < claimCount; ++rank) {
        const std::string_view name = rankNames()[static_cast<std::size_t>(rank)];
        // A string_view need not end in a null character, so its length is passed along.
        list_w->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    list_w->setEnabled(false);
}

void GameWindow::buildButtons() {
    // Holds the addresses of the button pointers, as the buttons don't exist yet. The order must
    // match tableLayout.buttons, since one index picks both the caption and the place.
    const std::array<std::pair<QPushButton**, const char*>, 3> buttons{{
        {&cmd_wuerfeln, "würfeln"},
        {&cmd_sehen, "sehen"},
        {&cmd_sag, "aussagen"},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton*& button = *buttons[i].first;
        button = new FlatButton(QString::fromUtf8(buttons[i].second),
                                {buttonColour, QColor(Qt::black), disabledCaption}, this);
        placeTwips(button, tableLayout.buttons[i]);
        button->setFont(verdana(8.25));
    }
    // Along with the disabled claim list this leaves throwing as the human's only choice until
    // setControlEnabled() changes it.
    cmd_sehen->setEnabled(false);
    cmd_sag->setEnabled(false);
}

// Names for finding and reading the controls, e.g. in an event log.
void GameWindow::nameControls() {
    const auto name = [](QWidget* control, const QString& name) { control->setObjectName(name); };
    const auto names = [&](const auto& group, const char* group_name) {
        // Members of a group are named by index, so the human's name label becomes
        // lbl_playername(0).
        for (std::size_t i = 0; i < group.size(); ++i) {
            name(group[i], QStringLiteral("%1(%2)").arg(QLatin1String(group_name)).arg(i));
        }
    };
    name(cmd_sag, QStringLiteral("cmd_sag"));
    name(cmd_sehen, QStringLiteral("cmd_sehen"));
    name(cmd_wuerfeln, QStringLiteral("cmd_wuerfeln"));
    name(list_w, QStringLiteral("list_w"));
    name(lbl_speak, QStringLiteral("lbl_speak"));
    names(img_speakl, "img_speakl");
    names(lbl_aussage, "lbl_aussage");
    name(img_w2, QStringLiteral("img_w2"));
    name(img_w1, QStringLiteral("img_w1"));
    name(img_pils, QStringLiteral("img_pils"));
    name(img_kurz, QStringLiteral("img_kurz"));
    names(shp_rand, "shp_rand");
    names(shp_voll, "shp_voll");
    names(lbl_playername, "lbl_playername");
    name(img_becher, QStringLiteral("img_becher"));
    name(img_right, QStringLiteral("img_right"));
    name(img_middle, QStringLiteral("img_middle"));
    name(img_left, QStringLiteral("img_left"));
}

// What a screen reader says of the pictures; the scene, the bubbles, the coaster and the gauges'
// frames tell nothing the other controls don't.
void GameWindow::nameForScreenReaders() {
    for (QWidget* decoration : std::initializer_list<QWidget*>{
             img_left, img_middle, img_right, img_pils, img_speakl[0], img_speakl[1], img_speakl[2],
             shp_rand[0], shp_rand[1], shp_rand[2], shp_rand[3]}) {
        hideFromScreenReaders(decoration);
    }
    img_becher->setAccessibleName(QString::fromUtf8("Würfelbecher"));
    img_kurz->setAccessibleName(QStringLiteral("Glas"));
}

void GameWindow::Form_Load() {
    // The list has no focus yet, so ClaimList announces nothing here.
    list_w->setCurrentIndex(0);
    for (std::size_t seat = 0; seat < lbl_playername.size(); ++seat) {
        // Shown apart from the text around it; read as it is.
        lbl_playername[seat]->setCaption(
            QString::fromStdString(isolatedName(vari_.spieler_name[seat])));
        const QString name = QString::fromStdString(vari_.spieler_name[seat]);
        // The plain name without isolation marks. Later texts for screen readers, such as the
        // cup's name, the claims and the drinks, are put together from this accessible name and
        // not from the caption.
        lbl_playername[seat]->setAccessibleName(name);
        shp_voll[seat]->setAccessibleName(QStringLiteral("Pegel: ") + name);
        lbl_aussage[seat]->setAccessibleDescription(QStringLiteral("Ansage: ") + name);
    }
    Pictures::show(*img_kurz, QStringLiteral("g%1.gif").arg(vari_.flasche));
}

// Handlers can nest while one of them waits: with two running, the inner one brings the count to 1
// and returns early, and only the outer one reaches 0 and settles the focus or reports the end.
void GameWindow::handle(const std::function<void()>& work) {
    ++runningHandlers_;
    guarded(work);
    --runningHandlers_;
    if (runningHandlers_ > 0) {
        return;
    }
    humanThrowing_ = false;
    if (closed_) {
        // No member is touched after this, as the owner may delete the table once it hears the
        // signal.
        emit finished();
    } else {
        focusUsableControl();
    }
}

void GameWindow::focusUsableControl() {
    const QWidget* focused = focusWidget();
    // The cup is only where the focus waits, so it counts as no choice although it is enabled. A
    // control the player has chosen and can still use keeps the focus.
    if (focused && focused != img_becher && focused->isEnabled()) {
        return;
    }
    // Disabling the focused control during the turn took the focus away.
    const std::array<QWidget*, 4> order{list_w, cmd_wuerfeln, cmd_sehen, cmd_sag};
    const auto usable = std::find_if(order.begin(), order.end(),
                                     [](const QWidget* next) { return next->isEnabled(); });
    // With all four disabled the focus stays where it is.
    if (usable != order.end()) {
        (*usable)->setFocus(Qt::OtherFocusReason);
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Null when nothing or something other than a button has the focus, and the key then takes its
    // usual way.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && button) {
        event->accept();
        // A held key is swallowed but doesn't click again, so holding Return can't press a button
        // over and over.
        if (!event->isAutoRepeat()) {
            button->click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Set before the wait is abandoned, so a handler that comes back from it finds the table
    // closed and emits finished() itself.
    closed_ = true;
    // A wait that is running returns now and nothing of its sequence runs after it.
    waiter_->abandon();
    // With a handler still running, the signal is left to handle(); emitted here too, it would
    // come twice and the first time too early.
    if (runningHandlers_ == 0) {
        emit finished();
    }
}

void GameWindow::sprechen(std::string_view text, std::int16_t bubble, std::int32_t ms) {
    focusCupWhileNothingIsUsable();
    sprecher_->sprechen(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), bubble,
                        ms);
}

void GameWindow::becher_schieben(std::int16_t seat) {
    // The cup is named after the one whose throw it holds, as a sighted player sees it at
    // their place.
    img_becher->setAccessibleName(
        QString::fromUtf8("Würfelbecher: ") +
        lbl_playername.at(static_cast<std::size_t>(seat))->accessibleName());
    // Only after the cup has its new name, so a screen reader that follows the focus reads whose
    // throw this is.
    focusCupWhileNothingIsUsable();
    becher_->becher_schieben(placesOf(seat).cupLeft, placesOf(seat).cupTop);
}

void GameWindow::becher_schuetteln() {
    becher_->becher_schuetteln();
}

void GameWindow::wuerfel_zeigen(std::int16_t erster, std::int16_t zweiter) {
    // The human's throw is over once the dice show; from here on the focus may wait on the cup
    // again.
    humanThrowing_ = false;
    becher_->wuerfel_zeigen(erster, zweiter);
}

void GameWindow::wuerfel_verstecken() {
    becher_->wuerfel_verstecken();
}

// Only speaks and changes nothing on the table.
void GameWindow::tellThrow(std::int16_t seat, std::int16_t first, std::int16_t second) {
    announce(this, QString::fromUtf8("Würfel von %1: %2 und %3")
                       .arg(lbl_playername.at(static_cast<std::size_t>(seat))->accessibleName())
                       .arg(first)
                       .arg(second));
}

void GameWindow::trink_animation(std::int16_t seat) {
    focusCupWhileNothingIsUsable();
    trinkAnimation_->trink_animation(seat);
}

float GameWindow::gaugeLength(std::int16_t seat) const {
    return shp_voll.at(static_cast<std::size_t>(seat))->length();
}

void GameWindow::pegel_zeigen(std::int16_t seat, float pegel) {
    const auto i = static_cast<std::size_t>(seat);
    Gauge& gauge = *shp_voll.at(i);
    gauge.setLength(pegel);
    // Whose gauge grew is told by the name beside it.
    const QString name = lbl_playername.at(i)->accessibleName();
    // The words come from the gauge's own accessible description, asked for after setLength(), so
    // the announcement, result() and the gauge itself tell the same.
    const QString fill =
        QAccessible::queryAccessibleInterface(&gauge)->text(QAccessible::Description);
    lastDrink_ = name + QStringLiteral(": ") + fill;
    announceSaid(this, name, fill);
}

// Reads as name, colon, fill, full stop, last line. Before the first drink lastDrink_ is empty and
// the text begins with the full stop.
QString GameWindow::result() const {
    return lastDrink_ + QStringLiteral(". ") + sprecher_->lastSaid();
}

void GameWindow::endMatch() {
    // Must come before close(): by default Qt ends the application when its last visible window
    // closes, so the next window has to be up by then.
    emit matchLost();
    close();
}

void GameWindow::setClaimText(std::int16_t seat, const std::string& text) {
    const auto i = static_cast<std::size_t>(seat);
    Label& label = *lbl_aussage.at(i);
    label.setCaption(QString::fromStdString(text));
    // Read with whose claim it is; the description says so for a reader that reads names only.
    label.setAccessibleName(text.empty() ? QString()
                                         : lbl_playername.at(i)->accessibleName() +
                                               QStringLiteral(": ") + label.caption());
    // The right opponent's label ends near the window's edge, so it grows to the left instead.
    TwipRect rect = placesOf(seat).claim;
    const float designedRight = rect.left + rect.width;
    // Measured after setCaption() above, and never less than the designed width. For the right
    // seat, designed from 9000 to 9375, a caption of 1000 twips gives a left edge of 8375 and
    // keeps the right one.
    rect.width = std::max(rect.width, label.captionWidthTwips());
    if (seat == seatRight) {
        rect.left = designedRight - rect.width;
    }
    label.setTwips(rect);
}

QWidget* GameWindow::control(Control which) const {
    switch (which) {
        case Control::cmd_wuerfeln:
            return cmd_wuerfeln;
        case Control::cmd_sehen:
            return cmd_sehen;
        case Control::cmd_sag:
            return cmd_sag;
        case Control::list_w:
            return list_w;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new control is left out.
    throw std::invalid_argument("unbekanntes Bedienelement");
}

void GameWindow::setControlEnabled(Control which, bool enabled) {
    control(which)->setEnabled(enabled);
}

void GameWindow::focusCupWhileNothingIsUsable() {
    if (humanThrowing_) {
        return;
    }
    const std::array<const QWidget*, 4> human{list_w, cmd_wuerfeln, cmd_sehen, cmd_sag};
    // One enabled control is enough to leave the focus alone. Called again while the cup has the
    // focus, this changes nothing.
    if (std::none_of(human.begin(), human.end(),
                     [](const QWidget* control) { return control->isEnabled(); })) {
        img_becher->setFocus(Qt::OtherFocusReason);
    }
}

void GameWindow::selectClaim(std::int16_t rank) {
    list_w->setCurrentIndex(rank);
}

std::int16_t GameWindow::selectedClaim() const {
    // -1 when nothing is selected, as QComboBox reports it.
    return static_cast<std::int16_t>(list_w->currentIndex());
}
