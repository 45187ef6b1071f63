#pragma once

#include <thread>

#include "ui/HelperThread.h"

// Reads the system's font configuration on a thread of its own while the application connects
// to the window system; the first window's first text would wait for it otherwise. Where Qt
// finds its fonts without fontconfig, or where no thread can be started, it does nothing.
class FontConfigWarmUp {
public:
    explicit FontConfigWarmUp(const ThreadStarter& start = startThread);
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is read. Called before the first text: Qt would otherwise
    // read a second configuration of its own alongside.
    void finish();

private:
    std::thread thread_;
};
