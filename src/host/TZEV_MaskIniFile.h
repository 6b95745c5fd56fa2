#pragma once
// A mask settings file: sections of keys with text values, like an ini file,
// stored in the database (table of Tmaskinifile) so that every workstation
// reads the same. It has a table of its own because its keys (language, mask,
// group, section, name) are not those of the settings masks.
//
//   TZEV_MaskIniFile ini("DEU", "Berechnungsvorschr. EK Dienstl.", "DLEKCALC", "ARTV");
//   const double p = ini.ReadFloat("DL_EK_CALC", "PROZENT", 0);
//   ini.WriteFloat("DL_EK_CALC", "PROZENT", 33.33);
//   ini.UpdateFile();  // all changes in one posting
//
// The file is read when it is opened; reads see the writes made since, the
// database sees them on UpdateFile. UpdateFile writes only the keys this
// object changed or erased, so another workstation's changes to other keys
// stay. Section and key names compare without regard to case, as in ini files;
// the spelling first stored is kept. Language, mask and names are checked:
// printable, no blanks at either end, no "]" in sections and no "=" in keys.
// Numbers are stored in the locale-independent form of TMaskWerte; a stored
// value that does not read gives the default and is reported, and its text
// stays until it is overwritten.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class TZEV_MaskIniFile {
public:
    // programm: the program or window title the file belongs to (kept for
    // information); gruppe may be empty.
    TZEV_MaskIniFile(const QString& sprache, const QString& programm, const QString& maske, const QString& gruppe = {});

    QString ReadString(const QString& sektion, const QString& name, const QString& vorgabe) const;
    int ReadInteger(const QString& sektion, const QString& name, int vorgabe) const;
    double ReadFloat(const QString& sektion, const QString& name, double vorgabe) const;
    bool ReadBool(const QString& sektion, const QString& name, bool vorgabe) const;
    void WriteString(const QString& sektion, const QString& name, const QString& wert);
    void WriteInteger(const QString& sektion, const QString& name, int wert);
    void WriteFloat(const QString& sektion, const QString& name, double wert);  // not finite: Exception
    void WriteBool(const QString& sektion, const QString& name, bool wert);

    bool SectionExists(const QString& sektion) const;
    bool ValueExists(const QString& sektion, const QString& name) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& sektion) const;  // the key names in stored order
    void EraseSection(const QString& sektion);
    void DeleteKey(const QString& sektion, const QString& name);

    // Whether there are changes UpdateFile has not written yet.
    bool Modified() const;
    // Writes the changes in one posting; a failure writes nothing, keeps the changes and throws.
    void UpdateFile();

private:
    struct Schluessel {
        QString Name;
        QString Wert;
    };
    struct Sektion {
        QString Name;
        QList<Schluessel> Schluessel_;
    };
    void Lade();
    const Sektion* FindeSektion(const QString& sektion) const;
    Sektion* FindeSektion(const QString& sektion) {
        return const_cast<Sektion*>(std::as_const(*this).FindeSektion(sektion));
    }
    const Schluessel* Finde(const QString& sektion, const QString& name) const;
    template <class T, class Lesen>
    T LiesTypisiert(const QString& sektion, const QString& name, T vorgabe, Lesen lesen, const char* operation) const;
    static QString Merkmal(const QString& sektion, const QString& name);  // case-free key of a change
    static void PruefeSektion(const QString& sektion);
    static void PruefeName(const QString& name);

    QString FSprache, FProgramm, FMaske, FGruppe;
    QList<Sektion> FSektionen;
    QSet<QString> FGeaendert;         // Merkmal of each key written or deleted since the last update
    QSet<QString> FGeloeschteSektion; // lower-case names of sections erased since the last update
};
