#pragma once

#include <QByteArray>

#include "ui/pictures/DecodedPicture.h"

// Decodes a JPEG file's bytes up to its end-of-image marker; what follows the marker is not
// read. Every warning libjpeg raises on the way (corrupt data, extraneous bytes, a bad Huffman
// code, data that ends before the picture does) refuses the picture. A picture whose bytes end
// where only the marker is missing is whole and shown, as a GIF without its trailer is. Safe on
// any thread.
DecodedPicture decodeJpeg(const QByteArray& data);
