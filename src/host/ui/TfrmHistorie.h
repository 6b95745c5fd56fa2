#pragma once
// "Änderungshistorie": the history entries under a filter (configurator,
// table, key, user, date range), one line per changed field with its old and
// new value side by side; CSV export of what is shown; pruning by date for
// administrators. The table editor opens it on one record (Ctrl+H).

#include "TQLNForm.h"
#include "host/db/TQLNHistorie.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace THistorieAnsicht {
// The filter of the inputs; dates as "TT.MM.JJJJ" (empty: open; "bis" includes
// the day). False and a German fehler for a date that is none.
bool Filter(const QString& konfigurator, const QString& tabelle, const QString& schluessel, const QString& benutzer,
            const QString& von, const QString& bis, THistorieFilter& filter, QString& fehler);
QStringList Spalten();
// One line per changed field, in the columns' order.
QList<QStringList> Zeilen(const QList<THistorieEintrag>& eintraege);
// The lines as CSV (byte order mark, header of the captions, ";").
QByteArray Csv(const QList<QStringList>& zeilen);
}  // namespace THistorieAnsicht

class TfrmHistorie : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmHistorie(QWidget* parent = nullptr);
    // Opens on the entries of one configurator's record.
    void SetzeVorauswahl(const QString& konfigurator, const QString& schluessel);
    void Suchen();
    void Exportieren();
    void Bereinigen();
    // "Änderung zurücknehmen" on the entry of the selected line (after a question).
    void Zuruecknehmen();
    // Reverts one entry; empty when done, else why not. Set by the program
    // (the configurators live above this window); unset: no revert offered.
    static std::function<QString(const THistorieEintrag&)>& Ruecknahme();

    QLineEdit* edtKonfigurator;
    QLineEdit* edtTabelle;
    QLineEdit* edtSchluessel;
    QLineEdit* edtBenutzer;
    QLineEdit* edtVon;
    QLineEdit* edtBis;
    QLineEdit* edtBereinigenBis;
    QPushButton* btnSuchen;
    QPushButton* btnExport;
    QPushButton* btnBereinigen;
    QPushButton* btnZuruecknehmen;
    QTableWidget* tblHistorie;

private:
    QList<QStringList> FZeilen;
    QList<THistorieEintrag> FEintraege;
    QList<int> FEintragVonZeile;  // table line -> entry
};
