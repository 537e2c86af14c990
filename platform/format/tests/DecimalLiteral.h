#pragma once
// D("12.50"): a decimal written in a test as its canonical text.

#include "platform/format/Decimal.h"

inline vx::Decimal D(const char* text) { return vx::Decimal::fromString(QString::fromLatin1(text)); }
