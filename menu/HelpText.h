#pragma once

#include <QString>

// The help text of the start screen: its lines joined by a lone carriage return.
QString helpText();
