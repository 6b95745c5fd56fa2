/*
 * Exports the visible and key fields of a TAllgTabDefinition table as UTF-8 CSV text with a
 * byte-order mark, and plans and posts the re-import of such a file. Planen decodes the file, maps
 * header captions to fields and matches each row to a stored line by its key (TSchluessel). It
 * sorts every row into new, changed, unchanged or refused, and runs the table's own BuchenTesten
 * with the messages caught by TSammelDienst. Buchen then posts only the new and changed rows in
 * one QLNBuchung, checks each one again against the table as stored now, and stops the whole
 * posting at the first conflict. Abgelehnte writes the refused rows back with a reason column, so
 * they can be corrected and read in again; cells that look like formulas get an apostrophe on
 * export and lose it on import.
 */
#include "TAllgTabCsv.h"

#include "TAllgTabProtokoll.h"
#include "TQLNDatumEdit.h"
#include "TXKEingabeRegel.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TZEV_DelimitedText.h"
#include "host/records/TZEV_DBFile.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
// Names the posting and the context under which its exceptions are registered.
const QString CBuchen = QStringLiteral("TAllgTabCsv.Buchen");
// Header of the reason column that Abgelehnte appends. Planen maps columns by field caption, so
// this column normally maps to no field and is ignored.
const QString CGrund = QStringLiteral("Grund");

// Collects what BuchenTesten and Buchen would show: an import asks nobody.
// A question counts as answered with No, so the row is refused with it.
class TSammelDienst : public TQLNInfoDienst {
public:
    // Every other kind of message is answered with mrOk so that processing goes on. The text is
    // kept in Texte either way.
    int ZeigeMeldung(int art, const QString& text, const QString&, int) override {
        if (art == mkJaNein || art == mkJaNeinAbbruch) {
            Texte << QStringLiteral("Rückfrage, beim Import mit „Nein“ beantwortet: ") + text;
            return mrNein;
        }
        Texte << text;
        return mrOk;
    }
    // Nothing is displayed, so there are no events to process.
    void ProcessMessages(int) override {}
    // Joins all collected texts with spaces. A refusal that produced no message gets a fixed
    // sentence instead.
    QString Grund() const {
        return Texte.isEmpty() ? QStringLiteral("Die Zeile wurde ohne Angabe eines Grundes abgelehnt.")
                               : Texte.join(QLatin1Char(' '));
    }
    QStringList Texte;
};

// Accepts a decimal comma or point: " 1,5 " gives 1.5. Text with two separators, such as
// "1.000,5", becomes "1.000.5" and fails.
bool Zahl(const QString& text, double& wert) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wert = t.toDouble(&ok);
    return ok;
}

// A value as compared: dates and numbers by value, everything else as typed.
QString Inhalt(const TXKFeld& f, const QString& v) {
    switch (f.Art) {
        case TXKFeldArt::Date:
            // Dates are read through TQLNDatumEdit::Lies. An unreadable date falls through and is
            // compared exactly as typed.
            if (const QDate d = TQLNDatumEdit::Lies(v.trimmed()); d.isValid()) return d.toString(Qt::ISODate);
            break;
        case TXKFeldArt::Integer:
        case TXKFeldArt::Float: {
            bool ganz = false;  // the quick way for whole numbers; "1,0" still reads by value
            // "007" gives "7". "7,0" fails the whole-number read, Zahl gives 7.0, and 'g' with 17
            // digits prints "7". All three therefore compare equal.
            if (const qlonglong n = v.trimmed().toLongLong(&ganz); ganz) return QString::number(n);
            if (double d = 0; Zahl(v, d)) return QString::number(d, 'g', 17);
            break;
        }
        default:
            break;
    }
    return v;
}

