#pragma once

// Names the program to the window system, before the application is created: on X the
// instance part of each window's class is the desktop entry's name, by which desktops on X find
// the window's entry and icon. A name the user gives in RESOURCE_NAME stays.
void nameForTheWindowSystem();

// Keeps D-Bus from starting a session bus for the program, before the application is created.
// Qt's accessibility looks for a screen reader on the session bus; where none is known (no
// DBUS_SESSION_BUS_ADDRESS, no bus socket in XDG_RUNTIME_DIR), D-Bus would start one for the
// display, which outlives the program. A screen reader always runs on a session bus, so the
// program then looks on none.
void launchNoSessionBus();

// Sets up the running application before its first window opens: name, the left to right
// layout and the system font the windows are designed for, whatever -reverse, the language or
// the desktop would choose, and the program's icon, which each window gets once its first frame
// is painted.
void setUpApplication();
