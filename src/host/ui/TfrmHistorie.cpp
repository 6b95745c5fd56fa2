/*
 * Searches the change history and shows one table line per changed field, with export, pruning and
 * revert. The THistorieAnsicht functions hold the parts that need no window: they turn the filter
 * texts into a THistorieFilter, entries into text lines, and lines into CSV bytes. Suchen reads
 * the entries through THistorie::Lesen and keeps FEintraege, FZeilen and FEintragVonZeile in step,
 * so that any table row leads back to its entry. Export writes the lines of the last search.
 * Pruning and revert run Suchen again only after their own Aktion has finished.
 */
#include "TfrmHistorie.h"

#include "TfrmAllgTabImport.h"
#include "TAllgTabCsv.h"
#include "TQLNFensterTeile.h"
#include "common/QLNDatum.h"
#include "host/Exception.h"
#include "host/QLNBuchung.h"
#include "host/TQLNInfo.h"
#include "host/TQLNProgramm.h"
#include "host/TZEV_DelimitedText.h"
#include "host/db/TQLNDatenbank.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace THistorieAnsicht {
namespace {
// An empty text means no limit: it returns true and leaves tag as it was, which Filter has just
// reset. Otherwise the text must match dd.MM.yyyy exactly and is turned into the day value of
// QLNDatum::AusDatum.
bool Datum(const QString& text, double& tag, QString& fehler) {
    if (text.trimmed().isEmpty()) return true;
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) {
        fehler = QStringLiteral("\"%1\" ist kein Datum (TT.MM.JJJJ).").arg(text.trimmed());
        return false;
    }
    tag = QLNDatum::AusDatum(d);
    return true;
}

// Maps the stored action codes to German words; any other code is shown as it is.
QString AktionText(const QString& a) {
    if (a == QStringLiteral("IN")) return QStringLiteral("Neu");
    if (a == QStringLiteral("UP")) return QStringLiteral("Geändert");
    if (a == QStringLiteral("DL")) return QStringLiteral("Gelöscht");
    return a;
}
}  // namespace

// The filter is reset first so that nothing from an earlier search survives a partial fill. The
// dates are compared only when both are set. For example, with von and bis on the same day d, Von
// is d and Bis becomes d + 1, so the check passes. A bis one day before von makes Bis equal Von,
// and the input is refused.
bool Filter(const QString& konfigurator, const QString& tabelle, const QString& schluessel, const QString& benutzer,
            const QString& von, const QString& bis, THistorieFilter& filter, QString& fehler) {
    filter = {};
    filter.Konfigurator = konfigurator.trimmed();
    filter.Tabelle = tabelle.trimmed().toLower();  // tables are stored in lower case
    filter.Schluessel = schluessel.trimmed();
    filter.Benutzer = benutzer.trimmed();
    // The short circuit stops at the first bad date, so fehler names the von text when both are
    // wrong.
    if (!Datum(von, filter.Von, fehler) || !Datum(bis, filter.Bis, fehler)) return false;
    if (filter.Bis > 0) filter.Bis += 1;  // the whole last day
    if (filter.Von > 0 && filter.Bis > 0 && filter.Von >= filter.Bis) {
        fehler = QStringLiteral("Das Datum \"von\" liegt nach dem Datum \"bis\".");
        return false;
    }
    return true;
}

// The order here must match the fields each line is built from in Zeilen. It provides both the
// table header and the CSV header.
QStringList Spalten() {
    return {QStringLiteral("Zeit"),    QStringLiteral("Benutzer"),  QStringLiteral("Rechner"),
            QStringLiteral("Konfigurator"), QStringLiteral("Tabelle"), QStringLiteral("Schlüssel"),
            QStringLiteral("Aktion"),  QStringLiteral("Feld"),      QStringLiteral("Alter Wert"),
            QStringLiteral("Neuer Wert")};
}

