#pragma once
// Type 30: reductions with a reason that are printed as barcodes and scanned
// at the till. New rows are typed into the appended row; the barcode column
// copies a row's barcode to the clipboard.

#include "host/acfg/TZEV_ACfg_EditFrame.h"
#include "host/acfg/TZEV_ACfg_Verk_Reduzierungen.h"
#include "host/managers/TPMGrundList.h"

#include <QMimeData>
#include <memory>

class QSlider;
class TVTQLNVRList;
struct TVRRow;

class TACfg_Verk_VordefReduzierungen_EditFrame : public QWidget, public IZEV_KonfigEditFrame {
    Q_OBJECT
public:
    enum { CSpalteTyp, CSpalteArt, CSpalteWert, CSpalteGrundNr, CSpalteGrund, CSpalteBarcode };

    explicit TACfg_Verk_VordefReduzierungen_EditFrame(QWidget* owner);
    void Konfig_2_Frame(TZEV_ACfgData_Base& konfig) override;
    bool Frame_2_Konfig(TZEV_ACfgData_Base& konfig) override;

    TVTQLNVRList* vtList;
    QSlider* sldZoom;

    QSize sizeHint() const override { return {720, 420}; }

    // The check of one reduction: empty when it may be stored, otherwise the
    // message, with the column the user must correct.
    static QString Pruefen(const TZEV_Verk_VordefReduzierung& r, const TPMGrundList& gruende, int& spalte);
    static TZEV_Verk_VordefReduzierung Reduzierung(const TVRRow& row);
    // What the barcode button puts on the clipboard: the font characters as
    // text, the same in a "Rich Text Format" document, and the picture.
    static std::unique_ptr<QMimeData> BarcodeDaten(const TZEV_Verk_VordefReduzierung& r);
    // Checks the row and copies its barcode; false with the check's message when refused.
    bool BarcodeKopieren(TVRRow& row);

private:
    bool ZeilePruefen(TVRRow& row);
    TPMGrundList FGruende;
};
