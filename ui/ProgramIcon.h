#pragma once

#include <QIcon>

// The program's icon, drawn in its built-in sizes 16 to 256 and sharp on a screen of ratio 2; it
// offers the window system 16 to 128. A window asks for it once and the window system keeps its
// own copy: so its pictures are decoded at each request and not held between.
QIcon programIcon();
