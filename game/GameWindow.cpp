/*
 * Sets up the table's fixed black window and decides when it may be deleted. closeEvent() and
 * handle() share closed_ and runningHandlers_: whichever finds the window closed with no handler
 * running calls deleteLater().
 */
#include "game/GameWindow.h"

#include <QCloseEvent>

#include "game/speech/Warten.h"
#include "model/GlobaleVari.h"
#include "ui/ErrorGuard.h"
#include "ui/Twips.h"

GameWindow::GameWindow(GlobaleVari& vari, RandomSource& random, std::unique_ptr<Waiter> waiter,
                       QWidget* parent)
    : QWidget(parent), vari_(vari), random_(random), waiter_(std::move(waiter))
{
    setWindowTitle(QStringLiteral("Pluffern"));
    // 636 by 494 pixels at 15 twips to the pixel.
    setFixedSize(toPixels(9540.0f), toPixels(7410.0f));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

GameWindow::~GameWindow() = default;

template <class Work>
void GameWindow::handle(Work&& work)
{
    // A count and not a flag, so that a handler started inside another does not release the window
    // early.
    ++runningHandlers_;
    guarded(std::forward<Work>(work));
    --runningHandlers_;
    if (closed_ && runningHandlers_ == 0) {
        deleteLater();
    }
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    closed_ = true;
    // A wait that is running returns now and nothing of its sequence runs after it.
    waiter_->abandon();
    if (runningHandlers_ == 0) {
        deleteLater();
    }
}
