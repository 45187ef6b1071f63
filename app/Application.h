#pragma once

// Names the program to the window system, before the application is created: on X the
// instance part of each window's class is the desktop entry's name, by which desktops on X find
// the window's entry and icon. A name the user gives in RESOURCE_NAME stays.
void nameForTheWindowSystem();

// Sets up the running application before its first window opens: name, the left to right
// layout and the system font the windows are designed for, whatever -reverse, the language or
// the desktop would choose, and the program's icon, which each window gets once its first frame
// is painted.
void setUpApplication();
