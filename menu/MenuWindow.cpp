#include "menu/MenuWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "menu/MenuEntry.h"
#include "model/GlobaleVari.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/PictureFiles.h"

namespace {

const QColor windowColour(102, 102, 204);
const QColor white(255, 255, 255);

struct Difficulty {
    std::int16_t human;
    std::int16_t opponents;
};
constexpr std::array<Difficulty, 3> difficulties{{{50, 30}, {40, 55}, {20, 80}}};

// Sip factor of bottles 1..4.
constexpr std::array<std::int16_t, 4> sipFactors{3, 10, 6, 1};

void paintWhiteOnWindowColour(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, windowColour);
    p.setColor(QPalette::WindowText, white);
    p.setColor(QPalette::ButtonText, white);
    widget->setPalette(p);
}

}  // namespace

MenuWindow::MenuWindow(GlobaleVari& vari, QWidget* parent) : QWidget(parent), vari_(vari)
{
    setWindowTitle(QStringLiteral("Pluffern"));
    setFixedSize(toPixels(9540.0f), toPixels(7410.0f));
    setAutoFillBackground(true);
    paintWhiteOnWindowColour(this);

    buildSetup();

    auswahl = 1;
    txt_spieler[0]->setFocus();
}

void MenuWindow::buildSetup()
{
    const QFont entryFont = verdana(12);
    // The column reads Start, Menü, Hilfe, Info, Beenden; an entry's index is its identity.
    const std::array<std::pair<float, const char*>, 5> entries{{
        {1200, "Start"},
        {2400, "Hilfe"},
        {3000, "Info"},
        {3600, "Beenden"},
        {1800, "Menü"},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* entry = new MenuEntry(this, {0, entries[i].first, 1575, 255},
                                    QString::fromUtf8(entries[i].second));
        entry->setFont(entryFont);
        entry->setTextColor(white);
        entry->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const auto index = static_cast<std::int16_t>(i);
        connect(entry, &MenuEntry::clicked, this,
                [this, index] { guarded([&] { lbl_menu_Click(index); }); });
        lbl_menu[i] = entry;
    }

    const QFont font = verdana(8.25);
    const std::array<const char*, 4> playerCaptions{"Dein Name:", "Gegner 1:", "Gegner 2:",
                                                    "Gegner 3:"};
    const std::array<const char*, 4> defaultNames{"Spieler 1", "Ulbo", "Wastl", "Borro"};
    for (std::size_t i = 0; i < 4; ++i) {
        const float top = 1200.0f + 480.0f * static_cast<float>(i);
        lbl_spieler[i] = new Label(this, {1800, top, 1455, 255}, QString::fromUtf8(playerCaptions[i]));
        lbl_spieler[i]->setFont(font);
        lbl_spieler[i]->setTextColor(white);
    }

    // Windowed controls lie in front of every label, shape and image: created last.
    frame_skill = new QGroupBox(QStringLiteral("Schwierigkeitsgrad"), this);
    placeTwips(frame_skill, {4560, 1200, 4095, 615});
    Frame1 = new QGroupBox(QString::fromUtf8("Getränk"), this);
    placeTwips(Frame1, {4560, 2400, 4095, 3975});
    for (QGroupBox* frame : {frame_skill, Frame1}) {
        frame->setFont(font);
        paintWhiteOnWindowColour(frame);
    }

    skillGroup_ = new QButtonGroup(this);
    const std::array<std::pair<TwipRect, const char*>, 3> options{{
        {{4800, 1440, 855, 255}, "Leicht"},
        {{6120, 1440, 855, 255}, "Mittel"},
        {{7440, 1440, 975, 255}, "Schwer"},
    }};
    for (std::size_t i = 0; i < options.size(); ++i) {
        op_skill[i] = new QRadioButton(QString::fromUtf8(options[i].second), this);
        placeTwips(op_skill[i], options[i].first);
        op_skill[i]->setFont(font);
        paintWhiteOnWindowColour(op_skill[i]);
        skillGroup_->addButton(op_skill[i], static_cast<int>(i));
    }
    // Like one control, the group takes the focus at its selected option only.
    connect(skillGroup_, &QButtonGroup::buttonToggled, this, [](QAbstractButton* option, bool on) {
        option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QRadioButton* option : op_skill) {
        option->setFocusPolicy(Qt::ClickFocus);
    }
    op_skill[1]->setChecked(true);

    const std::array<std::pair<float, const char*>, 2> arrows{{{4680, "<"}, {8160, ">"}}};
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        cmd_next[i] = new QPushButton(QString::fromUtf8(arrows[i].second), this);
        placeTwips(cmd_next[i], {arrows[i].first, 2640, 375, 3615});
        cmd_next[i]->setFont(msSansSerif(8.25));
        cmd_next[i]->setPalette(QApplication::palette(cmd_next[i]));
        const auto index = static_cast<std::int16_t>(i);
        connect(cmd_next[i], &QPushButton::clicked, this,
                [this, index] { guarded([&] { cmd_next_Click(index); }); });
    }

    pic_alk = new Picture(this, {5160, 2640, 2895, 3615}, builtInPicture(QStringLiteral("bottle1.png")));

    for (std::size_t i = 0; i < 4; ++i) {
        const float top = 1200.0f + 480.0f * static_cast<float>(i);
        txt_spieler[i] = new QLineEdit(QString::fromUtf8(defaultNames[i]), this);
        placeTwips(txt_spieler[i], {3000, top, 1215, 285});
        txt_spieler[i]->setMaxLength(22);
        txt_spieler[i]->setFont(font);
        QPalette p = txt_spieler[i]->palette();
        p.setColor(QPalette::Base, white);
        p.setColor(QPalette::Text, Qt::black);
        txt_spieler[i]->setPalette(p);
    }

    // Focus runs down the names, then to the difficulty, then the two arrows.
    QWidget* previous = txt_spieler[0];
    for (QWidget* next : std::initializer_list<QWidget*>{txt_spieler[1], txt_spieler[2],
                                                         txt_spieler[3], op_skill[0], op_skill[1],
                                                         op_skill[2], cmd_next[0], cmd_next[1]}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void MenuWindow::cmd_next_Click(std::int16_t index)
{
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
    pic_alk->setPicture(loadPicture(gfxPath(QStringLiteral("0%1.gif").arg(auswahl))));
}

void MenuWindow::lbl_menu_Click(std::int16_t index)
{
    if (index == 0) {
        starten();
    }
}

void MenuWindow::starten()
{
    for (std::size_t seat = 0; seat < 4; ++seat) {
        vari_.spieler_name[seat] = txt_spieler[seat]->text().toStdString();
    }
    const int level = op_skill[0]->isChecked() ? 0 : op_skill[1]->isChecked() ? 1 : 2;
    vari_.trinkfest[0] = difficulties[level].human;
    for (std::size_t seat = 1; seat < 4; ++seat) {
        vari_.trinkfest[seat] = difficulties[level].opponents;
    }
    vari_.flasche = auswahl;
    vari_.schluck = sipFactors.at(static_cast<std::size_t>(auswahl - 1));
    emit startChosen();
}
