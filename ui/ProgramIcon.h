#pragma once

#include <QIcon>

// The program's icon in its built-in sizes, 16 to 256, sharp on a screen of ratio 2. A window
// asks for it once, when it opens, and the window system keeps its own copy: so its pictures are
// decoded at each request and not held between.
QIcon programIcon();
