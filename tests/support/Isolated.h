#pragma once

#include <QString>

// A name as the table shows it inside its own text: between FSI (U+2068) and PDI (U+2069).
inline QString isolated(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069);
}
