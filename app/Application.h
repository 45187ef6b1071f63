#pragma once

// Sets up the running application before its first window opens: name, icon, and the left to
// right layout the windows are designed in, whatever -reverse or the language would choose.
void setUpApplication();
