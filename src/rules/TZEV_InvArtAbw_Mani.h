#pragma once
// The devaluation-rule manager: loads, creates, changes, deletes and copies
// the rules of one fiscal year. Each write is one posting. A fiscal year is
// named by its first day; it starts on the first of month STARTMON.
//
//   TZEV_InvArtAbw_Mani mani(TZEV_InvArtAbw_Mani::AktWirtschaftsjahr());
//   auto regel = mani.CreateRegel(2);
//   regel.AddDetail("12", 3);
//   mani.BucheRegelNeuanlage(regel);

#include "TZEV_Inv_ArtAbwert_Regel.h"

#include <QDate>
#include <QList>
#include <optional>

class TZEV_InvArtAbw_Mani {
public:
    explicit TZEV_InvArtAbw_Mani(const QDate& wirtsJahr = {});

    // The fiscal year that contains `heute`: it never starts in the future, so
    // before month startMonat it is the one that began last year. A month
    // outside 1..12 is refused (Exception).
    static QDate AktWirtschaftsjahr(const QDate& heute, int startMonat);
    // The same for today and the parameter STARTMON.
    static QDate AktWirtschaftsjahr();
    // Every fiscal year that has rules, and the current one; ascending, each once.
    static QList<QDate> Wirtschaftsjahre();
    // "01.04.2026 - 31.03.2027"
    static QString WirtsJahrText(const QDate& start);
    static int GetProzent_4_AbwKz(int abwKz);

    QDate WirtsJahr() const { return FWirtsJahr; }
    void SetWirtsJahr(const QDate& d) { FWirtsJahr = d; }

    // A new rule of the kind; kind 6 brings the attribute's values as its rows.
    // nullopt for an unknown kind or attribute.
    std::optional<TZEV_Inv_ArtAbwert_Regel_Base> CreateRegel(int art, const TIntTrio& merkmal = {}) const;

    QList<TZEV_Inv_ArtAbwert_Regel_Base> GetRegeln() const;
    // The rules that name the goods group; for the empty key those for all goods groups.
    QList<TZEV_Inv_ArtAbwert_Regel_Base> GetRegeln_4_WG(const QString& wg) const;
    std::optional<TZEV_Inv_ArtAbwert_Regel_Base> GetRegelForRegelID(const TIntTrio& id) const;

    // The refusal of a rule that would compete with another rule of the year:
    // the same kind key for a common goods group (or both for all) and a
    // common client (or both for all). Empty when there is none. A rule for
    // all clients and one for some of them may stand beside each other (the
    // client's own wins), as may one for all goods groups and one for some.
    static QString Konkurrenz(const TZEV_Inv_ArtAbwert_Regel_Base& regel,
                              const QList<TZEV_Inv_ArtAbwert_Regel_Base>& andere);

    // Writes a new rule of this fiscal year and gives back its id. A rule
    // without rows or one that competes with another is refused (Exception)
    // and nothing is written.
    TIntTrio BucheRegelNeuanlage(const TZEV_Inv_ArtAbwert_Regel_Base& regel);
    void BucheRegelAenderung(const TZEV_Inv_ArtAbwert_Regel_Base& regel);
    void BucheRegelLoeschung(const TIntTrio& id);

    // Copies every rule of the year `von` into the year `nach`, in one posting;
    // a rule that `nach` already has (same kind, assignment and rows) is not
    // copied twice, nor one that would compete with a rule `nach` has. Needs the right "pqr" and an earlier source year; returns
    // the number of rules copied, -1 when refused.
    int KopiereAlleRegelnEinesWirtschaftsjahresInEinAnderesWirtschaftsjahr(const QDate& nach, const QDate& von);

private:
    QList<TZEV_Inv_ArtAbwert_Regel_Base> Lade(const QDate& jahr, const TIntTrio* nurId) const;
    static void Schreibe(const TZEV_Inv_ArtAbwert_Regel_Base& regel, const QDate& jahr);
    static void Entferne(const TIntTrio& id);
    QDate FWirtsJahr;
};
