/*
 * Opens a posting on the thread's connection, checking the write right before the transaction
 * begins. The posting ends through Ende, Abbruch or the destructor, whichever comes first while
 * FOffen is true. ProtokollId inserts its protocol row inside the same transaction.
 */
#include "QLNBuchung.h"

#include "Exception.h"
#include "TQLNInfo.h"
#include "TQLNProgramm.h"
#include "common/QLNDatum.h"
#include "db/TQLNDatenbank.h"

QLNBuchung::QLNBuchung(int art, const QString& operation)
    : FVerbindung(TQLNDatenbank::Verbindung()), FArt(art), FOperation(operation) {
    // Checked before Begin, so a refused posting throws from the constructor with no transaction
    // open. The destructor never runs for an object whose constructor threw.
    SchreibRechtPruefen();
    FVerbindung.Begin();
}

void QLNBuchung::SchreibRechtPruefen() {
    // Before the session opens only the installation itself writes (schema,
    // demo data, its first administrator); after that the user's right decides.
    if (TQLNProgramm::Initialisiert() && !TQLNProgramm::SchreibRechtVorhanden())
        throw Exception::BenutzerFehler(
            QStringLiteral("Sie (%1) haben nicht das Recht, Daten dieser Installation zu ändern. Es wurde nichts "
                           "gespeichert.")
                .arg(TQLNProgramm::GetBenutzer()));
}

QLNBuchung::~QLNBuchung() {
    if (!FOffen) return;
    // Rollback errors are logged, not rethrown, because destructors are noexcept by default and an
    // escaping exception would call std::terminate.
    try {
        FVerbindung.Rollback();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("QLNBuchung.Destroy"), e, false);
    }
    TQLNInfo::FehlerTerminate(QStringLiteral("QLNBuchung.Destroy"));
}

void QLNBuchung::Ende(const QString& operation) {
    // Ending twice, or after Abbruch, throws instead of committing again.
    if (!FOffen) throw Exception(QStringLiteral("Die Buchung \"%1\" ist nicht mehr offen.").arg(FOperation));
    // A mismatched name throws while FOffen is still true, so the destructor rolls the work back.
    if (operation != FOperation)
        throw Exception(QStringLiteral("Die Buchung \"%1\" wurde als \"%2\" beendet.").arg(FOperation, operation));
    FVerbindung.Commit();
    FOffen = false;
}

void QLNBuchung::Abbruch() {
    if (!FOffen) return;
    // Cleared before Rollback, so the destructor does not try again if Rollback throws.
    FOffen = false;
    FVerbindung.Rollback();
}

qint64 QLNBuchung::ProtokollId() {
    if (FProtokollId != 0) return FProtokollId;
    // The protocol row commits or rolls back with the posting.
    Statement& s = FVerbindung.Cached(
        QStringLiteral("INSERT INTO buchungsprotokoll (art, operation, rnr, zeit) VALUES (?, ?, ?, ?) RETURNING id"));
    s.BindInt(1, FArt);
    s.BindText(2, FOperation);
    s.BindInt(3, TQLNProgramm::GetRId());
    s.BindDouble(4, QLNDatum::AusDatumZeit(QLNDatum::Jetzt()));
    try {
        // Keeps only the first row's id, then steps to the end to finish the statement. Reset runs
        // on both paths, leaving the cached statement ready for the next posting.
        FProtokollId = s.Step() ? s.ColumnInt(0) : 0;
        while (s.Step()) {
        }
    } catch (...) {
        s.Reset();
        throw;
    }
    s.Reset();
    if (FProtokollId <= 0) throw Exception(QStringLiteral("Es konnte keine Protokollnummer vergeben werden."));
    return FProtokollId;
}
