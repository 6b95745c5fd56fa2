/*
 * Keeps several client-setting lists in the one Tmkonffile. Each list is told apart by its name in
 * the Liste field, and its rows are ordered by the running number Lfd. The local Lesen walks one
 * list, and Schreiben replaces one list whole. Every public loader and saver is a lambda over one
 * of the two. The revenue split is a fixed table of eight texts and one-letter codes, looked up by
 * index in both directions. TZEV_QuerfakturaMani also caches the client ids and names that
 * TMandantenListe delivers.
 */
#include "TZEV_MandKonf.h"

#include "TMandantenListe.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TParameter.h"
#include "host/TQLN_Parm_Katalog.h"
#include "host/TQLNInfo.h"
#include "host/records/Tmkonffile.h"

#include <array>
#include <functional>

namespace {
// Each constant selects one list in the Liste field; two lists sharing a name would be read and
// replaced as one.
const QString CRechner = QStringLiteral("FIBURECHNER");
const QString CErloes = QStringLiteral("FIBUERLOC");
const QString CQuerfaktura = QStringLiteral("QUFA");
const QString CFriends = QStringLiteral("REKOFRIENDS");
const QString COrges = QStringLiteral("REKOORGE");

// Positions at the list's first row with Lfd 0 or above (Get_ge). It calls zeile for each
// following row while Liste still matches. A missing list gives no calls.
void Lesen(const QString& liste, const std::function<void(const Tmkonffile&)>& zeile) {
    Tmkonffile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Liste.SetKeyWert(liste);
    f.Lfd.SetKeyWert(0);
    for (bool ok = f.Get_ge(); ok && f.Liste.GetWert() == liste; ok = f.Get_next()) zeile(f);
    f.Close();
}

// Replaces the list: its old rows go, the new ones are numbered in order.
void Schreiben(const QString& liste, int anzahl, const std::function<void(Tmkonffile&, int)>& zeile) {
    // Each pass clears the buffer and searches again from Lfd 0, because the delete leaves no row
    // to continue from. The loop ends when the first row found belongs to another list or none is
    // left.
    Tmkonffile f;
    f.OpenNew(-1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Liste.SetKeyWert(liste);
    f.Lfd.SetKeyWert(0);
    while (f.Get_ge() && f.Liste.GetWert() == liste) {
        f.Write(wrdonDelete);
        f.ClearBuffer();
        f.Liste.SetKeyWert(liste);
        f.Lfd.SetKeyWert(0);
    }
    // New rows get Lfd 1 to anzahl in the caller's order. Fields that zeile does not set stay at
    // their cleared values. With anzahl 0 the list is only emptied.
    for (int i = 0; i < anzahl; ++i) {
        f.ClearBuffer();
        f.Liste.SetWert(liste);
        f.Lfd.SetWert(i + 1);
        zeile(f, i);
        f.Write(wrdonInsert);
    }
    f.Close();
}

// Indexed by specification number, in step with CErloesZeichen; both hold exactly
// CZEV_ErloesKontenSpez_Anzahl entries, e.g. index 4 is "Nach Warengruppe und Filiale" and 'X'.
const std::array<const char*, CZEV_ErloesKontenSpez_Anzahl> CErloesTexte{{
    "Keine Aufteilung",
    "Nach Warengruppe",
    "Nach Hauptgruppe",
    "Nach Filiale",
    "Nach Warengruppe und Filiale",
    "Nach Hauptgruppe und Filiale",
    "Nach Mehrwertsteuersatz",
    "Nach Mehrwertsteuersatz und Filiale",
}};
const std::array<char, CZEV_ErloesKontenSpez_Anzahl> CErloesZeichen{{'K', 'W', 'H', 'F', 'X', 'Y', 'M', 'N'}};
}  // namespace

// An index outside 0 to 7, such as -1 or 8, gives an empty string.
QString CZEV_ErloesKontenSpez_2_Text(int i) {
    return i < 0 || i >= CZEV_ErloesKontenSpez_Anzahl ? QString() : QString::fromUtf8(CErloesTexte[size_t(i)]);
}
// Out of range gives a blank, and no table code is a blank, so the reverse lookup turns it into
// -1.
QChar CZEV_ErloesKontenSpez_2_CharRep(int i) {
    return i < 0 || i >= CZEV_ErloesKontenSpez_Anzahl ? QChar(' ') : QChar::fromLatin1(CErloesZeichen[size_t(i)]);
}
// Linear, case-sensitive search: 'Y' gives 5, 'y' gives -1.
int CZEV_ErloesKontenSpez_Von_CharRep(QChar c) {
    for (int i = 0; i < CZEV_ErloesKontenSpez_Anzahl; ++i)
        if (CZEV_ErloesKontenSpez_2_CharRep(i) == c) return i;
    return -1;
}

QList<TMandRechner> MandRechnerLaden() {
    QList<TMandRechner> out;
    Lesen(CRechner, [&](const Tmkonffile& f) { out.append({f.Mandant.GetWert(), f.Zahl.GetWert()}); });
    return out;
}

// A row with empty Text loads as 'K', the code of entry 0. Otherwise only the first character of
// Text counts.
QList<TMandErloesOC> MandErloesOCLaden() {
    QList<TMandErloesOC> out;
    Lesen(CErloes, [&](const Tmkonffile& f) {
        const QString t = f.Text.GetWert();
        out.append({f.Mandant.GetWert(), t.isEmpty() ? CZEV_ErloesKontenSpez_2_CharRep(0) : t.at(0)});
    });
    return out;
}

// Every computer number is checked before either list is touched, so one number of 10000 throws
// with nothing written.
void MandKonfFibuSpeichern(const QList<TMandRechner>& rechner, const QList<TMandErloesOC>& erloes) {
    for (const TMandRechner& r : rechner)
        if (r.Rechner < 0 || r.Rechner > 9999)
            throw Exception(QStringLiteral("Die Rechnernummer %1 liegt nicht zwischen 0 und 9999.").arg(r.Rechner));
    Schreiben(CRechner, int(rechner.size()), [&](Tmkonffile& f, int i) {
        f.Mandant.SetWert(rechner[i].Mandant);
        f.Zahl.SetWert(rechner[i].Rechner);
    });
    Schreiben(CErloes, int(erloes.size()), [&](Tmkonffile& f, int i) {
        f.Mandant.SetWert(erloes[i].Mandant);
        f.Text.SetWert(QString(erloes[i].Code));
    });
}

// Trims first, so " 2 " gives 2, while "12", "4" and "" give 0. The mode is the digit's code minus
// that of '0'.
int QuerfakturaModus(const QString& parameter) {
    const QString p = parameter.trimmed();
    if (p.size() != 1 || p.at(0) < QChar('0') || p.at(0) > QChar('3')) return 0;
    return p.at(0).unicode() - '0';
}

bool QuerfakturaAktiv() {
    // An installation whose catalogue does not know the parameter has no cross-billing.
    if (!TQLN_Parm_Katalog::ParmWert_Def_ByKennung(QStringLiteral("QUERFAMA"))) return false;
    // Modes 0 and 1, like any unreadable value, count as inactive.
    const int m = QuerfakturaModus(TParameter::GetStringValueByName(QStringLiteral("QUERFAMA")));
    return m == 2 || m == 3;
}

// Replaces the cache with id and name of each client, in the order TMandantenListe returns them.
void TZEV_QuerfakturaMani::Laden() {
    TMandantenListe l;
    l.Laden();
    FMandanten.clear();
    for (const TMandantEintrag& m : l.Eintraege()) FMandanten.append({m.Id, m.Name});
}

// Linear search over the cache; empty when Laden has not run or the id is unknown.
QString TZEV_QuerfakturaMani::GetMandName4ID(const TIntPair& id) const {
    for (const TQFMandant& m : FMandanten)
        if (m.Id == id) return m.Name;
    return {};
}

// Clears the map first. A client listed twice keeps its later partner, since insert replaces.
void TZEV_QuerfakturaMani::MandPaareLesen(QMap<TIntPair, TIntPair>& paare) {
    paare.clear();
    Lesen(CQuerfaktura, [&](const Tmkonffile& f) { paare.insert(f.Mandant.GetWert(), f.Partner.GetWert()); });
}

bool TZEV_QuerfakturaMani::MandPaareBuchen(const QMap<TIntPair, TIntPair>& paare) {
    const QString op = QStringLiteral("TZEV_QuerfakturaMani.MandPaareBuchen");
    try {
        // The keys come in QMap's ascending order, so the rows get Lfd 1 to n sorted by
        // goods-receipt client.
        const QList<TIntPair> schluessel = paare.keys();
        QLNBuchung b(67, op);
        Schreiben(CQuerfaktura, int(schluessel.size()), [&](Tmkonffile& f, int i) {
            f.Mandant.SetWert(schluessel[i]);
            f.Partner.SetWert(paare.value(schluessel[i]));
        });
        b.Ende(op);
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(op, e, false);
        return false;
    }
}

QList<TMandFriend> MandFriendsLaden() {
    QList<TMandFriend> out;
    Lesen(CFriends, [&](const Tmkonffile& f) { out.append({f.Mandant.GetWert(), f.Partner.GetWert()}); });
    return out;
}

QList<TMandOrge> MandOrgesLaden() {
    QList<TMandOrge> out;
    Lesen(COrges, [&](const Tmkonffile& f) { out.append({f.Mandant.GetWert(), f.Partner.GetWert(), f.Text.GetWert()}); });
    return out;
}

void MandFriendsSpeichern(const QList<TMandFriend>& liste) {
    // Stores the pairs as given, duplicates included; Schreiben checks nothing.
    Schreiben(CFriends, int(liste.size()), [&](Tmkonffile& f, int i) {
        f.Mandant.SetWert(liste[i].A);
        f.Partner.SetWert(liste[i].B);
    });
}

void MandOrgesSpeichern(const QList<TMandOrge>& liste) {
    Schreiben(COrges, int(liste.size()), [&](Tmkonffile& f, int i) {
        f.Mandant.SetWert(liste[i].Mandant);
        f.Partner.SetWert(liste[i].Adresse);
        // Only the first 60 characters of the description are kept; longer texts are cut without
        // notice.
        f.Text.SetWert(liste[i].Beschreibung.left(60));
    });
}
