#pragma once
// The per-client settings of the accounting side, kept in Tmkonffile: the
// export computer and OC revenue split per client (accounting export), the
// cross-billing client per goods-receipt client, and the client pairs and
// addresses of the invoice control. Each list is read and written whole; the
// writers belong inside the caller's posting.

#include "common/TIntPair.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>

// ---- accounting export ------------------------------------------------------
struct TMandRechner {
    TIntPair Mandant;
    int Rechner = 1;
    bool operator==(const TMandRechner&) const = default;
};
struct TMandErloesOC {
    TIntPair Mandant;
    QChar Code;
    bool operator==(const TMandErloesOC&) const = default;
};

// Revenue-account specifications: entry 0 is "no split"; the split of OC
// revenues offers entries 1 to 7.
constexpr int CZEV_ErloesKontenSpez_Anzahl = 8;
QString CZEV_ErloesKontenSpez_2_Text(int i);
QChar CZEV_ErloesKontenSpez_2_CharRep(int i);
int CZEV_ErloesKontenSpez_Von_CharRep(QChar c);  // -1 for an unknown character

QList<TMandRechner> MandRechnerLaden();
QList<TMandErloesOC> MandErloesOCLaden();
void MandKonfFibuSpeichern(const QList<TMandRechner>& rechner, const QList<TMandErloesOC>& erloes);

// ---- cross-billing ----------------------------------------------------------
// The parameter "QUERFAMA" as the cross-billing mode: "0" to "3", anything
// else 0; 2 and 3 mean cross-billing at goods receipt is active.
int QuerfakturaModus(const QString& parameter);
bool QuerfakturaAktiv();

struct TQFMandant {
    TIntPair Id;
    QString Name;
};

class TZEV_QuerfakturaMani {
public:
    void Laden();  // the clients
    const QList<TQFMandant>& Mandanten() const { return FMandanten; }
    QString GetMandName4ID(const TIntPair& id) const;
    // goods-receipt client -> cross-billing client
    static void MandPaareLesen(QMap<TIntPair, TIntPair>& paare);
    // Writes the pairs in a posting of its own; false (and nothing written) on failure.
    static bool MandPaareBuchen(const QMap<TIntPair, TIntPair>& paare);

private:
    QList<TQFMandant> FMandanten;
};

// ---- invoice control --------------------------------------------------------
struct TMandFriend {
    TIntPair A;  // its goods receipts are loaded for invoices of B
    TIntPair B;
    bool operator==(const TMandFriend&) const = default;
};
struct TMandOrge {
    TIntPair Mandant;
    TIntPair Adresse;
    QString Beschreibung;
    bool operator==(const TMandOrge&) const = default;
};

QList<TMandFriend> MandFriendsLaden();
QList<TMandOrge> MandOrgesLaden();
void MandFriendsSpeichern(const QList<TMandFriend>& liste);
void MandOrgesSpeichern(const QList<TMandOrge>& liste);
