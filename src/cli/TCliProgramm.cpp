/*
 * Parses the command line against the tree of TCliBefehl and runs the leaf it reaches. Words that
 * are not options walk down through the groups; options are checked against the command reached so
 * far, so they must follow their command's name. Once a leaf is reached, the remaining words
 * become its arguments. After the counts are checked the leaf runs, and every error becomes an
 * exit code: usage problems print a message with the usage line and a help hint, other exceptions
 * print their message, and all of them return 2.
 */
#include "TCliProgramm.h"

#include <QTextStream>

namespace {
// --db-ini is accepted at any level without being declared in any command's options.
const QString COptionDbIni = QStringLiteral("db-ini");

// A call that does not fit the command tree; Befehl is where it was found.
struct TAufrufProblem {
    const TCliBefehl* Befehl;
    QStringList Pfad;
    QString Text;
};

QString Befehlszeile(const QStringList& pfad) {
    // For example, the path {"acfg","zeigen"} gives the program name followed by "acfg zeigen".
    QStringList teile{QString::fromLatin1(TCliProgramm::Programmname)};
    teile << pfad;
    return teile.join(QLatin1Char(' '));
}

QString Aufrufzeile(const TCliBefehl& b, const QStringList& pfad) {
    QString z = QStringLiteral("Aufruf: ") + Befehlszeile(pfad);
    // A group gets a generic usage line, without its own Aufruf text or --db-ini.
    if (!b.Unterbefehle.isEmpty()) return z + QStringLiteral(" <Befehl> [Optionen]");
    if (!b.Aufruf.isEmpty()) z += QLatin1Char(' ') + b.Aufruf;
    if (b.Datenbank) z += QStringLiteral(" [--db-ini DATEI]");
    return z;
}

void Spalten(QTextStream& aus, const QList<std::pair<QString, QString>>& zeilen) {
    qsizetype breite = 0;
    // Every left column is padded to the longest one plus two: "--rechner N" (11) and "--help" (6)
    // both become 13 wide.
    for (const auto& [links, rechts] : zeilen) breite = std::max(breite, links.size());
    for (const auto& [links, rechts] : zeilen) aus << "  " << links.leftJustified(breite + 2) << rechts << '\n';
}

void Hilfe(const TCliBefehl& b, const QStringList& pfad, QTextStream& aus) {
    aus << Aufrufzeile(b, pfad) << "\n\n" << b.Beschreibung << '\n';
    QList<std::pair<QString, QString>> zeilen;
    if (!b.Unterbefehle.isEmpty()) {
        for (const TCliBefehl& u : b.Unterbefehle) zeilen.append({u.Name, u.Kurz});
        aus << "\nBefehle:\n";
        Spalten(aus, zeilen);
        aus << "\nDie Hilfe eines Befehls: " << Befehlszeile(pfad) << " <Befehl> --help\n";
        return;
    }
    for (const TCliOption& o : b.Optionen)
        zeilen.append(
            {QStringLiteral("--") + o.Name + (o.Wertname.isEmpty() ? QString() : QLatin1Char(' ') + o.Wertname),
             o.Hilfe});
    if (b.Datenbank)
        zeilen.append({QStringLiteral("--db-ini DATEI"),
                       QStringLiteral("diese Datenbank-Ini statt der der Installation verwenden")});
    zeilen.append({QStringLiteral("--help"), QStringLiteral("diese Hilfe zeigen")});
    aus << "\nOptionen:\n";
    Spalten(aus, zeilen);
}

}  // namespace

TCliProgramm::TCliProgramm(QList<TCliBefehl> befehle) {
    FWurzel.Name = QString::fromLatin1(Programmname);
    FWurzel.Beschreibung = QStringLiteral(
        "Verwaltet die Installation des Konfigurations-Centers ohne Oberfläche: auf derselben Datenbank\n"
        "und mit denselben Ini-Dateien wie das Programm trivelta. Ergebnisse stehen auf der\n"
        "Standardausgabe, eine Zeile je Eintrag, die Felder durch Tabulatoren getrennt; Meldungen\n"
        "stehen auf der Standardfehlerausgabe.\n"
        "\n"
        "Rückgabewerte: 0 erfolgreich; 1 eine Prüfung hat ein Problem gefunden oder ein Vergleich\n"
        "Unterschiede; 2 falscher Aufruf, oder der Befehl konnte nicht ausgeführt werden (zum Beispiel,\n"
        "weil es die Datenbank nicht gibt).");
    FWurzel.Unterbefehle = std::move(befehle);
}

TCliProgramm TCliProgramm::Standard() {
    return TCliProgramm({CliBefehlKonfiguratoren(), CliBefehlACfg(), CliBefehlParameter(), CliBefehlPruefen(),
                          CliBefehlTabelle(), CliBefehlBenutzer()});
}

