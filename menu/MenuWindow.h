#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Label;
class MenuEntry;
class Picture;
struct GlobaleVari;

// The start screen: the players' names, the difficulty and the bottle, and the Start entry that
// hands the match settings to a new game table.
class MenuWindow : public QWidget {
    Q_OBJECT

public:
    explicit MenuWindow(GlobaleVari& vari, QWidget* parent = nullptr);

    // The number of the bottle on show, 1..4.
    std::int16_t auswahl = 1;

    void cmd_next_Click(std::int16_t index);
    void lbl_menu_Click(std::int16_t index);

    // The controls, named as in the window's design.
    std::array<Label*, 4> lbl_spieler{};
    std::array<QLineEdit*, 4> txt_spieler{};
    QGroupBox* frame_skill = nullptr;
    std::array<QRadioButton*, 3> op_skill{};
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, 2> cmd_next{};
    Picture* pic_alk = nullptr;
    std::array<MenuEntry*, 5> lbl_menu{};

signals:
    // Start was chosen and the match settings are written: the game table takes over.
    void startChosen();

private:
    void buildSetup();
    void starten();

    GlobaleVari& vari_;
    QButtonGroup* skillGroup_ = nullptr;
};
