#pragma once
// The host's pictogram manager: pictograms of the workshop job sheet with their
// components (text fields, processing positions, pictures). It holds every
// stored pictogram in memory; the editor changes them there and
// SavePiktogramm writes one of them in one posting. Positions and sizes are
// hundredths of a millimetre (top left corner, width, height).
//
//   TPiktoConfigMani m;
//   const TIntPair id = m.GetNextPiktoID();
//   m.InitPiktogramm(id);
//   m.GetCurrPiktogramm(id)->Name = "TRIKOT";
//   m.SavePiktogramm(id);

#include "common/TIntPair.h"

#include <QByteArray>
#include <QList>
#include <QString>

enum TZEV_PIKT_KompType : quint8 { kompText = 1, kompPosition = 2, kompBild = 3 };

struct TZEV_PIKT_Komponente {
    TIntTrio ID;        // a processing position's id, otherwise from GetNextKompID
    QString Name;       // text; position name; picture file name without extension
    QString KompName;   // name on the surface ("Text_1", "Position_2", "Bild_1"); not stored
    QString Kuerzel;    // short name of a processing position
    quint8 KompType = kompText;
    qint32 Top = 0, Left = 0, Height = 0, Width = 0;  // 0.01 mm
    TIntTrio Kopplung;  // the component this one follows; empty: none
    QString FileName;   // the file a picture was chosen from in this session
    QByteArray Bild;    // PNG content of a picture
    bool operator==(const TZEV_PIKT_Komponente& o) const;  // all but KompName and FileName
};
using TZEV_PIKT_KompCollection = QList<TZEV_PIKT_Komponente>;

struct TZEV_Piktogramm {
    TIntPair ID;
    QString Name;          // at most 10 characters, upper case
    QString Beschreibung;  // at most 80 characters
    TZEV_PIKT_KompCollection Komponenten;
    bool operator==(const TZEV_Piktogramm&) const = default;
};

class TPiktoConfigMani {
public:
    TPiktoConfigMani();  // reads every stored pictogram

    // All pictograms held (stored ones and initialised ones), by name.
    QList<const TZEV_Piktogramm*> Piktogramme() const;
    // The pictogram, or nullptr; it becomes the current one for GetCurrKomp.
    TZEV_Piktogramm* GetCurrPiktogramm(const TIntPair& id);
    bool GetPiktoDa(const TIntPair& id) const;
    TIntPair GetNextPiktoID();
    // An empty pictogram under the id (not stored until saved).
    void InitPiktogramm(const TIntPair& id);
    TIntTrio GetNextKompID();
    TZEV_PIKT_Komponente* GetCurrKomp(const TIntTrio& id);

    // Writes the pictogram in one posting; refuses (German) a missing or too
    // long name, a name another pictogram has, a too long description, a
    // picture without content and a coupling to a component it does not have.
    void SavePiktogramm(const TIntPair& id);
    // Reads everything again; unsaved changes are dropped.
    void RefreshPiktogramme();
    // True when the pictogram is gone (stored or only initialised); false when
    // there is none under the id or the posting failed (logged, not shown).
    bool DeletePiktogramm(const TIntPair& id);
    // True when a pictogram differs from what is stored.
    bool PruefePiktogrammeAufAenderungen() const;

    // Whether any stored pictogram draws the processing position.
    static bool PositionVerwendet(const TIntTrio& position);
    static QString Pruefe(const TZEV_Piktogramm& p, const QList<TZEV_Piktogramm>& andere);

private:
    static QList<TZEV_Piktogramm> Lese();
    TZEV_Piktogramm* Suche(QList<TZEV_Piktogramm>& liste, const TIntPair& id);
    QList<TZEV_Piktogramm> FPiktos;
    QList<TZEV_Piktogramm> FGespeichert;
    TIntPair FCurr;
};
