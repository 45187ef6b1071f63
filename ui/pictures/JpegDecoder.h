#pragma once

#include <QByteArray>

#include "ui/pictures/DecodedPicture.h"

// Decodes a JPEG file's bytes up to its end-of-image marker; what follows the marker is not
// read. Every warning libjpeg raises on the way (corrupt data, extraneous bytes, a bad Huffman
// code, data that ends before the marker) refuses the picture. Safe on any thread.
DecodedPicture decodeJpeg(const QByteArray& data);
