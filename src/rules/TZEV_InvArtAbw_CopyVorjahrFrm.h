#pragma once
// Choice of the fiscal year whose rules are copied into the current one. Only
// earlier years are offered; without one "Buchen" stays disabled.

#include "host/ui/TQLNForm.h"

#include <QDate>

class QComboBox;
class QPushButton;

class TZEV_InvArtAbw_CopyVorjahrFrm : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_InvArtAbw_CopyVorjahrFrm(QWidget* parent = nullptr);
    // Offers the years of `jahre` before `aktuell`, the latest chosen; false when there is none.
    bool Fuellen(const QList<QDate>& jahre, const QDate& aktuell);
    QDate Gewaehlt() const;
    bool btnBuchenClick();

    QComboBox* cbWirtsJahr;
    QPushButton* btnBuchen;
    QPushButton* btnAbbrechen;
};
