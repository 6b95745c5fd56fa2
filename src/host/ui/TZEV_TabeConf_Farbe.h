#pragma once
// The 24-bit colour values of column configurations (red in the low byte) as Qt colours.

#include "host/TZEV_TabeConf.h"

#include <QColor>

inline QColor TZEV_TabeConf_Int_2_Farbe(quint32 wert) {
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}
inline quint32 TZEV_TabeConf_Farbe_2_Int(const QColor& farbe) {
    return quint32(farbe.red()) | (quint32(farbe.green()) << 8) | (quint32(farbe.blue()) << 16);
}