// Each entry gives as many lines as it has fields, and an entry without fields gives none;
// Suchen's row-to-entry list counts the same way. The time text is formatted once per entry. For
// secret fields the old value stays blank and the new one shows only the CGeaendert marker, so no
// value is displayed or exported.
QList<QStringList> Zeilen(const QList<THistorieEintrag>& eintraege) {
    QList<QStringList> out;
    for (const THistorieEintrag& e : eintraege) {
        const QString zeit = QLNDatum::ZuDatumZeit(e.Zeit).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        for (const THistorieFeld& f : e.Felder)
            out << QStringList{zeit,        e.Benutzer, QString::number(e.Rnr), e.Konfigurator,
                               e.Tabelle,   e.Schluessel, AktionText(e.Aktion), f.Name,
                               f.Geheim ? QString() : f.Alt, f.Geheim ? THistorie::CGeaendert : f.Neu};
    }
    return out;
}

// A byte order mark comes first, then the header of the column captions, then one line per row,
// all joined with CTrenner and encoded as UTF-8.
QByteArray Csv(const QList<QStringList>& zeilen) {
    QString t = QStringLiteral("\uFEFF") + TZEV_DelimitedText::CsvZeile(Spalten(), TAllgTabCsv::CTrenner);
    for (const QStringList& z : zeilen) t += TZEV_DelimitedText::CsvZeile(z, TAllgTabCsv::CTrenner);
    return t.toUtf8();
}
}  // namespace THistorieAnsicht

TfrmHistorie::TfrmHistorie(QWidget* parent) : TQLNForm(parent) {
    const QString titel = QStringLiteral("Änderungshistorie");
    setWindowTitle(CaptionMitUnternehmensgruppe(titel));
    auto* lay = new QVBoxLayout(this);
    auto* header = new QLabel(titel, this);
    TQLNFensterTeile::Ueberschrift(*header);
    lay->addWidget(header);
    auto* filter = new QHBoxLayout;
    // Creates one captioned filter field. Pressing Return in any field starts a search, and each
    // caption is placed before its field in the filter row.
    const auto feld = [&](const QString& caption, const char* name, int breite) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(breite);
        filter->addWidget(new QLabel(caption, this));
        filter->addWidget(e);
        connect(e, &QLineEdit::returnPressed, this, [this] { Suchen(); });
        return e;
    };
    edtKonfigurator = feld(QStringLiteral("Konfigurator:"), "edtKonfigurator", 120);
    edtTabelle = feld(QStringLiteral("Tabelle:"), "edtTabelle", 100);
    edtSchluessel = feld(QStringLiteral("Schlüssel:"), "edtSchluessel", 140);
    edtBenutzer = feld(QStringLiteral("Benutzer:"), "edtBenutzer", 100);
    edtVon = feld(QStringLiteral("von:"), "edtVon", 90);
    edtBis = feld(QStringLiteral("bis:"), "edtBis", 90);
    edtVon->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    edtBis->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    btnSuchen = new QPushButton(QStringLiteral("Suchen"), this);
    filter->addWidget(btnSuchen);
    filter->addStretch();
    lay->addLayout(filter);

    tblHistorie = new QTableWidget(this);
    tblHistorie->setObjectName(QStringLiteral("tblHistorie"));
    tblHistorie->setColumnCount(int(THistorieAnsicht::Spalten().size()));
    tblHistorie->setHorizontalHeaderLabels(THistorieAnsicht::Spalten());
    tblHistorie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHistorie->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblHistorie->horizontalHeader()->setStretchLastSection(true);
    tblHistorie->verticalHeader()->hide();
    tblHistorie->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);  // one line per field
    lay->addWidget(tblHistorie, 1);

    auto* unten = new QHBoxLayout;
    btnExport = new QPushButton(QStringLiteral("CSV-Export..."), this);
    unten->addWidget(btnExport);
    btnZuruecknehmen = new QPushButton(QStringLiteral("Änderung zurücknehmen..."), this);
    // Visibility is decided once, when the window is built, so a revert function assigned later
    // does not show the button in a window that is already open.
    btnZuruecknehmen->setVisible(bool(Ruecknahme()));
    unten->addWidget(btnZuruecknehmen);
    unten->addStretch();
    unten->addWidget(new QLabel(QStringLiteral("Einträge vor dem"), this));
    edtBereinigenBis = new QLineEdit(this);
    edtBereinigenBis->setObjectName(QStringLiteral("edtBereinigenBis"));
    edtBereinigenBis->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    edtBereinigenBis->setMaximumWidth(90);
    unten->addWidget(edtBereinigenBis);
    btnBereinigen = new QPushButton(QStringLiteral("Entfernen..."), this);
    // This only sets the button state; Bereinigen checks the administrator right again itself
    // because it is public.
    btnBereinigen->setEnabled(TQLNProgramm::IstAdministrator());
    unten->addWidget(btnBereinigen);
    auto* btnSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    unten->addWidget(btnSchliessen);
    lay->addLayout(unten);

    connect(btnSuchen, &QPushButton::clicked, this, [this] { Suchen(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { Exportieren(); });
    connect(btnBereinigen, &QPushButton::clicked, this, [this] { Bereinigen(); });
    connect(btnZuruecknehmen, &QPushButton::clicked, this, [this] { Zuruecknehmen(); });
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 600);
    QLNFormInit(QStringLiteral("frmHistorie"));
}