// The key fields of a table and how the posting protocol compares them:
// blanks around ignored, upper-case fields in any case.
struct TSchluessel {
    // Felder holds the indices of the key fields as the posting protocol declares them. Gross runs
    // parallel to it, one flag per entry.
    explicit TSchluessel(const TAllgTabDefinition& def) : FDef(def), Felder(TAllgTabProtokoll::Schluesselfelder(def)) {
        if (Felder.isEmpty())  // no key declared: the whole line
            for (int i = 0; i < def.Felder().size(); ++i) Felder << i;
        for (const int i : std::as_const(Felder)) {
            const TXKFeld& f = def.Felder()[i];
            // Boolean fields and upper-case string fields are compared without regard to case.
            Gross << (f.Art == TXKFeldArt::Boolean || (f.Art == TXKFeldArt::String && TXKEingabeRegel(f).UpperCase()));
        }
    }
    // Builds the comparison key. Each key field is normalised by Inhalt, upper-cased where Gross
    // is set, and followed by 0x1F. Key values " 5 " and "5,0" of a number field both give "5"
    // plus the separator.
    QString Von(const QStringList& line) const {
        QString k;
        for (qsizetype n = 0; n < Felder.size(); ++n) {
            const QString v = Inhalt(FDef.Felder()[Felder[n]], line.value(Felder[n]).trimmed());
            k += Gross[n] ? v.toUpper() : v;
            k += QChar(0x1F);  // unit separator: "1","23" and "12","3" stay apart
        }
        return k;
    }
    // Only a reference is held, so the definition must outlive this object.
    const TAllgTabDefinition& FDef;
    QList<int> Felder;
    QList<bool> Gross;
};

// Every stored line by its key.
QHash<QString, QStringList> Gespeichert(TAllgTabDefinition& def, const TSchluessel& schluessel) {
    // Reads every line through GetFirst and GetNext. Lines with equal keys overwrite each other,
    // and the last one read wins.
    QHash<QString, QStringList> out;
    QStringList line;
    for (bool ok = def.GetFirst(line); ok; ok = def.GetNext(line)) out.insert(schluessel.Von(line), line);
    return out;
}

// A field counts as equal when its text matches or its normalised value matches, so "1,0" against
// "1" is no change. Every field is compared, the hidden ones included.
bool GleicherInhalt(const TAllgTabDefinition& def, const QStringList& a, const QStringList& b) {
    for (int i = 0; i < def.Felder().size(); ++i)
        if (a.value(i) != b.value(i) && Inhalt(def.Felder()[i], a.value(i)) != Inhalt(def.Felder()[i], b.value(i)))
            return false;
    return true;
}

// Spreadsheets run a cell starting with "=", "+", "@" or "-" as a formula: such
// a text is written behind an apostrophe, which reading takes off again.
bool SiehtAusWieFormel(const QString& v) {
    if (v.isEmpty()) return false;
    const QChar c = v[0];
    if (c == u'=' || c == u'+' || c == u'@') return true;
    // "-5" and "-0,5" are numbers, not formulas
    return c == u'-' && !(v.size() > 1 && (v[1].isDigit() || v[1] == u',' || v[1] == u'.'));
}
QString Schreibwert(const QString& v) { return SiehtAusWieFormel(v) ? QLatin1Char('\'') + v : v; }
// The apostrophe is removed only when the rest looks like a formula. "'=A1" reads as "=A1", while
// "'abc" keeps its apostrophe.
QString Lesewert(const QString& v) {
    return v.startsWith(QLatin1Char('\'')) && SiehtAusWieFormel(v.mid(1)) ? v.mid(1) : v;
}

// BuchenTesten as the windows run it, with the messages collected: empty when
// the row is accepted, else why not. eingabe: also the input rules of the
// fields (they depend on the row alone: the posting need not run them again).
QString Testen(TAllgTabDefinition& def, const QString& code, const QStringList& alt, const QStringList& neu,
               bool eingabe = true) {
    // An insert is checked without an old line, whatever the caller passes in alt.
    const QStringList altFuerPruefung = code == wrdonInsert ? QStringList() : alt;
    // PruefeZeile runs before and after BuchenTesten, first with false as its last argument and
    // then with true. The first reason found is returned.
    if (QString f = eingabe ? TAllgTabProtokoll::PruefeZeile(def, altFuerPruefung, neu, false) : QString();
        !f.isEmpty())
        return f;
    TSammelDienst sammler;
    bool ok = false;
    {
        // The redirection holds only inside this block, so messages after it take the usual way
        // again.
        const TQLNInfo::TUmleitung umleitung(sammler);
        // An exception is registered and leaves ok false. The reason then comes from the collected
        // messages or from the fixed sentence.
        try {
            ok = def.BuchenTesten(code, alt, neu);
        } catch (const std::exception& e) {
            TQLNInfo::RegisterException(QStringLiteral("TAllgTabCsv.BuchenTesten"), e, true);
        }
    }
    if (!ok) return sammler.Grund();
    return eingabe ? TAllgTabProtokoll::PruefeZeile(def, altFuerPruefung, neu, true) : QString();
}

