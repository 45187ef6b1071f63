#pragma once

// Sets up the running application before its first window opens: name, the left to right
// layout and the system font the windows are designed for, whatever -reverse, the language or
// the desktop would choose, and the program's icon, which each window gets once its first frame
// is painted.
void setUpApplication();
