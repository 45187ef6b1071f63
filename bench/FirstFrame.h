#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

// Monotonic clock in nanoseconds, the same in every process of the machine.
std::int64_t monotonicNs();

// Installed on the application, it notes when each screen's first frame has been painted and
// flushed to the screen, and when a left button is released over a window. A screen is what the
// program's window shows (the start screen or the table), or a top-level widget of its own.
class FirstFrame final : public QObject {
public:
    using FrameSeen = std::function<void(QWidget& window, std::int64_t ns)>;
    using ClickSeen = std::function<void(std::int64_t ns)>;

    FirstFrame(FrameSeen onFrame, ClickSeen onClick = {});

    bool painted(const QWidget* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isScreen(const QWidget* widget);
    bool known(const QWidget* widget) const;
    void reportPainted();

    FrameSeen onFrame_;
    ClickSeen onClick_;
    int depth_ = 0;
    std::vector<QPointer<QWidget>> pending_;
    std::vector<QPointer<QWidget>> reported_;
};