// Uses the message of the program's own Exception type, otherwise the standard what() text.
QString Text(const std::exception& e) {
    const auto* ex = dynamic_cast<const Exception*>(&e);
    return ex ? ex->Message() : QString::fromUtf8(e.what());
}

// Decodes strictly as UTF-8. On any invalid byte it returns empty text and sets fehler, and Planen
// stops there.
QString Dekodiere(const QByteArray& inhalt, QString& fehler) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(inhalt);
    if (utf8.hasError()) {
        fehler = QStringLiteral("Die Datei ist nicht im Zeichensatz UTF-8 gespeichert. Bitte speichern Sie sie in "
                                "der Tabellenkalkulation als „CSV UTF-8 (durch Trennzeichen getrennt)“.");
        return {};
    }
    return text;
}
}  // namespace

// Counts the rows with the given status; each comparison adds 0 or 1.
int TCsvImportPlan::Anzahl(TCsvStatus status) const {
    int n = 0;
    for (const TCsvImportZeile& z : Zeilen) n += z.Status == status;
    return n;
}

namespace TAllgTabCsv {

// Lists the columns of export and import: every visible field and every key field, in the table's
// field order.
QList<int> Spalten(const TAllgTabDefinition& def) {
    QList<int> spalten;
    for (int i = 0; i < def.Felder().size(); ++i)
        if (def.Felder()[i].Visible || def.Felder()[i].Schluessel) spalten << i;
    return spalten;
}

QByteArray Exportieren(TAllgTabDefinition& def) { return ExportText(def).toUtf8(); }

// Starts with U+FEFF so spreadsheets detect UTF-8, then the caption row, then one formula-guarded
// row per stored line.
QString ExportText(TAllgTabDefinition& def) {
    const QList<int> spalten = Spalten(def);
    QStringList kopf;
    for (const int i : spalten) kopf << def.Felder()[i].Caption;
    QString text = QChar(0xFEFF) + TZEV_DelimitedText::CsvZeile(kopf, CTrenner);
    QStringList line, felder;
    for (bool ok = def.GetFirst(line); ok; ok = def.GetNext(line)) {
        felder.clear();
        for (const int i : spalten) felder << Schreibwert(line.value(i));
        text += TZEV_DelimitedText::CsvZeile(felder, CTrenner);
    }
    return text;
}

bool ExportierenDatei(TAllgTabDefinition& def, const QString& datei, QString& fehler) {
    return SchreibeDatei(datei, Exportieren(def), fehler);
}

// QSaveFile replaces the target only on commit, so a failed write leaves an existing file as it
// was. A short write counts as a failure.
bool SchreibeDatei(const QString& datei, const QByteArray& inhalt, QString& fehler) {
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) {
        fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(datei, f.errorString());
        return false;
    }
    return true;
}