int TCliProgramm::Ausfuehren(const QStringList& args, QTextStream& aus, QTextStream& fehler) const {
    // The lambda problem captures b and pfad by reference, so each problem names the command
    // reached at the moment it is thrown.
    const TCliBefehl* b = &FWurzel;
    QStringList pfad;
    TCliAufruf aufruf;
    TCliKontext kontext(aus, fehler);
    try {
        const auto problem = [&](const QString& text) { return TAufrufProblem{b, pfad, text}; };
        bool dbIniGegeben = false;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            // --help ends parsing at once with exit code 0, so "acfg --help zeigen" shows the help
            // of acfg, not of zeigen.
            if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
                Hilfe(*b, pfad, aus);
                return cliOk;
            }
            // A lone "--" is not taken as an option; it falls through to the dash check below and
            // is rejected.
            if (a.startsWith(QStringLiteral("--")) && a.size() > 2) {
                const qsizetype gleich = a.indexOf(QLatin1Char('='));
                // "--typ=66" gives the name "typ" and the value "66"; without '=', the whole rest
                // is the name.
                const QString name = a.mid(2, gleich < 0 ? -1 : gleich - 2);
                // "--name=wert" or the next argument
                const auto wert = [&](const QString& wertname) {
                    if (gleich >= 0) return a.mid(gleich + 1);
                    // A next word that starts with "--" is never taken as a value, while a value
                    // with a single leading '-' is accepted.
                    if (i + 1 >= args.size() || args[i + 1].startsWith(QStringLiteral("--")))
                        throw problem(QStringLiteral("--%1 erwartet einen Wert (%2).").arg(name, wertname));
                    return args[++i];
                };
                if (name == COptionDbIni) {
                    if (dbIniGegeben) throw problem(QStringLiteral("--db-ini darf nur einmal angegeben werden."));
                    kontext.DbIni = wert(QStringLiteral("DATEI"));
                    dbIniGegeben = true;
                    continue;
                }
                const TCliOption* o = b->Option(name);
                if (!o) throw problem(QStringLiteral("Unbekannte Option --%1.").arg(name));
                // operator[] creates the entry here, and Max is checked before the new value is
                // added, so with Max 1 the second occurrence fails.
                QStringList& werte = aufruf.Optionen[name];
                if (werte.size() >= o->Max)
                    throw problem(
                        o->Max == 1
                            ? QStringLiteral("--%1 darf nur einmal angegeben werden.").arg(name)
                            : QStringLiteral("--%1 darf höchstens %2-mal angegeben werden.").arg(name).arg(o->Max));
                // A switch stores an empty string, so that Hat and the value count work for
                // switches too.
                if (o->Wertname.isEmpty()) {
                    if (gleich >= 0) throw problem(QStringLiteral("--%1 erwartet keinen Wert.").arg(name));
                    werte << QString();
                } else {
                    werte << wert(o->Wertname);
                }
                continue;
            }
            // Single-dash words other than -h are rejected; a lone "-" counts as a command name or
            // an argument.
            if (a.startsWith(QLatin1Char('-')) && a.size() > 1)
                throw problem(QStringLiteral("Unbekannte Option %1.").arg(a));
            // As long as the current command is a group, words choose sub-commands; from a leaf
            // on, they are collected as arguments.
            if (!b->Unterbefehle.isEmpty()) {
                const TCliBefehl* u = b->Unterbefehl(a);
                if (!u) throw problem(QStringLiteral("Unbekannter Befehl \"%1\".").arg(a));
                b = u;
                pfad << a;
                continue;
            }
            aufruf.Argumente << a;
        }
        if (!b->Unterbefehle.isEmpty()) throw problem(QStringLiteral("Es fehlt der Befehl."));
        // The minimum counts can only be checked once the whole line has been read.
        for (const TCliOption& o : b->Optionen)
            if (aufruf.Werte(o.Name).size() < o.Min)
                throw problem(
                    o.Min == 1
                        ? QStringLiteral("Die Option --%1 fehlt.").arg(o.Name)
                        : QStringLiteral("Die Option --%1 muss %2-mal angegeben werden.").arg(o.Name).arg(o.Min));
        if (aufruf.Argumente.size() > b->MaxArgumente)
            throw problem(QStringLiteral("Zu viele Argumente: %1.")
                              .arg(aufruf.Argumente.mid(b->MaxArgumente).join(QLatin1Char(' '))));
        if (aufruf.Argumente.size() < b->MinArgumente) throw problem(QStringLiteral("Es fehlen Argumente."));
        // TCliAufrufFehler derives from Exception, so it must be caught here and turned into a
        // usage problem before the outer Exception handler sees it.
        try {
            return b->Ausfuehren(aufruf, kontext);
        } catch (const TCliAufrufFehler& e) {
            throw problem(e.Message());
        }
    } catch (const TAufrufProblem& p) {
        fehler << Programmname << ": " << p.Text << '\n'
               << Aufrufzeile(*p.Befehl, p.Pfad) << '\n'
               << "Hilfe: " << Befehlszeile(p.Pfad) << " --help\n";
        return cliFehler;
    } catch (const Exception& e) {
        kontext.Meldung(e.Message());
        return cliFehler;
    } catch (const std::exception& e) {
        kontext.Meldung(QStringLiteral("Unerwarteter Fehler: %1").arg(QString::fromUtf8(e.what())));
        return cliFehler;
    }
}
