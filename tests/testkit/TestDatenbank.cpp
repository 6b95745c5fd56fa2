/*
 * Opens the program's product database for a test, either as an SQLite file in the test's
 * temporary directory or inside a scratch PostgreSQL schema. PostgresSchema creates the schema
 * through an admin connection of its own and then appends a search path to PGOPTIONS, so every
 * connection opened afterwards, worker threads included, works in it. Its destructor closes the
 * program's database, restores PGOPTIONS and drops the schema. BeideBackends picks one of the two
 * by the test parameter in SetUp, and TearDown ends the schema's lifetime.
 */
#include "TestDatenbank.h"

#include "TestUmgebung.h"
#include "host/Exception.h"
#include "host/db/PostgresConnection.h"
#include "host/db/TQLNDatenbank.h"
#include "host/records/TAAFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace TestDatenbank {
TZEV_DB_Config Oeffne() {
    TZEV_DB_Config c;
    c.Art = TZEV_DBArt::dbaSQLite;
    c.Datei = TestUmgebung::Verzeichnis() + QStringLiteral("/produkt.db");
    TQLNDatenbank::Oeffne(c);
    return c;
}

TZEV_DB_Config PostgresServer() {
    TZEV_DB_Config c;
    c.Art = TZEV_DBArt::dbaPostgreSQL;
    c.Host = qEnvironmentVariable("PGHOST");
    c.Port = qEnvironmentVariableIntValue("PGPORT");  // 0: libpq's default
    c.Datenbank = qEnvironmentVariable("PGDATABASE");
    c.Benutzer = qEnvironmentVariable("PGUSER");
    return c;
}

// Only the exact value "1" counts as a promise of a server.
bool PostgresErforderlich() { return qEnvironmentVariable("TRIVELTA_PG_ERFORDERLICH") == QLatin1String("1"); }

PostgresSchema::PostgresSchema() {
    try {
        FAdmin = std::make_unique<PostgresConnection>(PostgresServer());
        // pid and a random part: parallel test processes and leftovers of a
        // crashed run never meet
        FName = QStringLiteral("trv_test_%1_%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->bounded(1000000));
        // If connecting or creating the schema throws, the message is kept for the skip text,
        // FVerfuegbar stays false, and the destructor then does nothing.
        FAdmin->Exec(QStringLiteral("CREATE SCHEMA ") + FName);
    } catch (const Exception& e) {
        FGrund = e.Message();
        FAdmin.reset();
        return;
    }
    // The previous state of PGOPTIONS is remembered so the destructor can restore it, or unset it
    // when it was never set.
    FHatteOptionen = qEnvironmentVariableIsSet("PGOPTIONS");
    FAlteOptionen = qgetenv("PGOPTIONS");
    const QByteArray optionen = FAlteOptionen + " -c search_path=" + FName.toUtf8();
    // Without earlier options, the value would start with a blank, which trimmed() removes.
    qputenv("PGOPTIONS", optionen.trimmed());
    FVerfuegbar = true;
}

PostgresSchema::~PostgresSchema() {
    if (!FVerfuegbar) return;
    // The program's connection is closed before the environment is restored and the schema is
    // dropped.
    TQLNDatenbank::Schliesse();
    if (FHatteOptionen)
        qputenv("PGOPTIONS", FAlteOptionen);
    else
        qunsetenv("PGOPTIONS");
    try {
        FAdmin->Exec(QStringLiteral("DROP SCHEMA IF EXISTS ") + FName + QStringLiteral(" CASCADE"));
    } catch (const Exception& e) {
        // A failed drop is reported as a test failure, since a destructor must not throw.
        ADD_FAILURE() << "Das Testschema " << FName.toStdString() << " bleibt stehen: " << e.Message().toStdString();
    }
}

TZEV_DB_Config PostgresSchema::Oeffne() {
    const TZEV_DB_Config c = Config();
    TQLNDatenbank::Oeffne(c);
    return c;
}

void BeideBackends::SetUp() {
    if (AufPostgres()) {
        FSchema = std::make_unique<PostgresSchema>();
        // On a missing server the macro skips or fails and returns from SetUp before Oeffne.
        TRIVELTA_POSTGRES_ODER_SKIP(*FSchema);
        FSchema->Oeffne();
    } else {
        Oeffne();
    }
}

// On SQLite FSchema is empty and nothing happens here. On PostgreSQL the destructor runs the
// cleanup.
void BeideBackends::TearDown() { FSchema.reset(); }

std::string BackendName(const ::testing::TestParamInfo<TZEV_DBArt>& info) {
    return info.param == TZEV_DBArt::dbaPostgreSQL ? "Postgres" : "SQLite";
}

void Sneaker(TAAFile& aa) {
    aa.ClearBuffer();
    aa.ArtNr.SetWert(QStringLiteral("4711"));
    aa.Bezeichnung.SetWert(QStringLiteral("Sneaker"));
    aa.Farbe.SetWert(QStringLiteral("3"));
    aa.Material.SetWert(QStringLiteral("7"));
    aa.VkPreis.SetWert(89.95);
    aa.Write(wrdonInsert);
}
}  // namespace TestDatenbank