void TfrmHistorie::SetzeVorauswahl(const QString& konfigurator, const QString& schluessel) {
    edtKonfigurator->setText(konfigurator);
    edtSchluessel->setText(schluessel);
}

// An invalid date shows a notice and leaves the table and all three lists as they were. Otherwise
// all three lists are rebuilt together.
void TfrmHistorie::Suchen() {
    Aktion(QStringLiteral("TfrmHistorie.Suchen"), [this] {
        THistorieFilter f;
        QString fehler;
        if (!THistorieAnsicht::Filter(edtKonfigurator->text(), edtTabelle->text(), edtSchluessel->text(),
                                      edtBenutzer->text(), edtVon->text(), edtBis->text(), f, fehler)) {
            TQLNInfo::QLNHinweisBox(fehler);
            return;
        }
        FEintraege = THistorie::Lesen(TQLNDatenbank::Verbindung(), f);
        FZeilen = THistorieAnsicht::Zeilen(FEintraege);
        FEintragVonZeile.clear();
        // Repeats the entry index once for each of its fields, counting the same way Zeilen does.
        // For example, entries with 2 and 3 fields give [0, 0, 1, 1, 1], so rows 2 to 4 lead to
        // the second entry.
        for (int i = 0; i < FEintraege.size(); ++i)
            for (qsizetype n = 0; n < FEintraege[i].Felder.size(); ++n) FEintragVonZeile << i;
        tblHistorie->setRowCount(int(FZeilen.size()));
        for (int r = 0; r < FZeilen.size(); ++r)
            for (int c = 0; c < FZeilen[r].size(); ++c)
                tblHistorie->setItem(r, c, new QTableWidgetItem(FZeilen[r][c]));
        // the header keeps the last column stretched only when it is stretched anew after sizing
        tblHistorie->horizontalHeader()->setStretchLastSection(false);
        // Sizing the columns without stretching first keeps the last column from being measured at
        // its stretched width.
        tblHistorie->resizeColumnsToContents();
        tblHistorie->horizontalHeader()->setStretchLastSection(true);
    });
}

// Exports FZeilen, the result of the last search, not what the filter fields show now; before any
// search the file holds only the header. An empty file name means the choice was cancelled.
void TfrmHistorie::Exportieren() {
    Aktion(QStringLiteral("TfrmHistorie.Exportieren"), [this] {
        const QString datei = TfrmAllgTabImport::Dateiwahl(this, true, QStringLiteral("Aenderungshistorie.csv"));
        if (datei.isEmpty()) return;
        QString fehler;
        if (!TAllgTabCsv::SchreibeDatei(datei, THistorieAnsicht::Csv(FZeilen), fehler)) TQLNInfo::QLNFehlerBox(fehler);
    });
}