TCsvImportPlan Planen(TAllgTabDefinition& def, const QByteArray& inhalt) {
    TCsvImportPlan plan;
    // Every early error returns the plan with Fehler set and no rows.
    const QString text = Dekodiere(inhalt, plan.Fehler);
    if (!plan.Fehler.isEmpty()) return plan;
    TZEV_DelimitedText::TCsvDatei datei = TZEV_DelimitedText::CsvLesen(text, CTrenner);
    if (!datei.Fehler.isEmpty()) {
        plan.Fehler = datei.Fehler;
        return plan;
    }
    if (datei.Zeilen.isEmpty()) {
        plan.Fehler = QStringLiteral("Die Datei ist leer: Es fehlt die Kopfzeile mit den Spaltenüberschriften.");
        return plan;
    }
    const QList<TXKFeld>& felder = def.Felder();
    const QList<int> exportiert = Spalten(def);
    plan.Kopf = datei.Zeilen.first();
    // file column -> field; columns of other names (the "Grund" of refused rows) are ignored
    QList<int> feldVonSpalte;
    // Header names are matched to field captions after trimming, ignoring case. If exported fields
    // share a caption, the last one wins. A column that matches no field maps to -1, and two
    // columns on one field are an error.
    for (int s = 0; s < plan.Kopf.size(); ++s) {
        const QString name = plan.Kopf[s].trimmed();
        int feld = -1;
        for (const int i : exportiert)
            if (felder[i].Caption.compare(name, Qt::CaseInsensitive) == 0) feld = i;
        if (feld >= 0 && feldVonSpalte.contains(feld)) {
            plan.Fehler = QStringLiteral("Die Spalte „%1“ steht zweimal in der Kopfzeile.").arg(name);
            return plan;
        }
        feldVonSpalte << feld;
    }
    // Visible key fields must be present in the header. Hidden ones may be missing, and their rows
    // are then planned as new.
    const TSchluessel schluessel(def);
    for (const int i : schluessel.Felder)
        if (felder[i].Visible && !feldVonSpalte.contains(i)) {
            plan.Fehler = QStringLiteral("In der Kopfzeile fehlt die Spalte „%1“; ohne sie lassen sich die Zeilen "
                                         "keinem Eintrag zuordnen.")
                              .arg(felder[i].Caption);
            return plan;
        }

    // Stored lines are read once, before the loop, so all rows are compared against the same
    // snapshot.
    const QHash<QString, QStringList> gespeichert = Gespeichert(def, schluessel);
    QHash<QString, int> inDatei;  // key -> line number of its first row
    const TXKEFModes& modi = def.AllowedModes();
    // Row 0 is the header. ZeilenNr carries the file's own line number into the messages.
    for (qsizetype r = 1; r < datei.Zeilen.size(); ++r) {
        TCsvImportZeile z;
        z.ZeilenNr = datei.ZeilenNr[r];
        z.Werte = datei.Zeilen[r];
        bool leer = true;
        for (const QString& w : std::as_const(z.Werte)) leer = leer && w.trimmed().isEmpty();
        if (leer) continue;  // blank lines spreadsheets leave at the end
        const auto ablehnen = [&](const QString& grund) {
            z.Status = TCsvStatus::Abgelehnt;
            z.Grund = grund;
            plan.Zeilen << z;
        };
        // A row with a different field count is refused, since its columns cannot be mapped
        // reliably.
        if (z.Werte.size() != plan.Kopf.size()) {
            ablehnen(QStringLiteral("Die Zeile hat %1 Felder, die Kopfzeile %2.").arg(z.Werte.size()).arg(plan.Kopf.size()));
            continue;
        }
        // The key as the file gives it; hidden key fields left empty make a new row.
        QStringList roh;
        // Starts from FillNewLine, so fields the file does not hold take the table's defaults for
        // a new line.
        def.FillNewLine(roh);
        bool schluesselInDatei = true;
        for (int s = 0; s < feldVonSpalte.size(); ++s)
            if (feldVonSpalte[s] >= 0) roh[feldVonSpalte[s]] = Lesewert(z.Werte[s]);
        // If a hidden key field is missing or empty, the row skips both the stored lookup and the
        // duplicate check. Two such rows are then both planned as new.
        for (const int i : schluessel.Felder)
            if (!felder[i].Visible && (!feldVonSpalte.contains(i) || roh.value(i).trimmed().isEmpty()))
                schluesselInDatei = false;
        const QString key = schluessel.Von(roh);
        const auto stored = schluesselInDatei ? gespeichert.constFind(key) : gespeichert.constEnd();
        if (schluesselInDatei) {
            // A key repeated in the file is refused and names the line of its first occurrence;
            // that first row keeps its plan.
            if (const auto frueher = inDatei.constFind(key); frueher != inDatei.constEnd()) {
                ablehnen(QStringLiteral("Der Eintrag mit %1 steht schon in Zeile %2 der Datei.")
                             .arg(TAllgTabProtokoll::SchluesselText(def, roh))
                             .arg(*frueher));
                continue;
            }
            inDatei.insert(key, z.ZeilenNr);
        }
        if (stored == gespeichert.constEnd()) {
            z.Neu = roh;
            // The mode check comes before BuchenTesten, so its message is the one reported.
            if (!modi.contains(xkefNew)) {
                ablehnen(QStringLiteral("In dieser Tabelle können keine Einträge angelegt werden."));
                continue;
            }
            if (const QString grund = Testen(def, wrdonInsert, {}, z.Neu); !grund.isEmpty()) {
                ablehnen(grund);
                continue;
            }
            z.Status = TCsvStatus::Neu;
            plan.Zeilen << z;
            continue;
        }
        // A change keeps what the file does not hold (hidden fields, missing columns).
        z.Alt = *stored;
        z.Neu = z.Alt;
        for (int s = 0; s < feldVonSpalte.size(); ++s)
            if (feldVonSpalte[s] >= 0) z.Neu[feldVonSpalte[s]] = Lesewert(z.Werte[s]);
        // Rows whose values equal the stored line are listed but never posted.
        if (GleicherInhalt(def, z.Alt, z.Neu)) {
            z.Status = TCsvStatus::Unveraendert;
            plan.Zeilen << z;
            continue;
        }
        QString grund;
        // First the edit mode is checked, then every differing field must be editable in edit
        // mode; the first one that is not is named. Only then is the update tested.
        if (!modi.contains(xkefEdit)) grund = QStringLiteral("In dieser Tabelle können keine Einträge geändert werden.");
        for (int i = 0; grund.isEmpty() && i < felder.size(); ++i)
            if (Inhalt(felder[i], z.Alt.value(i)) != Inhalt(felder[i], z.Neu.value(i)) &&
                !def.SwitchControlEnabled_4_Mode_Edit(i))
                grund = QStringLiteral("Das Feld „%1“ kann bei einem vorhandenen Eintrag nicht geändert werden.")
                            .arg(felder[i].Caption);
        if (grund.isEmpty()) grund = Testen(def, wrdonUpdate, z.Alt, z.Neu);
        if (!grund.isEmpty()) {
            ablehnen(grund);
            continue;
        }
        z.Status = TCsvStatus::Geaendert;
        plan.Zeilen << z;
    }
    return plan;
}

