#pragma once

#include <QString>

// Gives back the memory pages of the program's file that hold a built-in resource, once its
// bytes have been copied out. The kernel maps those pages in wide runs around each read and
// keeps them counted in the program's resident memory; they are read again from the file, at no
// risk, should anything need them. Does nothing where the resource does not lie in a read-only
// segment of a loaded ELF file (other systems, compressed or registered resources).
void releaseBuiltInPages(const QString& path);