// Refuses users who are not administrators, requires a valid date and asks for confirmation. The
// removal runs between the QLNBuchung and its Ende, and its count is reported. The flag carries
// success out of the lambda so the list can be refreshed after it.
void TfrmHistorie::Bereinigen() {
    bool entfernt = false;
    Aktion(QStringLiteral("TfrmHistorie.Bereinigen"), [this, &entfernt] {
        if (!TQLNProgramm::IstAdministrator()) {
            TQLNInfo::QLNHinweisBox(QStringLiteral("Die Änderungshistorie kann nur ein Administrator bereinigen."));
            return;
        }
        const QDate d = QDate::fromString(edtBereinigenBis->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid()) {
            TQLNInfo::QLNHinweisBox(QStringLiteral("Bitte geben Sie das Datum an (TT.MM.JJJJ), vor dem die Einträge "
                                                   "entfernt werden sollen."));
            return;
        }
        if (!TQLNInfo::QLNJaNeinBox(QStringLiteral("Sollen alle Einträge der Änderungshistorie vor dem %1 endgültig "
                                                   "entfernt werden?")
                                        .arg(d.toString(QStringLiteral("dd.MM.yyyy")))))
            return;
        QLNBuchung b(1, QStringLiteral("TfrmHistorie.Bereinigen"));
        // Passes the chosen day's value, so the entries dated before that day are removed, as the
        // question says.
        const qint64 n = THistorie::Entfernen(TQLNDatenbank::Verbindung(), QLNDatum::AusDatum(d));
        b.Ende(QStringLiteral("TfrmHistorie.Bereinigen"));
        TQLNInfo::QLNHinweisBox(QStringLiteral("Es wurden %1 Einträge entfernt.").arg(n));
        entfernt = true;
    });
    if (entfernt) Suchen();  // outside the action: the window runs one at a time
}

// A single function-local static shared by every window, empty until the program assigns it
// through the returned reference.
std::function<QString(const THistorieEintrag&)>& TfrmHistorie::Ruecknahme() {
    static std::function<QString(const THistorieEintrag&)> f;
    return f;
}

// currentRow is -1 when nothing is selected. The upper bound covers a table that has no rows, or
// one whose rows came from a different search. Any of an entry's field lines selects the whole
// entry. The revert function returns an empty text for success, and only then is the list searched
// again.
void TfrmHistorie::Zuruecknehmen() {
    bool gebucht = false;
    Aktion(QStringLiteral("TfrmHistorie.Zuruecknehmen"), [this, &gebucht] {
        const int zeile = tblHistorie->currentRow();
        if (!Ruecknahme() || zeile < 0 || zeile >= FEintragVonZeile.size()) {
            TQLNInfo::QLNHinweisBox(QStringLiteral("Bitte wählen Sie die Änderung aus, die zurückgenommen werden soll."));
            return;
        }
        // The reference into FEintraege stays valid because nothing inside the action runs Suchen.
        const THistorieEintrag& e = FEintraege[FEintragVonZeile[zeile]];
        if (!TQLNInfo::QLNJaNeinBox(QStringLiteral("Soll die Änderung an %1 %2 vom %3 zurückgenommen werden? Die alten "
                                                   "Werte werden über den Konfigurator %4 gebucht.")
                                        .arg(e.Tabelle, e.Schluessel,
                                             QLNDatum::ZuDatumZeit(e.Zeit).toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                                             e.Konfigurator)))
            return;
        const QString fehler = Ruecknahme()(e);
        gebucht = fehler.isEmpty();
        TQLNInfo::QLNHinweisBox(gebucht ? QStringLiteral("Die Änderung wurde zurückgenommen.") : fehler);
    });
    if (gebucht) Suchen();  // the revert's own entry on top (outside the action: it runs one at a time)
}
