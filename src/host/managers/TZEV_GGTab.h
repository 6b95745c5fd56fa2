#pragma once
// The size-run table manager: size runs (up to 100 sizes each) and size-run
// assignments (every size of one run mapped onto a size of another). The only
// way to read and write them; every posting of several records is one
// QLNBuchung. Two shared instances: GGTab_Glob() lists every size run,
// GGTab_Glob_NurAktive() only the active ones; both read any run by name.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

class TAAFile;

constexpr int CGGMaxSlots = 100;

struct TZEV_GG_Slot {
    QString KurzBez;      // short size, at most 3 characters
    QString LangBez;      // long size, at most 7 characters
    qint32 KassenGr = 0;  // the till size; 0 = none
    bool Leer() const { return KurzBez.isEmpty() && LangBez.isEmpty() && KassenGr == 0; }
    bool operator==(const TZEV_GG_Slot&) const = default;
};

// A size run: its name and slots 0..99; Min/Max are the used range.
struct TZEV_Intv100_Sortiment_ZEV_GG {
    QString Name;
    int Min = -1;
    int Max = -1;
    std::array<TZEV_GG_Slot, CGGMaxSlots> Slots;

    void Init();
    // The used range: lowest and highest slot that is not empty (-1 when none).
    void MinMax_Bestimmen();
    bool Index_InRange(int i) const { return Min >= 0 && i >= Min && i <= Max; }
    // The slot whose till size is kassenGr, -1 when none.
    int Index4KassenGroesse(qint32 kassenGr) const;
};

// An assignment: byte i is the main run's slot of assigned slot i, -1 = none.
struct TZEV_Intv100_Sortiment_GGZ {
    qint8 Min = -1;  // the 2-byte head: lowest and highest mapped slot
    qint8 Max = -1;
    std::array<qint8, CGGMaxSlots> Zuord;

    TZEV_Intv100_Sortiment_GGZ() { Init(); }
    void Init();
    void MinMax_Bestimmen();
    bool Index_InRange(int i) const { return Min >= 0 && i >= Min && i <= Max; }
    // Head and the 100 bytes as stored (102 bytes).
    QByteArray AlsBytes() const;
    static TZEV_Intv100_Sortiment_GGZ AusBytes(const QByteArray& b);
    bool operator==(const TZEV_Intv100_Sortiment_GGZ&) const = default;
};

class TZEV_GGTab {
public:
    explicit TZEV_GGTab(bool nurAktive) : FNurAktive(nurAktive) {}

    // Names in name order.
    QStringList ZEVGG_List_Get() const;
    // Name and description of every listed size run, in name order, in one read.
    QList<QPair<QString, QString>> ZEVGG_Texte_Get() const;
    // Name and description of the listed size runs from von to bis (both included), in name order.
    QList<QPair<QString, QString>> ZEVGG_Bereich_Get(const QString& von, const QString& bis) const;
    bool GetZEV_GG(const QString& name, QString& bezeichnung, TZEV_Intv100_Sortiment_ZEV_GG& gg) const;
    bool GetZEV_GG(const QString& name, QString& bezeichnung, bool& aktiv, TZEV_Intv100_Sortiment_ZEV_GG& gg) const;
    // Inserts or replaces the size run with its description and active flag.
    // Refuses (German Exception) a name that is not 3 characters 0-9/A-Z or is
    // "000", a missing description and sizes longer than their fields.
    void Buchen_ZEV_GG(TZEV_Intv100_Sortiment_ZEV_GG gg, const QString& bezeichnung, bool aktiv);
    // Deletes the size run with every assignment it takes part in, in one
    // posting; refuses while articles, open size-run changes or rules for
    // alternative size runs use it.
    void Loeschen_ZEV_GG(const QString& name);

    bool Get_GGZ(const QString& zuordGG, const QString& mainGG, TZEV_Intv100_Sortiment_GGZ& ggz) const;
    // eigeneBuchung: the write is a posting of its own; false: the caller's posting holds it.
    void Buchen_GGZ(const QString& zuordGG, const QString& mainGG, bool eigeneBuchung, TZEV_Intv100_Sortiment_GGZ ggz);
    // Deletes the assignment and the alternative-size-run data that depend on it.
    void Loeschen_GGZ(const QString& zuordGG, const QString& mainGG, bool eigeneBuchung);
    // The assignments the size run takes part in, as "assigned > main";
    // nurZugeordnet: only those in which it is the assigned run.
    QStringList GGZ_Liste_4_GG(const QString& name, bool nurZugeordnet) const;

    // In-use tests, each one indexed read.
    static bool GGInArtikeln(TAAFile& aa, const QString& name);
    static bool GGAenderungOffen(const QString& name);
    // Records a size-run change (articles to move from alt to neu); its number.
    static int GGAenderungAnlegen(const QString& alt, const QString& neu);

    // The size-run key of a typed name: trimmed and upper case.
    static QString Schluessel(const QString& name) { return name.trimmed().toUpper(); }
    // 3 characters of 0-9 and A-Z.
    static bool NameGueltig(const QString& name);
    static QString ZuordnungsText(const QString& zuordGG, const QString& mainGG);

private:
    bool FNurAktive;
};

TZEV_GGTab& GGTab_Glob();
TZEV_GGTab& GGTab_Glob_NurAktive();
