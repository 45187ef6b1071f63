#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "game/rules/Seats.h"
#include "game/rules/Tisch.h"

class QComboBox;
class QPushButton;
class Becher;
class Gauge;
class Label;
class Picture;
class Shape;
class Sprecher;
class TrinkAnimation;
class Waiter;
struct GlobaleVari;

// The game table's controls, named as in the window's design; groups are indexed by seat or
// bubble.
struct GameControls {
    QPushButton* cmd_sag = nullptr;
    QPushButton* cmd_sehen = nullptr;
    QPushButton* cmd_wuerfeln = nullptr;
    QComboBox* list_w = nullptr;
    Label* lbl_speak = nullptr;
    std::array<Picture*, 3> img_speakl{};
    std::array<Label*, seatCount> lbl_aussage{};
    Picture* img_w2 = nullptr;
    Picture* img_w1 = nullptr;
    Picture* img_pils = nullptr;
    Picture* img_kurz = nullptr;
    std::array<Shape*, seatCount> shp_rand{};
    std::array<Gauge*, seatCount> shp_voll{};
    std::array<Label*, seatCount> lbl_playername{};
    Picture* img_becher = nullptr;
    Picture* img_right = nullptr;
    Picture* img_middle = nullptr;
    Picture* img_left = nullptr;
};

// The game table on which one match is played: it shows what the rules tell it and tells when
// the human's buttons are pressed. Its owner deletes it once it has finished. Its controls are
// its own, held as a private base; others read them through controls().
class GameWindow : public QWidget, public Tisch, private GameControls {
    Q_OBJECT

public:
    GameWindow(GlobaleVari& vari, std::unique_ptr<Waiter> waiter, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Runs one event handler's work under the error guard. Once the table is closed, the last
    // handler of its own to return tells that it has finished.
    void handle(const std::function<void()>& work);

    void sprechen(std::string_view text, std::int16_t bubble, std::int32_t ms) override;
    void becher_schieben(std::int16_t seat) override;
    void becher_schuetteln() override;
    void wuerfel_zeigen(std::int16_t erster, std::int16_t zweiter) override;
    void wuerfel_verstecken() override;
    void tellThrow(std::int16_t seat, std::int16_t first, std::int16_t second) override;
    void trink_animation(std::int16_t seat) override;
    void pegel_zeigen(std::int16_t seat, float pegel) override;
    void endMatch() override;
    void setClaimText(std::int16_t seat, const std::string& text) override;
    void setControlEnabled(Control which, bool enabled) override;
    void selectClaim(std::int16_t rank) override;
    std::int16_t selectedClaim() const override;

    // The match's end as a screen reader heard it: the last drink and the last line.
    QString result() const;

    // What the window shows, for reading (tests, probes); the window alone changes it.
    const GameControls& controls() const { return *this; }
    // The length of a seat's gauge fill in twips: its width for seats 0 and 2, its height for
    // seats 1 and 3.
    float gaugeLength(std::int16_t seat) const;

signals:
    // The human's buttons, each pressed within one of the table's handlers.
    void wuerfelnChosen();
    void sagChosen();
    void sehenChosen();
    // The match is lost: a fresh start screen must come up before the table closes.
    void matchLost();
    // The table is closed and none of its handlers runs any more: its owner may delete it.
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Return presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildScene();
    void buildSeats();
    void buildPictures();
    void buildClaimList();
    void buildButtons();
    void nameControls();
    void nameForScreenReaders();
    void Form_Load();
    QWidget* control(Control which) const;
    // After a turn the focus is on the first of the human's controls that can be used.
    void focusUsableControl();
    // While the human can use none of their controls, the focus waits on the cup, which tells
    // whose throw it is. Called as the table next moves, the cup named already.
    void focusCupWhileNothingIsUsable();

    GlobaleVari& vari_;
    std::unique_ptr<Waiter> waiter_;
    std::unique_ptr<Sprecher> sprecher_;
    std::unique_ptr<Becher> becher_;
    std::unique_ptr<TrinkAnimation> trinkAnimation_;
    QString lastDrink_;
    int runningHandlers_ = 0;
    // From "würfeln" until the human's dice show: the claim list takes the focus next, so it does
    // not wait on the cup meanwhile.
    bool humanThrowing_ = false;
    bool closed_ = false;
};
