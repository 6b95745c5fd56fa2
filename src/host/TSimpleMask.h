#pragma once
// The settings of one mask, stored in the database so that every workstation
// sees the same: global values (one per installation) and local values (one
// per terminal, under the local key "<own computer number>-<own terminal id>"
// unless the caller names another key).
//
//   TSimpleMask m("CFGVERKBEST", "CFGVERK");
//   const QString auswahl = m.ReadLocalDef("VERKFILIALAUSWAHL", {});
//   m.AddLocalWriteCommand("VERKFILIALAUSWAHL", neu);
//   m.ExecuteCommands();  // every command in one posting, or none
//
// Identifiers and value names are 1 to 20 (names 40) letters A-Z, digits and
// "_"; a bad one is refused with an Exception before anything is read or
// written. Values are texts of any length; numbers and switches are kept in the
// text forms of TMaskWerte. A local value does not fall back to the global one.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSimpleMask {
public:
    explicit TSimpleMask(const QString& kennung1, const QString& kennung2 = {}, const QString& kennung3 = {});

    // "<computer number>-<terminal id>"; the terminal id is checked here.
    static QString LokalerSchluessel(int rnr, const QString& terminal);
    static QString EigenerLokalerSchluessel();  // of the session's computer and terminal
    // Local values of another place from now on (commands added before keep theirs).
    void SetLocalKey(const QString& schluessel);
    QString LocalKey() const;

    // The stored value, or vorgabe when there is none. A stored number or switch
    // that does not read gives vorgabe and is reported; the text stays as it is.
    QString ReadGlobalDef(const QString& name, const QString& vorgabe) const;
    QString ReadLocalDef(const QString& name, const QString& vorgabe) const;
    int ReadGlobalIntegerDef(const QString& name, int vorgabe) const;
    int ReadLocalIntegerDef(const QString& name, int vorgabe) const;
    double ReadGlobalFloatDef(const QString& name, double vorgabe) const;
    double ReadLocalFloatDef(const QString& name, double vorgabe) const;
    bool ReadGlobalBoolDef(const QString& name, bool vorgabe) const;
    bool ReadLocalBoolDef(const QString& name, bool vorgabe) const;

    // Writes collected until ExecuteCommands; reads do not see them before.
    void AddGlobalWriteCommand(const QString& name, const QString& wert);
    void AddLocalWriteCommand(const QString& name, const QString& wert);
    int CommandCount() const { return int(FBefehle.size()); }
    void ClearCommands() { FBefehle.clear(); }
    // Writes every command in one posting and forgets them. A failure writes
    // nothing, keeps the commands and throws.
    void ExecuteCommands();
    // One value at once, in a posting of its own; pending commands stay pending.
    void WriteGlobal(const QString& name, const QString& wert);
    void WriteLocal(const QString& name, const QString& wert);

private:
    struct Befehl {
        QString Ort;  // empty: global
        QString Name;
        QString Wert;
    };
    std::optional<QString> Lies(const QString& ort, const QString& name) const;
    QString LiesDef(const QString& ort, const QString& name, const QString& vorgabe) const;
    template <class T, class Lesen>
    T LiesTypisiert(const QString& ort, const QString& name, T vorgabe, Lesen lesen, const char* operation) const;
    void Schreibe(const QList<Befehl>& befehle, const QString& kontext);
    QString FKennung[3];
    mutable std::optional<QString> FOrt;  // the local key, taken on first use
    QList<Befehl> FBefehle;
};
