#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the application connects
// to the window system; the first window's first text would wait for it otherwise. Where Qt
// finds its fonts without fontconfig, it does nothing.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the configuration is read. Called before the first text: Qt would otherwise
    // read a second configuration of its own alongside.
    void finish();

private:
    std::thread thread_;
};
