#pragma once
// Edit frame of type 33: the ordered list of additional articles a till adds
// with one button. Entries are made and changed in the dialog
// TZEV_NebenartikelAnlageFrm (F3 new, F4 or double click change), deleted
// with Del and moved with the buttons; the list is stored in the order shown.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Verk_Artikel.h"

#include <QWidget>

class QPushButton;
class TVTQLNVRList;
struct TVRRow;

class TZEV_ACfg_EditFrame_Nebenartikel : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    enum Spalte { spArtNr, spProduktId, spGroesse, spGGIndex, spBeschreibung, spStdPreis, spIstVK, spRueckgabe };

    explicit TZEV_ACfg_EditFrame_Nebenartikel(QWidget* owner);

    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    // The buttons' actions; false when nothing changed.
    bool Hinzufuegen();
    bool Bearbeiten();
    bool Loeschen();
    bool Verschieben(int delta);

    static TZEV_Nebenartikel Nebenartikel(const TVRRow& row);

    TVTQLNVRList* vtList;
    QPushButton* btnHinzufuegen;
    QPushButton* btnBearbeiten;
    QPushButton* btnLoeschen;
    QPushButton* btnHoch;
    QPushButton* btnRunter;

private:
    static QList<QVariant> Zellen(const TZEV_Nebenartikel& n);
};
