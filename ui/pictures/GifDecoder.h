#pragma once

#include <QByteArray>

#include "ui/pictures/DecodedPicture.h"

// Decodes the first picture of a GIF file's bytes, at the size of its logical screen, as any
// viewer shows it. GIF has no checksum: damage is found only where it breaks the file's block
// structure or its compressed data, and a file is taken as complete once its blocks are whole,
// even where the trailer byte after them is missing. A frame that reaches past the logical screen
// is damage. Every frame is decoded, and all of them together may hold no more pixels than the
// largest picture the game takes: a file of many large frames is refused before any is decoded.
// Safe on any thread.
DecodedPicture decodeGif(const QByteArray& data);
