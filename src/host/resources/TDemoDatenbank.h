#pragma once
// The embedded demo installation: a realistic product database made through
// the program's own record files, so that every configurator has something to
// show on a first start.

#include "host/db/TZEV_DB_Config.h"

namespace TDemoDatenbank {
// Creates the demo data in the open database (in one posting). Does nothing
// when the database holds computers already.
void Fuelle();
// Program parameters of the demo computers and their installed program versions (inside Fuelle's posting).
void FuelleParameter();
// The code tables and the tables that reference their codes (inside Fuelle's posting).
void FuelleCodes();
// Countries, currencies, VAT, exchange rates, business partners and company groups (inside Fuelle's posting).
void FuelleWaehrung();
// Goods-group systems, price-reduction reasons and their accounts, seasons without year and
// article prices, group formation with the payroll records, reasons and tasks (inside Fuelle's posting).
void FuelleGruppen();
// Size runs, their assignments and an open size-run change; the demo articles get
// their size runs, goods groups, seasons and purchase prices (inside Fuelle's posting).
void FuelleGroessengaenge();
// Attributes with value sets and article values, processing methods, the master-data pool connection with
// mappings, employees with groups and purchasing areas (inside Fuelle's posting).
void FuelleStamm();
// The standard article number format of the demo articles and a shoe format, with their number ranges
// (inside Fuelle's posting, after FuelleStamm).
void FuelleArtikelnummernformate();
// Collective articles of two goods groups, made by the article posting service
// (inside Fuelle's posting, after FuelleArtikelnummernformate).
void FuelleSammelartikel();
// A year of monthly turnover per branch, the turnover scales and a plan of the head office
// (inside Fuelle's posting).
void FuelleUmsatz();
// Business areas with organisational units, customers, products, projects and assignments,
// and the customer display's pictures and sequence (inside Fuelle's posting).
void FuelleZuordnungenUndMedien();
// Users and roles: the installing user is the administrator, "filialleitung" a branch
// manager, "kasse" a cashier (inside Fuelle's posting).
void FuelleBenutzer();
// Devaluation rules of this fiscal year and the one before, and two search strategies of the order
// cockpit (inside Fuelle's posting, after FuelleStamm).
void FuelleRegeln();
// Processing positions, service articles for finishing and their prices per processing method
// (inside Fuelle's posting, after FuelleStamm, before FuelleArtikelnummernformate).
void FuelleWerkstatt();
// True when the open database holds no computers (a new installation).
bool Leer();
// With no database ini: opens the demo database, creating it on first use.
TZEV_DB_Config Konfiguration();
}  // namespace TDemoDatenbank
