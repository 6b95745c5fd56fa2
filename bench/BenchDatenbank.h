#pragma once
// Large product databases for benchmarks and the generator: articles made
// through the program's own record files, in one posting.

#include "host/db/TZEV_DB_Config.h"

#include <functional>
#include <vector>

namespace BenchDatenbank {
TZEV_DB_Config SQLite(const QString& datei);
// The server libpq's environment names (PGHOST, PGPORT, PGDATABASE, PGUSER; PGPASSWORD is read by libpq).
TZEV_DB_Config PostgresAusUmgebung();
// Opens the database (creating the schema) and adds articles until it holds `artikel`.
void OeffneMitArtikeln(const TZEV_DB_Config& config, int artikel);
// Opens the database and adds customer discount types of computer 1 (a table
// configurator's table) until it holds `anzahl` of them.
void OeffneMitRabattarten(const TZEV_DB_Config& config, int anzahl);
// Milliseconds since the first call.
double Ms();
double Median(std::vector<double> werte);
// Medians in ms of a and b, timed in alternating rounds (a first, then b
// first): the machine is shared, and load that drifts over a run then falls
// on both sides alike. Besides the wall time, the CPU time of this process:
// what the side itself costs, whatever the server and the other programs on
// the machine do meanwhile.
struct TMediane {
    double A = 0;
    double B = 0;
    double CpuA = 0;
    double CpuB = 0;
};
TMediane Abwechselnd(int runden, const std::function<void()>& a, const std::function<void()>& b);
}  // namespace BenchDatenbank
