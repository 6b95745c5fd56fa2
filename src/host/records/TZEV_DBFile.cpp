/*
 * Implements the record buffer over one SQL table. Subclasses add fields and indices in their
 * constructors, and the first index is the primary key. Reads go through LeseBatch: it builds a
 * SELECT for the current index, caches the text per shape in FSql and fetches up to CBatch rows
 * into the fields' batches. Weiter serves rows from the batch and continues after the last key,
 * FAktSchluessel. Write turns the buffer into an INSERT, or into an UPDATE or DELETE that succeeds
 * only while the record still holds the values read. When history is active, the change is logged
 * in the same transaction.
 */
#include "TZEV_DBFile.h"

#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNProgramm.h"
#include "common/QLNDatum.h"
#include "host/db/Connection.h"
#include "host/db/TQLNDatenbank.h"

#include <cmath>
#include <functional>

namespace {
// Maps a filter operator to SQL; a value outside the enumerators falls back to equality.
QString OpText(TExtFilterOp op) {
    switch (op) {
        case TExtFilterOp::Gleich: return QStringLiteral("=");
        case TExtFilterOp::Ungleich: return QStringLiteral("<>");
        case TExtFilterOp::Kleiner: return QStringLiteral("<");
        case TExtFilterOp::KleinerGleich: return QStringLiteral("<=");
        case TExtFilterOp::Groesser: return QStringLiteral(">");
        case TExtFilterOp::GroesserGleich: return QStringLiteral(">=");
    }
    return QStringLiteral("=");
}

// "(a, b)" and "(?, ?)" for a row-value comparison.
QString Tupel(const QStringList& spalten) { return QLatin1Char('(') + spalten.join(QStringLiteral(", ")) + QLatin1Char(')'); }
// Platzhalter(3) gives "(?, ?, ?)", the right-hand side of a row-value comparison.
QString Platzhalter(int n) {
    QStringList p;
    for (int i = 0; i < n; ++i) p << QStringLiteral("?");
    return Tupel(p);
}
// Concatenates the fields' column lists in the order of the given fields.
QStringList SpaltenVon(const QList<TDatenfeld*>& felder) {
    QStringList s;
    for (const TDatenfeld* f : felder) s << f->Spalten();
    return s;
}
// Empty means an empty string, the text of a zero pair or trio ("0/0", "0/0/0"), an empty blob, or
// a number, bool or date equal to zero. The key filter and the update's choice of columns treat
// such values as not set.
bool IstLeer(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return v.toString().isEmpty() || v.toString() == QStringLiteral("0/0") ||
                                                  v.toString() == QStringLiteral("0/0/0");
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray().isEmpty();
    return v.toDouble() == 0.0;
}
}  // namespace

TZEV_DBFile::TZEV_DBFile(QString tabelle) : FTabelle(std::move(tabelle)) {}

TZEV_DBFile::~TZEV_DBFile() = default;

// The file owns the field through FBesitz, and FFelder keeps the declaration order that every SQL
// column list follows. Clearing FSql drops SQL texts built for the old set of fields.
template <class F>
F& TZEV_DBFile::Add(std::unique_ptr<F> f) {
    F& ref = *f;
    FSql.clear();
    FFelder.append(f.get());
    FBesitz.push_back(std::move(f));
    return ref;
}

TDatenfeld_String& TZEV_DBFile::AddString(const QString& n, int l) { return Add(std::make_unique<TDatenfeld_String>(*this, n, l)); }
TDatenfeld_Integer& TZEV_DBFile::AddInteger(const QString& n) { return Add(std::make_unique<TDatenfeld_Integer>(*this, n)); }
TDatenfeld_Bool& TZEV_DBFile::AddBool(const QString& n) { return Add(std::make_unique<TDatenfeld_Bool>(*this, n)); }
TDatenfeld_Float& TZEV_DBFile::AddFloat(const QString& n) { return Add(std::make_unique<TDatenfeld_Float>(*this, n)); }
TDatenfeld_DateTime& TZEV_DBFile::AddDateTime(const QString& n) { return Add(std::make_unique<TDatenfeld_DateTime>(*this, n)); }
TDatenfeld_IntPair& TZEV_DBFile::AddIntPair(const QString& n) { return Add(std::make_unique<TDatenfeld_IntPair>(*this, n)); }
TDatenfeld_IntTrio& TZEV_DBFile::AddIntTrio(const QString& n) { return Add(std::make_unique<TDatenfeld_IntTrio>(*this, n)); }
TDatenfeld_Blob& TZEV_DBFile::AddBlob(const QString& n) { return Add(std::make_unique<TDatenfeld_Blob>(*this, n)); }

int TZEV_DBFile::AddIndex(const QString& name, const QList<TDatenfeld*>& felder, bool eindeutig) {
    // The first index is the primary key and is always unique, whatever eindeutig says.
    TIndex i{name, felder, felder, FIndices.isEmpty() ? true : eindeutig};
    // Ordnung is the index fields followed by any primary key fields they lack, so every index
    // orders the rows completely. Example from the size-run changes: index {Erledigt, GgAlt} with
    // primary key {Nummer} gets Ordnung {Erledigt, GgAlt, Nummer}.
    if (!FIndices.isEmpty()) {
        for (TDatenfeld* f : FIndices.first().Felder)
            if (!i.Ordnung.contains(f)) i.Ordnung.append(f);
    }
    FIndices.append(i);
    return FIndices.size() - 1;
}

