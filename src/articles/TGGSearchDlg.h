#pragma once
// The size-run search dialog: every size run by name and description, the
// search field over both; preset with a name, which is selected when it exists.

#include "host/ui/TQLNAuswahlForm.h"

class TGGSearchDlg : public TQLNAuswahlForm {
    Q_OBJECT
public:
    // zeilen: "name - description" per size run, in list order.
    TGGSearchDlg(const QStringList& zeilen, const QString& vorgabe, QWidget* parent = nullptr);
    // The chosen size run's name; empty when none was chosen.
    QString Gewaehlt() const;

private:
    QStringList FNamen;
};
