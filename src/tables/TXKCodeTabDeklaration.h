#pragma once
// What a code table is, as data: its columns (editor field, record field,
// shown words of stored codes, default, key, required, number range, lock),
// its windows, the tables that must not lose a code they name, and the ids
// it serves. TXKCodeTabBasis reads, checks and writes from it; a member keeps
// in code only what is its own.
//
//     TXKSpalte::Text("DIKZ", "Dispokennzeichen", 1, 8).Gross().Schluessel(),
//     TXKSpalte::Aenderbar("A", "F", "Dieses Dispokennzeichen darf nicht geändert werden."),
//     TXKSpalte::Text("BEZEICHNUNG", "Bezeichnung", 1, 20).Pflicht("Bitte geben Sie eine Bezeichnung ein."),

#include "host/records/TZEV_DBFile.h"
#include "host/ui/TAllgTabDefinition.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <climits>
#include <functional>
#include <memory>

struct TXKSpalte {
    // A text field; erlaubt as the single form reads it ("0123456789", "c0", ...).
    static TXKSpalte Text(const QString& name, const QString& caption, int minLaenge, int maxLaenge,
                          const QString& erlaubt = {});
    static TXKSpalte Zahl(const QString& name, const QString& caption);
    static TXKSpalte JaNein(const QString& name, const QString& caption);
    // "AENDKZ", "änderbar": "ja"/"nein" for the stored codes; the system's
    // entries ("nein") can be neither changed nor deleted (sperrText).
    static TXKSpalte Aenderbar(const QString& ja, const QString& nein, const QString& sperrText);
    // "von" to "bis" as texts, for value lists of numbers.
    static QStringList Zahlen(int von, int bis);

    TXKSpalte& Gross();
    TXKSpalte& Verborgen();
    // Part of the record's key as the line shows it; written trimmed.
    TXKSpalte& Schluessel();
    // Set when the record is made; a change leaves it (the form locks it).
    TXKSpalte& Fest();
    TXKSpalte& Getrimmt();
    // The values the form offers.
    TXKSpalte& Werte(const QStringList& angezeigt);
    // The words the form shows and offers for the codes the record stores.
    TXKSpalte& Codes(const QStringList& gespeichert, const QStringList& angezeigt);
    TXKSpalte& Vorgabe(const QString& wert);
    // Refusal when the value is empty.
    TXKSpalte& Pflicht(const QString& text);
    // Refusal when a value is given that is no whole number from min to max.
    TXKSpalte& Bereich(int min, int max, const QString& text);
    TXKSpalte& PflichtZahl(int min, int max, const QString& text) { return Pflicht(text).Bereich(min, max, text); }
    // A stored line showing this value can be neither changed nor deleted.
    TXKSpalte& Sperrt(const QString& wert, const QString& text);
    // The record field, where it is named otherwise than the column.
    TXKSpalte& Datenfeld(const QString& name);
    // The label of the single form, where it is longer than the column's caption.
    TXKSpalte& Beschriftung(const QString& text);

    const QString& FeldImSatz() const { return FDatenfeld.isEmpty() ? Feld.Name : FDatenfeld; }

    TXKFeld Feld;
    QStringList Gespeichert, Angezeigt;
    QString VorgabeWert;
    bool IstFest = false;
    bool Trimmen = false;
    QString PflichtText;
    int Min = 0, Max = INT_MAX;
    QString BereichText;  // empty: no range
    QString SperrWert, SperrText;
    QString FormCaption;

private:
    QString FDatenfeld;
};

// A table whose records name the code: a code found there is not deleted.
struct TXKVerwendung {
    template <class TFile>
    static TXKVerwendung In(const QStringList& felder, const QString& caption, const QString& zaehler,
                            const QString& text) {
        return {[] { return std::unique_ptr<TZEV_DBFile>(std::make_unique<TFile>()); }, felder, caption, zaehler, text};
    }
    std::function<std::unique_ptr<TZEV_DBFile>()> Datei;
    QStringList Felder;  // the record fields holding the code (case ignored)
    QString Caption;     // of the progress display
    QString Zaehler;     // its counter
    QString Text;        // the refusal
};

// One of the ids a member serves: the type letter of its records and its caption.
struct TXKTabArt {
    const char* Id;
    const char* Typ;
    const char* Caption;
    static const TXKTabArt* Von(const QList<TXKTabArt>& arten, const QString& id);
    // Empty for an id not among them.
    static QString TypVon(const QList<TXKTabArt>& arten, const QString& id);
    static QString CaptionVon(const QList<TXKTabArt>& arten, const QString& id);
};

struct TXKCodeTabDeklaration {
    // Window names "frmXK<Kurz>UebForm" and "frmXK<Kurz>EdtForm"; with several
    // ids "%1" in Kurz stands for the id.
    QString Kurz{};
    QString Caption{};  // with several ids: the id's caption
    int LabelBreite = 120;
    QList<TXKSpalte> Spalten{};
    // A change deletes the old record and inserts the new one, so the key may
    // change; otherwise the record is updated in place.
    bool Ersetzend = false;
    // Refusal of a new key that exists already (also when a change moves the key).
    QString TextVorhanden{};
    QList<TXKVerwendung> Verwendungen{};
    // Several ids: their type letters and captions.
    QList<TXKTabArt> Arten{};
    // The member's records are a part of a shared file: the record field of
    // the type letter (the member's, or the id's) and other fixed key values.
    QString TypFeld{};
    QString Typ{};
    QList<std::pair<QString, QVariant>> Feste{};
    // A new record gets this computer's number ("RNR") and its next running
    // number ("LNR", NaechsteLnr).
    bool NummerJeRechner = false;
    int SortSpalte = -1;  // the overview's initial sort; -1: read order
};