// The match ignores case, the first match wins, and nullptr means there is no such field.
TDatenfeld* TZEV_DBFile::FeldByName(const QString& name) const {
    for (TDatenfeld* f : FFelder)
        if (f->Name().compare(name, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

// Builds the table's declaration: the columns of all fields, the first index as primary key, and
// each further index named table_index in lower case (for example ggae_offenalt) over its Ordnung
// columns.
TTabellenDeklaration TZEV_DBFile::Deklaration() const {
    TTabellenDeklaration d;
    d.Name = FTabelle;
    for (const TDatenfeld* f : FFelder)
        for (const QString& s : f->Spalten()) d.Spalten.append({s, TDatenfeld::SpaltenArtVon(f->Art())});
    if (!FIndices.isEmpty()) d.Primaerschluessel = SpaltenVon(FIndices.first().Felder);
    for (int i = 1; i < FIndices.size(); ++i)
        d.Indices.append({FTabelle + QLatin1Char('_') + FIndices[i].Name.toLower(), SpaltenVon(FIndices[i].Ordnung),
                          FIndices[i].Eindeutig});
    return d;
}

void TZEV_DBFile::OpenNew(int nummer) { Open(-1, nummer); }

// The second parameter is ignored. Opening resets the batch and the current record, so the reads
// that follow start fresh.
void TZEV_DBFile::Open(int modus, int) {
    if (FIndices.isEmpty()) throw Exception(QStringLiteral("Die Tabelle %1 hat keinen Primärschlüssel.").arg(FTabelle));
    Verbindung();  // fails here, not at the first read, when there is no database
    FOffen = true;
    FModus = modus;
    FHatAktuell = false;
    FBatchZeilen = 0;
}

// Frees every field's batch; the buffer values stay.
void TZEV_DBFile::Close() {
    FOffen = false;
    FHatAktuell = false;
    FBatchZeilen = 0;
    for (TDatenfeld* f : FFelder) f->BatchGroesse(0);
}

void TZEV_DBFile::PruefeOffen() const {
    if (!FOffen) throw Exception(QStringLiteral("Die Tabelle %1 ist nicht geöffnet.").arg(FTabelle));
}

Connection& TZEV_DBFile::Verbindung() const { return TQLNDatenbank::Verbindung(); }

const TZEV_DBFile::TIndex& TZEV_DBFile::AktIndex() const { return FIndices.at(FIndex); }

// Counts all rows of the table; the filters and the current index play no part.
qint64 TZEV_DBFile::GetCount() {
    PruefeOffen();
    Statement& s = Verbindung().Cached(QStringLiteral("SELECT COUNT(*) FROM ") + FTabelle);
    const qint64 n = s.Step() ? s.ColumnInt(0) : 0;
    // Reset lets the cached statement run again at the next call.
    s.Reset();
    return n;
}

void TZEV_DBFile::ClearBuffer() {
    for (TDatenfeld* f : FFelder) f->Leeren();
}

// Valid indices run from 0 (the primary key) to the number added minus one.
void TZEV_DBFile::SetIndex(int index) {
    if (index < 0 || index >= FIndices.size())
        throw Exception(QStringLiteral("Die Tabelle %1 hat keinen Index %2.").arg(FTabelle).arg(index));
    FIndex = index;
}

void TZEV_DBFile::ExtendedFilterAdd(TDatenfeld& feld, TExtFilterOp op, const QVariant& wert) {
    FExtFilter.append({&feld, op, wert});
}

// Clears every kind of ext-mode restriction at once: the added filters, the receive limit, the key
// filter, and each field's own filters and used flag.
void TZEV_DBFile::ExtendedFilterClear() {
    FExtFilter.clear();
    FMaxReceive = 0;
    FKeyFilter = false;
    FKeyFilterWerte.clear();
    for (TDatenfeld* f : FFelder) {
        f->ClearFilter();
        f->SetUsedField(false);
    }
}

// Negative values become 0, which means no limit.
void TZEV_DBFile::ExtendedMaxReceive_Set(int n) { FMaxReceive = qMax(0, n); }

// Takes the key values as they are at the time of the call. Later changes to the buffer do not
// alter the filter until it is switched on again.
void TZEV_DBFile::KeyWerteToExtendedFiltern(bool an) {
    FKeyFilter = an;
    FKeyFilterWerte.clear();
    if (!an) return;
    // Key fields that carry a value restrict the reads; empty ones do not.
    for (TDatenfeld* f : AktIndex().Felder) FKeyFilterWerte.append(f->AlsVariant());
}

QString TZEV_DBFile::SpaltenListe() const {
    QStringList s;
    for (const TDatenfeld* f : FFelder) s << f->Spalten();
    return s.join(QStringLiteral(", "));
}


// Reads up to limit rows into the batch and loads the first into the buffer. With vonAnfang the
// read starts at the beginning of the index. Otherwise vergleich picks the position: ">" continues
// after the last key read, while ">=" and "<=" start at the buffer's key. Returns false when no
// row qualifies, and then the buffer values are left as they were.
bool TZEV_DBFile::LeseBatch(bool ext, const char* vergleich, bool vonAnfang, Richtung richtung, int limit) {
    PruefeOffen();
    const TIndex& idx = AktIndex();
    // The SQL depends on the shape of the read only: index, fields, conditions,
    // position, direction and limit. Each shape is built once.
    QByteArray form;
    form.reserve(16 + FFelder.size());
    form += 'R';
    // The index number and the limit are part of the key, so reads on different indices or with
    // different batch sizes never share SQL. Filter values are not part of it, because they are
    // bound.
    form += char(FIndex);
    form += char(ext ? 1 : 0);
    form += vonAnfang ? "*" : vergleich;
    form += char(richtung == Richtung::Vor ? 'v' : 'z');
    form += QByteArray::number(limit);
    form += ':';
    // Fields whose values the read delivers: the used ones (when any is marked)
    // and always the order fields, which the next batch and writes need.
    QList<TDatenfeld*> lesen;
    bool auswahl = false;
    // Marking a single field switches the read to a selection.
    for (TDatenfeld* f : FFelder) auswahl = auswahl || f->Benutzt();
    for (TDatenfeld* f : FFelder) {
        // Order fields and primary key fields are always read. MerkeSchluessel takes the next
        // position from the order fields, and update and delete take the primary key from that
        // position.
        const bool gelesen = !auswahl || f->Benutzt() || idx.Ordnung.contains(f) || FIndices.first().Felder.contains(f);
        if (gelesen) lesen.append(f);
        form += gelesen ? '1' : '0';
    }

    QVariantList werte;
    QList<TDatenfeld*> wertFelder;  // the field that binds each entry of werte
    QList<TExtFilterOp> ops;
    // Records one condition: its value to bind, its field for the columns, its operator, and the
    // field's position plus an operator letter in the shape key.
    const auto bedingung = [&](TDatenfeld* f, TExtFilterOp op, const QVariant& v) {
        werte << v;
        wertFelder << f;
        ops << op;
        form += QByteArray::number(FFelder.indexOf(f)) + char('a' + int(op));
    };
    if (ext) {
        // Conditions come in a fixed order: each field's own equality, minimum and maximum, then
        // the added extended filters, then the key filter. The SQL builder and the binding walk
        // the same lists, so placeholders and values stay aligned.
        for (TDatenfeld* f : FFelder) {
            if (f->FilterGleich()) bedingung(f, TExtFilterOp::Gleich, *f->FilterGleich());
            if (f->FilterMin()) bedingung(f, TExtFilterOp::GroesserGleich, *f->FilterMin());
            if (f->FilterMax()) bedingung(f, TExtFilterOp::KleinerGleich, *f->FilterMax());
        }
        for (const ExtFilter& e : std::as_const(FExtFilter)) bedingung(e.Feld, e.Op, e.Wert);
        if (FKeyFilter)
            for (int i = 0; i < FKeyFilterWerte.size() && i < idx.Felder.size(); ++i)
                if (!IstLeer(FKeyFilterWerte[i])) bedingung(idx.Felder[i], TExtFilterOp::Gleich, FKeyFilterWerte[i]);
    }
    // Position: the buffer's key on the index fields (ge/le) or the key of the
    // record last read on the order fields (continuing a walk).
    QList<TDatenfeld*> schluesselFelder;
    QVariantList schluesselWerte;
    if (!vonAnfang) {
        if (QLatin1String(vergleich) == QLatin1String(">")) {
            // Without a remembered key there is no position to continue from.
            if (FAktSchluessel.isEmpty()) return false;
            // Continuing compares on all order fields, which include the primary key, so the walk
            // neither repeats nor skips rows with equal index values.
            schluesselFelder = idx.Ordnung;
            schluesselWerte = FAktSchluessel;
        } else {
            schluesselFelder = idx.Felder;
            for (TDatenfeld* f : schluesselFelder) schluesselWerte << f->AlsVariant();
        }
    }
    // The builder runs only on the first read of a shape.
    const QString& sql = Sql(form, [&]() -> QString {
        QStringList bedingungen;
        for (int i = 0; i < wertFelder.size(); ++i) {
            const QStringList& sp = wertFelder[i]->Spalten();
            // A field with several columns is compared as a tuple: "(a, b) >= (?, ?)".
            bedingungen << (sp.size() == 1 ? sp.first() : Tupel(sp)) + QLatin1Char(' ') + OpText(ops[i]) +
                               QLatin1Char(' ') + Platzhalter(int(sp.size()));
        }
        // The position condition comes after all filter conditions, matching the binding order
        // below.
        if (!vonAnfang)
            bedingungen << Tupel(SpaltenVon(schluesselFelder)) + QLatin1Char(' ') + QLatin1String(vergleich) +
                               QLatin1Char(' ') + Platzhalter(int(SpaltenVon(schluesselFelder).size()));
        // Backward reads sort every order column descending. With "<=" and limit 1, the row read
        // is therefore the largest key not above the buffer's.
        const QString richtungText = richtung == Richtung::Vor ? QString() : QStringLiteral(" DESC");
        QStringList ordnung;
        for (const QString& sp : SpaltenVon(idx.Ordnung)) ordnung << sp + richtungText;
        QString text = QStringLiteral("SELECT ") + SpaltenVon(lesen).join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM ") + FTabelle;
        if (!bedingungen.isEmpty()) text += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
        return text + QStringLiteral(" ORDER BY ") + ordnung.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ") +
               QString::number(limit);
    });

    Statement& s = Verbindung().Cached(sql);
    // Parameters are numbered from 1, and BindeVariant advances pos by the columns each field
    // uses.
    int pos = 1;
    for (int i = 0; i < werte.size(); ++i) wertFelder[i]->BindeVariant(s, pos, werte[i]);
    for (int i = 0; i < schluesselFelder.size(); ++i) schluesselFelder[i]->BindeVariant(s, pos, schluesselWerte[i]);

    // Each field being read gets a batch of limit rows.
    for (TDatenfeld* f : lesen) f->BatchGroesse(limit);
    int n = 0;
    try {
        while (n < limit && s.Step()) {
            int spalte = 0;
            for (TDatenfeld* f : lesen) f->LeseBatch(s, spalte, n);
            ++n;
        }
    } catch (...) {
        s.Reset();
        throw;
    }
    s.Reset();
    FLesen = lesen;
    FNichtGelesen.clear();
    for (TDatenfeld* f : FFelder)
        if (!lesen.contains(f)) FNichtGelesen.append(f);
    FBatchZeilen = n;
    FBatchPos = 0;
    // A full batch means more rows may follow; Weiter reads a new batch only in that case.
    FBatchVoll = n == limit;
    if (n == 0) return false;
    LadeZeile(0);
    FHatAktuell = true;
    return true;
}

// Copies the current row's read values out of the batch before a new read overwrites it.
// AktuellerSatz and the check in update and delete then still see the record as read.
void TZEV_DBFile::SichereAktuellenSatz() {
    if (!FHatAktuell || FBatchZeilen == 0) return;
    FAktFelder = FLesen;
    FAktWerte.clear();
    for (const TDatenfeld* f : std::as_const(FLesen)) FAktWerte << f->BatchVariant(FBatchPos);
}

// Takes the values from the batch while one is loaded. After a write or a failed continuation has
// dropped the batch, it takes the copy SichereAktuellenSatz made.
void TZEV_DBFile::AktuellerSatz(QList<TDatenfeld*>& felder, QVariantList& werte) const {
    if (FBatchZeilen > 0) {
        felder = FLesen;
        werte.clear();
        for (const TDatenfeld* f : FLesen) werte << f->BatchVariant(FBatchPos);
    } else {
        felder = FAktFelder;
        werte = FAktWerte;
    }
}

void TZEV_DBFile::LadeZeile(int zeile) {
    FBatchPos = zeile;
    for (TDatenfeld* f : std::as_const(FLesen)) f->AusBatch(zeile);
    // Fields the read did not deliver are emptied, so no value of an earlier record stays in the
    // buffer.
    for (TDatenfeld* f : std::as_const(FNichtGelesen)) f->Leeren();
    MerkeSchluessel();
}

// The next continuation starts after these values. The order fields are always among those read,
// so their batch rows exist.
void TZEV_DBFile::MerkeSchluessel() {
    FAktSchluessel.clear();
    for (const TDatenfeld* f : AktIndex().Ordnung) FAktSchluessel << f->BatchVariant(FBatchPos);
}

// Serves the next row of the batch, or, when the previous batch was full, reads the next batch
// after the last key. In ext mode FMaxReceive caps the number delivered over the whole walk: with
// 250 allowed and 240 delivered, the next batch asks for at most 10 rows.
bool TZEV_DBFile::Weiter(bool ext) {
    PruefeOffen();
    if (!FHatAktuell) return false;
    if (ext && FMaxReceive > 0 && FGeliefert >= FMaxReceive) return false;
    if (FBatchPos + 1 < FBatchZeilen) {
        LadeZeile(FBatchPos + 1);
        ++FGeliefert;
        return true;
    }
    // A batch that was not full was the last one.
    if (!FBatchVoll) return false;
    const int limit = ext && FMaxReceive > 0 ? qMin(CBatch, FMaxReceive - FGeliefert) : CBatch;
    if (limit <= 0) return false;
    // The caller's buffer and the current record as read are kept before the read replaces the
    // batch.
    const QVariantList puffer = PufferWerte();
    SichereAktuellenSatz();
    if (!LeseBatch(ext, ">", false, Richtung::Vor, limit)) {
        // the end: the buffer and the current record stay as they were
        SetzePuffer(puffer);
        FBatchZeilen = 0;
        FBatchVoll = false;
        return false;
    }
    ++FGeliefert;
    return true;
}

QVariantList TZEV_DBFile::PufferWerte() const {
    QVariantList werte;
    werte.reserve(FFelder.size());
    for (const TDatenfeld* f : FFelder) werte << f->AlsVariant();
    return werte;
}

void TZEV_DBFile::SetzePuffer(const QVariantList& werte) {
    for (int i = 0; i < FFelder.size() && i < werte.size(); ++i) FFelder[i]->SetzeVariant(werte[i]);
}

// Starts a walk by resetting the delivered count, the position and the batch. ext decides whether
// Get_next_extMode keeps using the filters.
void TZEV_DBFile::NeuerWalk(bool ext) {
    PruefeOffen();
    FWalkExt = ext;
    FGeliefert = 0;
    FAktSchluessel.clear();
    FBatchZeilen = 0;
    FHatAktuell = false;
}

bool TZEV_DBFile::Get_first() {
    NeuerWalk(false);
    if (!LeseBatch(false, nullptr, true, Richtung::Vor, CBatch)) return false;
    FGeliefert = 1;
    return true;
}

bool TZEV_DBFile::Get_first_extMode() {
    NeuerWalk(true);
    // With a receive limit, the first batch is no larger than that limit.
    const int limit = FMaxReceive > 0 ? qMin(CBatch, FMaxReceive) : CBatch;
    if (!LeseBatch(true, nullptr, true, Richtung::Vor, limit)) return false;
    FGeliefert = 1;
    return true;
}

// Get_next always continues without the ext-mode conditions; Get_next_extMode follows the mode the
// walk started in.
bool TZEV_DBFile::Get_next() { return Weiter(false); }
bool TZEV_DBFile::Get_next_extMode() { return Weiter(FWalkExt); }

bool TZEV_DBFile::Get_ge() {
    NeuerWalk(false);
    if (!LeseBatch(false, ">=", false, Richtung::Vor, CBatch)) return false;
    FGeliefert = 1;
    return true;
}

bool TZEV_DBFile::Get_ge_extMode() {
    NeuerWalk(true);
    const int limit = FMaxReceive > 0 ? qMin(CBatch, FMaxReceive) : CBatch;
    if (!LeseBatch(true, ">=", false, Richtung::Vor, limit)) return false;
    FGeliefert = 1;
    return true;
}

// Finds the last record at or before the buffer's key with a one-row backward read.
bool TZEV_DBFile::Get_le() {
    NeuerWalk(false);
    if (!LeseBatch(false, "<=", false, Richtung::Zurueck, 1)) return false;
    FBatchVoll = true;  // a walk forward goes on from here
    FGeliefert = 1;
    return true;
}

bool TZEV_DBFile::Get_last() {
    NeuerWalk(false);
    if (!LeseBatch(false, nullptr, true, Richtung::Zurueck, 1)) return false;
    // The one-row batch is marked full, so a following Get_next reads on after this record instead
    // of ending.
    FBatchVoll = true;
    FGeliefert = 1;
    return true;
}

bool TZEV_DBFile::Get_last_extMode() {
    NeuerWalk(true);
    if (!LeseBatch(true, nullptr, true, Richtung::Zurueck, 1)) return false;
    FBatchVoll = true;
    FGeliefert = 1;
    return true;
}

bool TZEV_DBFile::Get_eq() {
    NeuerWalk(false);
    // A ">=" read of one record on the index fields, then a check that the key
    // matches exactly. When it does not, the buffer keeps what the caller set.
    const QVariantList puffer = PufferWerte();
    QVariantList gesucht;
    for (const TDatenfeld* f : AktIndex().Felder) gesucht << f->AlsVariant();
    bool gleich = LeseBatch(false, ">=", false, Richtung::Vor, 1);
    // Every index field must equal the value sought, compared as variants. Seeking "AB" and
    // finding "AC" first counts as not found.
    for (int i = 0; gleich && i < gesucht.size(); ++i) gleich = AktIndex().Felder[i]->AlsVariant() == gesucht[i];
    if (!gleich) {
        SetzePuffer(puffer);
        FHatAktuell = false;
        FAktSchluessel.clear();
        FBatchZeilen = 0;
        return false;
    }
    FBatchVoll = true;
    FGeliefert = 1;
    return true;
}

// Checks with the ext-mode conditions whether any record qualifies, by reading one row from the
// start.
bool TZEV_DBFile::Get_exists_extMode() {
    PruefeOffen();
    // A read of its own: buffer, current record and walk position are kept.
    const QVariantList puffer = PufferWerte();
    const QVariantList schluessel = FAktSchluessel;
    const bool hatte = FHatAktuell;
    SichereAktuellenSatz();
    const QList<TDatenfeld*> felder = FAktFelder;
    const QVariantList werte = FAktWerte;
    const bool gefunden = LeseBatch(true, nullptr, true, Richtung::Vor, 1);
    FAktFelder = felder;
    FAktWerte = werte;
    SetzePuffer(puffer);
    FAktSchluessel = schluessel;
    FHatAktuell = hatte;
    // The batch now holds the probe's row, so it is dropped, and AktuellerSatz falls back to the
    // saved FAktFelder and FAktWerte.
    FBatchZeilen = 0;
    FBatchVoll = hatte;  // the batch was overwritten: a walk goes on from the key
    return gefunden;
}

// Builds the SQL of a shape at most once per file object; the cache is emptied whenever a field is
// added.
const QString& TZEV_DBFile::Sql(const QByteArray& form, const std::function<QString()>& bauen) {
    auto it = FSql.constFind(form);
    if (it == FSql.cend()) it = FSql.insert(form, bauen());
    return *it;
}

// The second parameter is ignored.
void TZEV_DBFile::Write(const AWRDONKz& code, int) {
    PruefeOffen();
    QLNBuchung::SchreibRechtPruefen();  // also outside a posting
    if (!THistorie::Aktiv()) {
        SchreibeSatz(code);
        return;
    }
    Connection& c = Verbindung();
    // The record as read, before the write moves the current record on.
    QList<TDatenfeld*> altFelder;
    QVariantList altWerte;
    // An insert has no previous record. For update and delete, the values as read are taken before
    // SchreibeSatz replaces them.
    if (code != wrdonInsert && FHatAktuell) AktuellerSatz(altFelder, altWerte);
    // Outside a posting the write and its history are one transaction of their own.
    const bool eigene = c.TransactionDepth() == 0;
    if (eigene) c.Begin();
    try {
        SchreibeSatz(code);
        MerkeHistorie(c, code, altFelder, altWerte);
        if (eigene) c.Commit();
    } catch (...) {
        if (eigene) c.Rollback();
        throw;
    }
}

// Turns a value into the text the history stores. Bools become J or N and floats get 15
// significant digits. Dates are empty for 0, written as dd.MM.yyyy for whole days and with the
// time otherwise. Blobs appear only by size, for example "(12 Bytes)". Everything else goes
// through toString.
QString TZEV_DBFile::HistorieText(const TDatenfeld& f, const QVariant& v) {
    switch (f.Art()) {
        case TFeldArt::Bool: return v.toBool() ? QStringLiteral("J") : QStringLiteral("N");
        case TFeldArt::Float: return QString::number(v.toDouble(), 'g', 15);
        case TFeldArt::DateTime: {
            const double d = v.toDouble();
            if (d == 0) return {};
            return d == std::floor(d) ? QLNDatum::ZuDatum(d).toString(QStringLiteral("dd.MM.yyyy"))
                                      : QLNDatum::ZuDatumZeit(d).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        }
        case TFeldArt::Blob: {
            const qsizetype n = v.toByteArray().size();
            return n == 0 ? QString() : QStringLiteral("(%1 Bytes)").arg(n);
        }
        default: return v.toString();
    }
}

// Adds an entry only when the text changed; a secret is noted by name and flag only.
void TZEV_DBFile::HistorieFelder(const TDatenfeld& f, const QString& alt, const QString& neu,
                                 QList<THistorieFeld>& felder) const {
    if (alt == neu) return;
    // a secret's values are not even kept in memory
    if (f.Geheim()) felder << THistorieFeld{f.Name(), {}, {}, true};
    else felder << THistorieFeld{f.Name(), alt, neu, false};
}

// Records one history entry per record written. Inserts in short form go out as a line of
// tab-separated values. Everything else goes to THistorie::Merke with the key text and the changed
// fields.
void TZEV_DBFile::MerkeHistorie(Connection& c, const AWRDONKz& code, const QList<TDatenfeld*>& altFelder,
                                const QVariantList& altWerte) {
    const QList<TDatenfeld*>& pk = FIndices.first().Felder;
    if (code == wrdonInsert && HistorieKurzform()) {
        // The common bulk case in its short form: the values in field order, no names, no copies.
        if (FHistorieKopf.isEmpty()) {
            QList<int> pos;
            QStringList namen;
            for (const TDatenfeld* f : pk) pos << int(FFelder.indexOf(f));
            for (const TDatenfeld* f : FFelder) namen << f->Name();
            FHistorieKopf = THistorie::FeldKopf(pos, namen);
        }
        QString& text = THistorie::BeginneNeu(c, FTabelle, FHistorieKopf);
        // Each field gets its slot in field order, separated by tabs. An empty text leaves its
        // slot empty rather than being dropped, so positions stay aligned.
        for (qsizetype i = 0; i < FFelder.size(); ++i) {
            const TDatenfeld& f = *FFelder[i];
            if (i > 0) text += QLatin1Char('\t');
            if (f.Art() == TFeldArt::String) {
                const QString& w = static_cast<const TDatenfeld_String&>(f).GetWert();
                if (w.isEmpty()) continue;
                if (f.Geheim()) text += THistorie::CGeheimWert;  // the marker as it stands, not escaped
                else THistorie::HaengeWertAn(text, w);
            } else if (f.Geheim()) {
                text += THistorie::CGeheimWert;
            } else if (f.Art() == TFeldArt::Integer) {
                THistorie::HaengeZahlAn(text, static_cast<const TDatenfeld_Integer&>(f).GetWert());
            } else {
                THistorie::HaengeWertAn(text, HistorieText(f, f.AlsVariant()));
            }
        }
        THistorie::EndeNeu(c, FTabelle);
        return;
    }
    // Called for every record written: the lists keep their memory from write to write.
    FHistorieFelder.clear();
    QString schluessel;
    bool erster = true;
    const auto schluesselTeil = [&](const QString& text) {
        if (!erster) schluessel += QStringLiteral(" | ");
        schluessel += text;
        erster = false;
    };
    FHistorieTexte.clear();
    if (code == wrdonDelete) {
        // A delete describes the record as read. Key parts come from the read values where
        // delivered and from the buffer otherwise, and each read field is shown going from its
        // value to empty.
        for (const TDatenfeld* f : pk) {
            const qsizetype i = altFelder.indexOf(f);
            FHistorieTexte << HistorieText(*f, i >= 0 ? altWerte[i] : f->AlsVariant());
        }
        for (const QString& t : std::as_const(FHistorieTexte)) schluesselTeil(t);
        for (int i = 0; i < altFelder.size(); ++i)
            HistorieFelder(*altFelder[i], HistorieText(*altFelder[i], altWerte[i]), QString(), FHistorieFelder);
    } else {
        // Insert and update compare each field's new text with the one read. A field not read
        // counts as empty before, so it appears whenever it now holds a value.
        for (const TDatenfeld* f : FFelder) {
            FHistorieTexte << HistorieText(*f, f->AlsVariant());
            const qsizetype i = altFelder.indexOf(f);
            HistorieFelder(*f, i >= 0 ? HistorieText(*f, altWerte[i]) : QString(), FHistorieTexte.last(),
                           FHistorieFelder);
        }
        // Key parts are the primary key's texts joined by " | ": a key of "A" and 17 gives "A |
        // 17".
        for (const TDatenfeld* f : pk) schluesselTeil(FHistorieTexte[FFelder.indexOf(f)]);
    }
    THistorie::Merke(c, FTabelle, code, schluessel, FHistorieFelder);
}

void TZEV_DBFile::SchreibeSatz(const AWRDONKz& code) {
    Connection& c = Verbindung();
    const QList<TDatenfeld*>& pk = FIndices.first().Felder;
    // The primary key of the record last read: the record that update and delete mean.
    const auto bindeAltenSchluessel = [&](Statement& s, int& pos) {
        const QList<TDatenfeld*>& ord = AktIndex().Ordnung;
        // Finds each primary key field's value by its place in the current index's Ordnung, which
        // always contains the primary key fields.
        for (TDatenfeld* f : pk) f->BindeVariant(s, pos, FAktSchluessel.at(ord.indexOf(f)));
    };
    // Every write of a shape runs the same SQL: it is built once per file
    // object and shape, and the connection keeps it prepared.
    if (code == wrdonInsert) {
        // Every field is checked before the statement is touched, so a text that is too long
        // throws before anything is bound.
        for (const TDatenfeld* f : FFelder) f->PruefeWert();
        Statement& s = c.Cached(Sql(QByteArrayLiteral("I"), [&]() -> QString {
            return QStringLiteral("INSERT INTO ") + FTabelle + QStringLiteral(" (") + SpaltenListe() +
                   QStringLiteral(") VALUES ") + Platzhalter(int(SpaltenVon(FFelder).size()));
        }));
        int pos = 1;
        for (const TDatenfeld* f : FFelder) f->BindeWert(s, pos);
        try {
            s.Step();
        } catch (const Exception& e) {
            s.Reset();
            if (e.IstBenutzerFehler()) throw;  // names table and key itself
            throw Exception(QStringLiteral("Der Datensatz kann in der Tabelle %1 nicht angelegt werden: %2")
                                .arg(FTabelle, e.Message()));
        }
        s.Reset();
        return;
    }
    // Only insert, update and delete are accepted.
    if (code != wrdonUpdate && code != wrdonDelete)
        throw Exception(QStringLiteral("Unbekannte Schreibaktion \"%1\" für die Tabelle %2.").arg(code, FTabelle));
    // Update and delete act on the record last read and need its key.
    if (!FHatAktuell || FAktSchluessel.isEmpty())
        throw Exception(QStringLiteral("In der Tabelle %1 ist kein Datensatz gelesen, der geändert oder gelöscht werden "
                                       "könnte.")
                            .arg(FTabelle));
    // The record must still be as it was read: another workstation may have
    // changed or deleted it since. Large objects are not compared.
    QList<TDatenfeld*> altFelder;
    QVariantList altWerte;
    AktuellerSatz(altFelder, altWerte);
    // The shape: the action, then per field 1 when compared and 2 when set.
    // Fields come in declaration order (reads deliver them so), so the sets
    // decide the SQL and the order of its parameters.
    QByteArray form(FFelder.size() + 1, '\0');
    QList<int> vergleich;
    for (int i = 0; i < altFelder.size(); ++i) {
        // Key fields are matched through the primary key part of the condition, and blobs are left
        // out of the comparison.
        if (pk.contains(altFelder[i]) || altFelder[i]->Art() == TFeldArt::Blob) continue;
        vergleich << i;
        form[FFelder.indexOf(altFelder[i]) + 1] |= 1;
    }
    // The primary key, then every compared field as it was read.
    const auto bedingung = [&]() -> QString {
        QStringList b;
        for (const QString& sp : SpaltenVon(pk)) b << sp + QStringLiteral(" = ?");
        for (const int i : std::as_const(vergleich))
            for (const QString& sp : altFelder[i]->Spalten()) b << sp + QStringLiteral(" = ?");
        return b.join(QStringLiteral(" AND "));
    };
    const auto bindeAltenSatz = [&](Statement& s, int& pos) {
        bindeAltenSchluessel(s, pos);
        for (const int i : std::as_const(vergleich)) altFelder[i]->BindeVariant(s, pos, altWerte[i]);
    };
    // No row affected means the record no longer matches what was read, and this is reported as a
    // user error.
    const auto weg = [&] {
        return Exception::BenutzerFehler(
            QStringLiteral("Der Datensatz der Tabelle %1 wurde inzwischen von einem anderen Arbeitsplatz "
                           "geändert oder gelöscht. Bitte lesen Sie die Daten neu ein.")
                .arg(FTabelle));
    };
    if (code == wrdonDelete) {
        form[0] = 'D';
        Statement& s = c.Cached(Sql(form, [&]() -> QString {
            return QStringLiteral("DELETE FROM ") + FTabelle + QStringLiteral(" WHERE ") + bedingung();
        }));
        int pos = 1;
        bindeAltenSatz(s, pos);
        qint64 n = 0;
        try {
            s.Step();
            n = s.Changes();
        } catch (...) {
            s.Reset();
            throw;
        }
        s.Reset();
        if (n == 0) throw weg();
        // a walk goes on behind the deleted record
        SichereAktuellenSatz();
        // With the batch dropped and marked full, the next Get_next reads the rows after the
        // deleted key.
        FBatchZeilen = 0;
        FBatchVoll = true;
        return;
    }
    for (const TDatenfeld* f : FFelder) f->PruefeWert();
    // Fields the read did not deliver keep their stored value unless the caller set one.
    QList<TDatenfeld*> setzFelder;
    // A field is set when it was read, or when it was not read but now holds a non-empty value. A
    // field that was not read and is still "" or 0 keeps what is stored.
    for (int i = 0; i < FFelder.size(); ++i)
        if (altFelder.contains(FFelder[i]) || !IstLeer(FFelder[i]->AlsVariant())) {
            setzFelder << FFelder[i];
            form[i + 1] |= 2;
        }
    form[0] = 'U';
    Statement& s = c.Cached(Sql(form, [&]() -> QString {
        QStringList setzen;
        for (const TDatenfeld* f : std::as_const(setzFelder))
            for (const QString& sp : f->Spalten()) setzen << sp + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE ") + FTabelle + QStringLiteral(" SET ") + setzen.join(QStringLiteral(", ")) +
               QStringLiteral(" WHERE ") + bedingung();
    }));
    int pos = 1;
    // The SET values are bound first, then the old key and the compared values, in the order the
    // SQL names them.
    for (const TDatenfeld* f : std::as_const(setzFelder)) f->BindeWert(s, pos);
    bindeAltenSatz(s, pos);
    qint64 n = 0;
    try {
        s.Step();
        n = s.Changes();
    } catch (const Exception& e) {
        s.Reset();
        if (e.IstBenutzerFehler()) throw;
        throw Exception(QStringLiteral("Der Datensatz der Tabelle %1 kann nicht geändert werden: %2")
                            .arg(FTabelle, e.Message()));
    }
    s.Reset();
    if (n == 0) throw weg();
    // The record now stands under its new key and with its new values; a walk goes on from there.
    FAktSchluessel.clear();
    // The new key comes from the buffer, so after a key change a walk goes on from the record's
    // new place.
    for (const TDatenfeld* f : AktIndex().Ordnung) FAktSchluessel << f->AlsVariant();
    FAktFelder = altFelder;
    FAktWerte.clear();
    for (const TDatenfeld* f : std::as_const(FAktFelder)) FAktWerte << f->AlsVariant();
    FBatchZeilen = 0;
    FBatchVoll = true;
}

// Begins a write whose blob value arrives through a stream; the code is kept until
// EndStreamBuchung.
void TZEV_DBFile::StartStreamBuchung(const AWRDONKz& code) {
    PruefeOffen();
    QLNBuchung::SchreibRechtPruefen();
    FStreamCode = code;
    FStream.reset();
    FStreamFeld = nullptr;
}

// Each call starts a new empty buffer for the field and replaces any earlier stream. The reference
// stays valid until EndStreamBuchung or the next call.
QIODevice& TZEV_DBFile::CreateBlobStream(TDatenfeld_Blob& feld) {
    if (FStreamCode.isEmpty())
        throw Exception(QStringLiteral("Für die Tabelle %1 ist keine Stream-Buchung begonnen.").arg(FTabelle));
    FStreamFeld = &feld;
    FStream = std::make_unique<QBuffer>();
    FStream->open(QIODevice::WriteOnly);
    return *FStream;
}

void TZEV_DBFile::EndStreamBuchung() {
    if (FStreamCode.isEmpty())
        throw Exception(QStringLiteral("Für die Tabelle %1 ist keine Stream-Buchung begonnen.").arg(FTabelle));
    const AWRDONKz code = FStreamCode;
    // The code is cleared before writing, so even a failing Write ends the stream booking.
    FStreamCode.clear();
    // Only the last stream's data goes into its field; without a stream, the field keeps its
    // buffer value.
    if (FStreamFeld && FStream) FStreamFeld->SetWert(FStream->data());
    FStream.reset();
    FStreamFeld = nullptr;
    Write(code, 0);
}
