#pragma once
// The central master-data pool's mappings: which pool attribute a client's
// own attribute designation stands for, and whether a transmitted value
// overwrites the article's value always or only when it has none. The pool's
// assignable attributes are the article attributes of the attribute store.
// The mappings are in use only where the installation is connected to the
// pool (program parameter "BIMAAKT").

#include "TZEV_MerkmalMani.h"
#include "common/TIntPair.h"

#include <QList>
#include <QString>
#include <memory>

// Overwrite types: 0 no choice made, 1 always, 2 only when the article has no value.
enum : int { CUeberschreibenKeine = 0, CUeberschreibenImmer = 1, CUeberschreibenWennLeer = 2 };

struct TZEV_UeberschreibenTypInfo {
    const char* Text;
    QChar Kurz;
};
// Text and one-character code per overwrite type, indexed by type.
extern const TZEV_UeberschreibenTypInfo CZEV_UeberschreibenTyp_2_StringChar[3];
// The type of a code; 0 for a blank or unknown code.
int UeberschreibenTyp_4_Char(QChar c);

struct TZEV_MerkmalInfos {
    TIntPair Mandant;
    QString MerkmalBez;
    QString Text2;
    TIntTrio MerkmalId;  // empty: not assigned
    int UeberschreibenTyp = CUeberschreibenKeine;
};

class TZEV_ORBAMasterMappingMani {
public:
    static bool ORBA_Master_Aktiv();

    // The entries of the client (every client for a null id), by designation.
    QList<TZEV_MerkmalInfos> BMMMList_Get(const TIntPair& mandant);
    QString MMBez_Get(const TIntTrio& id);
    // The attributes that can be assigned, by name.
    QList<TZEV_Merkmal> FreieMerkmaleListe_Get();
    // Refusal of an entry (assigned without overwrite type, or the reverse, or
    // an attribute that no longer exists); empty when it may be stored.
    static QString Pruefe(const TZEV_MerkmalInfos& e);
    // Stores the entries (each found by client and designation) in one posting;
    // a refusal is thrown and nothing is stored.
    void Buchen(const QList<TZEV_MerkmalInfos>& liste);

private:
    std::unique_ptr<TZEV_ArtikelMerkmal_Helper> FMerkmale;
    TZEV_ArtikelMerkmal_Helper& Merkmale();
};