// A file that cannot be opened gives a plan that carries only the error.
TCsvImportPlan PlanenDatei(TAllgTabDefinition& def, const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        TCsvImportPlan plan;
        plan.Fehler = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2").arg(datei, f.errorString());
        return plan;
    }
    return Planen(def, f.readAll());
}

// Posts the plan in one QLNBuchung. It returns false with fehler set when nothing was imported,
// and true once the rows are written.
bool Buchen(TAllgTabDefinition& def, const TCsvImportPlan& plan, bool allesOderNichts, QString& fehler) {
    fehler.clear();
    if (!plan.Fehler.isEmpty()) {
        fehler = plan.Fehler;
        return false;
    }
    // With allesOderNichts, any refused row stops the import before anything is written. Otherwise
    // refused rows are simply skipped.
    if (allesOderNichts && plan.HatAbgelehnte()) {
        const int n = plan.Anzahl(TCsvStatus::Abgelehnt);
        fehler = n == 1 ? QStringLiteral("Es wurde nichts importiert: 1 Zeile ist abgelehnt.")
                        : QStringLiteral("Es wurde nichts importiert: %1 Zeilen sind abgelehnt.").arg(n);
        return false;
    }
    if (plan.Anzahl(TCsvStatus::Neu) + plan.Anzahl(TCsvStatus::Geaendert) == 0) {
        fehler = QStringLiteral("Die Datei enthält keine neuen oder geänderten Zeilen.");
        return false;
    }
    const TSchluessel schluessel(def);
    try {
        QLNBuchung buchung(1, CBuchen);
        // Against what is stored now: another workstation may have changed the table since the plan.
        const QHash<QString, QStringList> jetzt = Gespeichert(def, schluessel);
        for (const TCsvImportZeile& z : plan.Zeilen) {
            if (z.Status != TCsvStatus::Neu && z.Status != TCsvStatus::Geaendert) continue;
            const bool neu = z.Status == TCsvStatus::Neu;
            // A new row is looked up by its new key, a changed row by the key of its old line.
            const auto stored = jetzt.constFind(schluessel.Von(neu ? z.Neu : z.Alt));
            // A new row is stale when its key now exists and SchluesselPruefen confirms it. A
            // changed row is stale when its stored line is gone or differs in any field text from
            // the line the plan saw.
            const bool veraltet = neu ? stored != jetzt.constEnd() && def.SchluesselPruefen(wrdonInsert, z.Neu)
                                      : stored == jetzt.constEnd() || *stored != z.Alt;
            if (veraltet) {
                buchung.Abbruch();
                fehler = QStringLiteral("Es wurde nichts importiert: Die Tabelle wurde inzwischen an einem anderen "
                                        "Arbeitsplatz geändert (Zeile %1 der Datei). Bitte lesen Sie die Datei erneut ein.")
                             .arg(z.ZeilenNr);
                return false;
            }
            // Each row as typed by hand: tested right before it is written, so
            // that it sees the rows written before it.
            const QString code = neu ? wrdonInsert : wrdonUpdate;
            // The input rules are skipped because Planen already ran them on the same row.
            if (const QString grund = Testen(def, code, z.Alt, z.Neu, false); !grund.isEmpty()) {
                buchung.Abbruch();
                fehler = QStringLiteral("Es wurde nichts importiert: Zeile %1 der Datei wird jetzt abgelehnt: %2")
                             .arg(z.ZeilenNr)
                             .arg(grund);
                return false;
            }
            // Messages from the posting itself are collected and dropped.
            TSammelDienst sammler;
            const TQLNInfo::TUmleitung umleitung(sammler);
            def.Buchen(code, z.Alt, z.Neu);
        }
        // Ende is reached only after every row was written; each conflict or refusal before it
        // calls Abbruch and returns false.
        buchung.Ende(CBuchen);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(CBuchen, e, false);
        fehler = QStringLiteral("Es wurde nichts importiert: Beim Buchen ist ein Fehler aufgetreten: %1")
                     .arg(Text(e));
        return false;
    }
    try {
        // The after-posting step runs outside the posting. Its exception is registered but does
        // not change the result.
        def.NachDerBuchung();
    } catch (const std::exception& e) {
        // the rows are stored: reported, still a success
        TQLNInfo::RegisterException(QStringLiteral("TAllgTabCsv.NachDerBuchung"), e, true);
    }
    return true;
}

