#pragma once
// Editor of one rule for alternative size runs: type, size run and the texts
// per size on the first page, the conditions on the second.

#include "TZEV_AAGGRegeln.h"
#include "host/ui/TQLNForm.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TDataContainer;
class TVTQLNVRList;
struct TVRRow;

class TZEV_XKAAGGBedingung_RegelEdtFrm : public TQLNForm {
    Q_OBJECT
public:
    // The dictionaries and the container stay the caller's.
    TZEV_XKAAGGBedingung_RegelEdtFrm(const QMap<QString, QString>& ggDict, const QMap<QString, QString>& typDict,
                                     TDataContainer& daten, QWidget* parent = nullptr);
    // True and the edited rule when the user posts; the rule is unchanged otherwise.
    bool Execute(bool neu, TZEV_AAGGDaten& regel);
    TZEV_AAGGRegeln::TRegelMaske Maske() const;
    // Every way of cancelling (Abbrechen, Esc, the close box) asks first.
    void reject() override;

    enum { CBedBedingung, CBedMerkmal, CBedWert, CBedTyp, CBedWertA };
    QTabWidget* pcMain;
    QComboBox* cmbTyp;
    QComboBox* cmbZuweisung;
    QComboBox* cmbGG;
    QWidget* pnlZuweisung;
    TVTQLNVRList* vtZuweisung;
    TVTQLNVRList* vtBedingungen;
    QLabel* lblHeader;
    QPushButton* btnAbbrechen;
    QPushButton* btnBuchen;
    QPushButton* btnWeiter;

private:
    void ZuweisungAufbauen(const TZEV_AAGGDaten& regel);
    void BedingungBearbeiten(TVRRow* row);
    void SetzeBedingung(TVRRow& row, const TZEV_AAGBDaten& b);
    void btnBuchenClick();
    const QMap<QString, QString>& FGGDict;
    const QMap<QString, QString>& FTypDict;
    TDataContainer& FDaten;
    QList<int> FSlots;
};
