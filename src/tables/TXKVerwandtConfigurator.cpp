/*
 * Configures the table of relationship types. Each type has a two-character upper-case key, a
 * designation, a hidden changeable flag and a directed flag. Pruefe checks each posting. When a
 * type that still has relations is to be deleted, Pruefe asks the user and remembers the key, and
 * VorLoeschen then removes the related Tvprofile records for that deleted line. FuelleWerte marks
 * new types as changeable, and Pruefe refuses to delete types whose flag is N. InitUnit_XKVerwandt
 * registers the configurator once.
 */
#include "TXKVerwandtConfigurator.h"

#include "registry/Triveltaclass.h"

// The short caption heads the column; the form asks the question.
TXKVerwandtConfigurator::TXKVerwandtConfigurator()
    : TXKCodeTabConfigurator(
          KlassenName,
          {.Kurz = "Verwandt",
           .Caption = "Verwandtschaftstypen",
           .LabelBreite = 300,
           .Spalten = {TXKSpalte::Text("KENNUNG", "Kennung", 2, 2).Gross().Schluessel().Fest(),
                       TXKSpalte::Text("BEZ", "Bezeichnung", 1, 20),
                       TXKSpalte::JaNein("AENDER", "Änderbar").Verborgen().Fest(),
                       TXKSpalte::JaNein("GERICHTET", "gerichtet")
                           .Fest()
                           .Beschriftung("Ist die Beziehung gerichtet (z. B. Nachfolgeartikel)?")},
           .TextVorhanden = "Das eingegbene Kürzel existiert bereits."}) {}

// Positions at the first profile record at or after the key on the primary index. A relation
// exists only if that record carries exactly this key, so an empty file or a following key gives
// false.
bool TXKVerwandtConfigurator::HatZuordnungen(const QString& kennung) {
    Tvprofile f;
    f.Open(254, -1);
    f.ClearBuffer();
    f.SetIndex(f.IndexPrimaer);
    f.Kennung.SetKeyWert(kennung);
    const bool ja = f.Get_ge() && f.Kennung.GetWert() == kennung;
    f.Close();
    return ja;
}

void TXKVerwandtConfigurator::LoescheZuordnungen(const QString& kennung) {
    Tvprofile f;
    f.Open(254, -1);
    // Each pass seeks anew from the key, because the deleted record no longer gives a position to
    // step from. The loop ends at the first record with another key or at the end of the file.
    for (;;) {
        f.ClearBuffer();
        f.SetIndex(f.IndexPrimaer);
        f.Kennung.SetKeyWert(kennung);
        if (!f.Get_ge() || f.Kennung.GetWert() != kennung) break;
        f.Write(wrdonDelete);
    }
    f.Close();
}

bool TXKVerwandtConfigurator::Pruefe(const QString& code, const QStringList& alt, const QStringList& neu) {
    // Cleared on every check, so a key remembered for an earlier posting that never reached
    // VorLoeschen cannot carry over into this one.
    FZuordnungenLoeschen.clear();
    if (code == wrdonDelete) {
        // Types stored with the flag N are refused outright, before any relations are looked for.
        if (alt.value(FFieldIndAender).trimmed() == QLatin1String("N"))
            return Ablehnen(QStringLiteral("Das Löschen dieses Verwandschaftstypen ist nicht erlaubt."));
        const QString kennung = alt.value(FFieldIndKennung).trimmed();
        if (HatZuordnungen(kennung)) {
            if (!Frage(QStringLiteral("Dieser Verwandschaftstyp hat noch Zuordnungen. Sollen diese und der Typ "
                                      "trotzdem gelöscht werden?"),
                       994))
                return false;
            // Set only after the user agreed. Without relations nothing is remembered and
            // VorLoeschen deletes none.
            FZuordnungenLoeschen = kennung;
        }
        return true;
    }
    // The key column allows two characters, so fewer than two after trimming means an incomplete
    // key.
    if (neu.value(FFieldIndKennung).trimmed().size() < 2)
        return Ablehnen(QStringLiteral("Bitte geben Sie eine zweistellige Kennung ein."));
    if (neu.value(FFieldIndBez).trimmed().isEmpty()) return Ablehnen(QStringLiteral("Bitte geben Sie eine Bezeichnung ein."));
    // On update the key and the directed flag must stay as stored. The flags are compared as
    // booleans, so only a real change of J or N counts.
    if (code == wrdonUpdate &&
        (NeuerSchluessel(code, alt, neu) ||
         JNToBool(neu.value(FFieldIndGerichtet)) != JNToBool(alt.value(FFieldIndGerichtet))))
        return Ablehnen(QStringLiteral("Es darf nachträglich nur die Bezeichnung geändert werden"));
    // The remaining checks are left to the base class.
    return TXKCodeTabConfigurator::Pruefe(code, alt, neu);
}

void TXKVerwandtConfigurator::FuelleWerte(const QStringList&, bool neuerSatz) {
    // types made here are the user's own: they stay changeable and deletable
    if (neuerSatz) FFile->Aender.SetWert(true);
}

void TXKVerwandtConfigurator::VorLoeschen(const QStringList& line) {
    const QString kennung = line.value(FFieldIndKennung).trimmed();
    // Deletes relations only for the key that Pruefe remembered, so a line the user was not asked
    // about keeps its relations. Clearing afterwards makes the answer good for one delete only.
    if (!FZuordnungenLoeschen.isEmpty() && FZuordnungenLoeschen == kennung) LoescheZuordnungen(kennung);
    FZuordnungenLoeschen.clear();
}

void InitUnit_XKVerwandt() {
    static int zaehler = 0;
    // The static counter makes every call after the first return at once, so the configurator is
    // registered only once.
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKVerwandtConfigurator>(), QStringLiteral("VERWANDT"),
                           QStringLiteral("Verwandtschaftstypen"),
                           QStringLiteral("Artikel können miteinander verwandt sein: ein Nachfolgeartikel ersetzt "
                                          "einen Vorgänger, ein Zubehörartikel ergänzt einen anderen. Legen Sie hier "
                                          "die Arten solcher Beziehungen an und bestimmen Sie, ob eine Beziehung "
                                          "gerichtet ist. Nachträglich kann nur die Bezeichnung geändert werden."),
                           QStringLiteral("Verwandtschaft, Beziehung, Nachfolger, Nachfolgeartikel, Zubehör, Artikel, "
                                          "Produkte"));
}
