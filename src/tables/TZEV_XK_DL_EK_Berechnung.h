#pragma once
// Window of "DL_EK_Berechnung": "EK = [percentage] % vom Ist-VK". "&Buchen"
// (F5, or Enter in the field) stores the percentage and leaves the window
// open; "&Zurück" (Esc) closes, asking first when a change is not stored.

#include "host/ui/TQLNForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TZEV_XK_DL_EK_Berechnung : public TQLNForm {
    Q_OBJECT
public:
    explicit TZEV_XK_DL_EK_Berechnung(QWidget* parent = nullptr);

    // Whether the typed percentage differs from the stored one.
    bool Geaendert() const;

    QLineEdit* edtProzent = nullptr;
    QLabel* lblStatus = nullptr;  // "Gespeichert." after a posting, until the next change
    QPushButton* btnBuchen = nullptr;
    QPushButton* btnZurueck = nullptr;

public Q_SLOTS:
    void btnBuchenClick();
    void reject() override;

private:
    void Laden();
    QString FGespeichert;  // the stored percentage as shown
};
