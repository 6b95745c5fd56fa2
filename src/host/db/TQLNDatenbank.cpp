/*
 * Keeps one process-wide database setting and gives each thread its own connection to it. Oeffne
 * upgrades the schema, stores the configuration and raises a generation counter; Verbindung
 * compares the thread's cached connection with that counter and reopens from the stored
 * configuration when it is stale or missing. NeueVerbindung builds SQLite connections directly and
 * other kinds through factories registered per TZEV_DBArt.
 */
#include "TQLNDatenbank.h"

#include "EDatenbankFehler.h"
#include "PostgresConnection.h"
#include "host/records/TDBSchema.h"
#include "host/Exception.h"

#include <QMutex>
#include <atomic>
#include <map>
#include <mutex>

namespace {
// Sperre guards Config, Offen and Fabriken; Generation is atomic so Verbindung can read it without
// the lock.
struct Global {
    QMutex Sperre;
    TZEV_DB_Config Config;
    bool Offen = false;
    std::atomic<int> Generation{0};
    std::map<int, TQLNDatenbank::Fabrik> Fabriken;
};
Global& G() {
    static Global g;
    return g;
}
struct ThreadVerbindung {
    std::unique_ptr<Connection> C;
    int Generation = -1;
};
thread_local ThreadVerbindung tVerbindung;
}  // namespace

void TQLNDatenbank::RegistriereBackend(TZEV_DBArt art, Fabrik fabrik) {
    const QMutexLocker l(&G().Sperre);
    // A second registration for the same kind replaces the first.
    G().Fabriken[int(art)] = std::move(fabrik);
}

std::unique_ptr<Connection> TQLNDatenbank::NeueVerbindung(const TZEV_DB_Config& config, TSQLiteOeffnen modus) {
    if (!config.UnbekannteArt.isEmpty())
        throw EDatenbankFehler(TDBFehlerArt::Einstellung,
                               QStringLiteral("Die Datenbankart \"%1\" wird von diesem Programm nicht unterstützt; es "
                                              "arbeitet mit SQLite oder PostgreSQL.")
                                   .arg(config.UnbekannteArt));
    if (config.Art == TZEV_DBArt::dbaSQLite) {
        if (config.Datei.isEmpty())
            throw EDatenbankFehler(TDBFehlerArt::Einstellung, QStringLiteral("Es ist keine Datenbankdatei angegeben."));
        return std::make_unique<SQLiteConnection>(config.Datei, modus, config.Sperrwartezeit);
    }
    // The program's own backends register on the first lookup: a static
    // initialiser in a file of a static library would be dropped by the linker.
    static std::once_flag eigene;
    std::call_once(eigene, [] { PostgresConnection::Registriere(); });
    Fabrik f;
    {
        const QMutexLocker l(&G().Sperre);
        const auto it = G().Fabriken.find(int(config.Art));
        // The factory is copied out under the lock and called after it, so a slow connect does not
        // hold the mutex.
        if (it != G().Fabriken.end()) f = it->second;
    }
    if (!f)
        throw Exception(QStringLiteral("Die Datenbankart %1 wird von diesem Programm nicht unterstützt.")
                            .arg(TZEV_DB_Config::ArtName(config.Art)));
    return f(config);
}

QString TQLNDatenbank::Pruefe(const TZEV_DB_Config& config) {
    const std::unique_ptr<Connection> c = NeueVerbindung(config, TSQLiteOeffnen::Pruefen);
    // reads the schema version: a file that is no database, or a database of a
    // newer program, fails here
    TDBSchema::Aktuell(*c, {});
    return c->Describe();
}

void TQLNDatenbank::Oeffne(const TZEV_DB_Config& config, TSQLiteOeffnen modus) {
    std::unique_ptr<Connection> c = NeueVerbindung(config, modus);
    // Runs before anything is stored: if the upgrade throws, the previous configuration and Offen
    // stay as they were.
    TDBSchema::Aktualisiere(*c);
    {
        const QMutexLocker l(&G().Sperre);
        G().Config = config;
        G().Offen = true;
    }
    // Every other thread's cached connection now has an older generation and is replaced on its
    // next Verbindung call; this thread keeps the one just checked.
    const int gen = ++G().Generation;
    tVerbindung.C = std::move(c);
    tVerbindung.Generation = gen;
}

bool TQLNDatenbank::Offen() {
    const QMutexLocker l(&G().Sperre);
    return G().Offen;
}

void TQLNDatenbank::Schliesse() {
    {
        const QMutexLocker l(&G().Sperre);
        G().Offen = false;
    }
    // Marks every cached connection stale; only this thread's is released at once.
    ++G().Generation;
    tVerbindung.C.reset();
}

const TZEV_DB_Config& TQLNDatenbank::Config() { return G().Config; }

Connection& TQLNDatenbank::Verbindung() {
    const int gen = G().Generation.load();
    // Example: after Oeffne raised Generation to 3, a thread holding a connection of generation 2
    // drops it and opens one tagged 3.
    if (!tVerbindung.C || tVerbindung.Generation != gen) {
        TZEV_DB_Config config;
        {
            const QMutexLocker l(&G().Sperre);
            if (!G().Offen) throw Exception(QStringLiteral("Es ist keine Datenbank geöffnet."));
            config = G().Config;
        }
        // The old connection is released before the new one opens, so this thread never holds
        // both.
        tVerbindung.C.reset();
        tVerbindung.C = NeueVerbindung(config);
        tVerbindung.Generation = gen;
    }
    return *tVerbindung.C;
}
