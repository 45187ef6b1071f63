#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class HelpLabel;
class Label;
class MenuEntry;
class Picture;
class Shape;
struct GlobaleVari;

// The start screen's controls, named as in the window's design.
struct MenuControls {
    std::array<Label*, 4> lbl_spieler{};
    std::array<QLineEdit*, 4> txt_spieler{};
    QGroupBox* frame_skill = nullptr;
    std::array<QRadioButton*, 3> op_skill{};
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, 2> cmd_next{};
    Picture* pic_alk = nullptr;
    std::array<MenuEntry*, 5> lbl_menu{};
    std::array<Shape*, 5> shp_menu{};
    Label* lbl_pluffern = nullptr;
    Shape* shp_pluffern = nullptr;
    HelpLabel* lbl_sonstiges = nullptr;
    Label* lbl_info = nullptr;
    Picture* img_info = nullptr;
    Picture* Image1 = nullptr;
    Label* Label1 = nullptr;
    std::array<Shape*, 5> Line{};
};

// The start screen: the players' names, the difficulty and the bottle, the help and info views,
// and the menu column whose Start entry hands the match settings to a new game table.
// Its controls are its own, held as a private base; others read them through controls().
class MenuWindow : public QWidget, private MenuControls {
    Q_OBJECT

public:
    explicit MenuWindow(GlobaleVari& vari, QWidget* parent = nullptr);

    // The number of the bottle on show, 1..4.
    std::int16_t shownBottle() const { return auswahl; }

    // The menu's entries by index, as lbl_menu and shp_menu hold them.
    enum Entry : std::int16_t { entryStart, entryHelp, entryInfo, entryQuit, entryMenu };

    void cmd_next_Click(std::int16_t index);
    void lbl_menu_Click(std::int16_t index);
    void lbl_menu_MouseMove(std::int16_t index);
    // The pointer moved over window that no label, image or windowed control covers.
    void Form_MouseMove();

    void einstellungen_verstecken();
    void einstellungen_zeigen();

    // A screen reader hears how the last match ended with the first name field, which has the
    // focus when the start screen comes back: whatever the voice still had to say of the
    // table's end is dropped as the window changes.
    void tellResult(const QString& result);

    // What the window shows, for reading (tests, probes); the window alone changes it.
    const MenuControls& controls() const { return *this; }

signals:
    // Start was chosen and the match settings are written: the game table takes over.
    void startChosen();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // Return in a name field or on the difficulty chooses Start, as a dialog's default action,
    // once the key is let go; on an arrow it presses the arrow. A held key acts once.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // A name field keeps the keys let go in it; Return's reaches the window from here.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildDrawings();
    void buildLabels();
    void buildWindowedControls();
    void buildSkillChoice();
    void buildBottleChoice();
    void buildNameFields();
    void Form_Load();

    // The setup controls in the order in which they are hidden and shown.
    std::vector<QWidget*> setupControls() const;
    // The controls in the order Tab moves through them.
    std::vector<QWidget*> focusOrder() const;

    // Screen readers name the bottle on show by its number.
    void nameBottle();

    void startMatch();
    void quit();

    GlobaleVari& vari_;
    std::int16_t auswahl = 1;
    QButtonGroup* skillGroup_ = nullptr;
    // The Return or Enter that went down in a field for Start and is not up yet, or 0.
    int startKeyDown_ = 0;
};