// Tests and posts a single row in its own posting, including the input rules. It returns an empty
// string on success, otherwise the reason.
QString BucheZeile(TAllgTabDefinition& def, const QString& code, const QStringList& alt, const QStringList& neu) {
    if (const QString grund = Testen(def, code, alt, neu); !grund.isEmpty()) return grund;
    try {
        QLNBuchung buchung(1, CBuchen);
        TSammelDienst sammler;
        {
            const TQLNInfo::TUmleitung umleitung(sammler);
            def.Buchen(code, alt, neu);
        }
        buchung.Ende(CBuchen);
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(CBuchen, e, false);
        return QStringLiteral("Beim Buchen ist ein Fehler aufgetreten: %1").arg(Text(e));
    }
    try {
        def.NachDerBuchung();
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QStringLiteral("TAllgTabCsv.NachDerBuchung"), e, true);
    }
    return {};
}

// Builds a CSV of the refused rows with a trailing reason column. An old reason column is removed
// at the same index from the header and from each row, so a header "a;b;Grund" still ends with a
// single Grund.
QByteArray Abgelehnte(const TCsvImportPlan& plan) {
    QStringList kopf = plan.Kopf;
    // a file saved before has its reason column already: it is replaced
    const qsizetype alterGrund = kopf.indexOf(CGrund);
    if (alterGrund >= 0) kopf.removeAt(alterGrund);
    QString text = QChar(0xFEFF) + TZEV_DelimitedText::CsvZeile(kopf + QStringList{CGrund}, CTrenner);
    for (const TCsvImportZeile& z : plan.Zeilen) {
        if (z.Status != TCsvStatus::Abgelehnt) continue;
        QStringList werte = z.Werte;
        if (alterGrund >= 0 && alterGrund < werte.size()) werte.removeAt(alterGrund);
        text += TZEV_DelimitedText::CsvZeile(werte + QStringList{z.Grund}, CTrenner);
    }
    return text.toUtf8();
}

// Abgelehnt, and any value outside the listed cases, gives "abgelehnt".
QString StatusText(TCsvStatus status) {
    switch (status) {
        case TCsvStatus::Neu:
            return QStringLiteral("neu");
        case TCsvStatus::Geaendert:
            return QStringLiteral("geändert");
        case TCsvStatus::Unveraendert:
            return QStringLiteral("unverändert");
        case TCsvStatus::Abgelehnt:
            break;
    }
    return QStringLiteral("abgelehnt");
}

}  // namespace TAllgTabCsv
