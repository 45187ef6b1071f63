#pragma once

#include <QWidget>
#include <memory>

class RandomSource;
class Waiter;
struct GlobaleVari;

// The game table on which one match is played.
class GameWindow : public QWidget {
    Q_OBJECT

public:
    GameWindow(GlobaleVari& vari, RandomSource& random, std::unique_ptr<Waiter> waiter,
               QWidget* parent = nullptr);
    ~GameWindow() override;

    Waiter& waiter() { return *waiter_; }

signals:
    // The match is lost: a fresh start screen must come up before the table closes.
    void matchLost();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one event handler's work under the error guard. The table is deleted only once no
    // handler of its own is running any more, however it was closed.
    template <class Work>
    void handle(Work&& work);

    GlobaleVari& vari_;
    RandomSource& random_;
    std::unique_ptr<Waiter> waiter_;
    int runningHandlers_ = 0;
    bool closed_ = false;
};
