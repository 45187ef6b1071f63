#pragma once

// Sets up the running application before its first window opens: name, the left to right
// layout the windows are designed in, whatever -reverse or the language would choose, and the
// program's icon, which each window gets once its first frame is painted.
void setUpApplication();
