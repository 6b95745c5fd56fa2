/*
 * Parses the parameter catalogue text into groups, parameters with optional value lists, ACFG
 * switches and version checks. It keeps the running catalogue, which is loaded lazily from a Qt
 * resource or installed from given text. Lade reads line by line, tracking the current group and
 * the parameter whose WERT lines may follow, and turns each line failure into one Exception naming
 * the source, the line number and the line. Menu_Create builds menus from the groups, filtering
 * parameters by a computer-type set, and the lookup functions answer from the same data using the
 * trimmed, uppercased id.
 */
#include "TQLN_Parm_Katalog.h"

#include "Exception.h"
#include "TQLNProgramm.h"

#include <QFile>
#include <QRegularExpression>

// Pairs of a parameter group name and a group name; a name may appear in several pairs, as ARTIKEL
// and ARTV do.
const std::array<TParmGroup_2_TriveltaGroup, 15> C_ParmGroup_2_TriveltaGroup = {{
    {"ARTIKEL", "ARTV"},
    {"ARTIKEL", "PRODUKTE"},
    {"ETIKETT", "BELI"},
    {"ETIKETT", "ARTV"},
    {"KASSE", "VERK"},
    {"TSE", "VERK"},
    {"KUNDEN", "VERK"},
    {"KUNDEN", "OLSHOP"},
    {"ONLINE", "OLSHOP"},
    {"EINKAUF", "ARTV"},
    {"INVENTUR", "INVT"},
    {"FIBUVERW", "FIBU"},
    {"REKO", "FIBU"},
    {"PERSONAL", "FIBU"},
    {"ZEWI", "ZEWI"},
}};

// Resets the cursor FPos, which these const methods change; the cursor lives in the menu, so two
// walks over one menu object share it.
const TQLN_Parm_MenuItem* TQLN_Parm_Menu::GetFirst() const {
    FPos = 0;
    return Items.empty() ? nullptr : &Items.front();
}

const TQLN_Parm_MenuItem* TQLN_Parm_Menu::GetNext() const {
    // With three items, GetFirst gives index 0 and GetNext gives 1, then 2. The next call sets
    // FPos to 3 and returns null, and further calls stay at the end.
    if (FPos < 0 || FPos + 1 >= int(Items.size())) {
        FPos = int(Items.size());
        return nullptr;
    }
    return &Items[size_t(++FPos)];
}

// --- reading the catalogue text ----------------------------------------------

namespace {
// A failure of one line: the reader adds source, line number and the line.
struct ZeilenFehler {
    QString Grund;
    int Zeile = -1;  // another line than the one being read
};

// Throws with Zeile -1, so the catch in Lade reports the line being read.
[[noreturn]] void Fehler(const QString& grund) { throw ZeilenFehler{grund}; }

QString Entschaerft(const QString& text) {
    // "\n" in a text is a line break.
    QString t = text;
    // Replaces the two characters backslash and n, not an already decoded line break.
    return t.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// Trims first; an empty or non-numeric text fails with the field's name in the message.
int Zahl(const QString& text, const char* was) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) Fehler(QStringLiteral("%1 \"%2\" ist keine ganze Zahl").arg(QLatin1String(was), text));
    return v;
}

// "*" for the types 1 to 7, else a comma list of type numbers 0 to 7.
int RTypenSet(const QString& text) {
    // Type 0 is not in "*". As an example, "1,3" gives 2 | 8 = 10, and a repeated number only sets
    // the same bit again.
    if (text.trimmed() == QLatin1String("*")) return C_RTypen_Alle;
    int set = 0;
    const QStringList teile = text.split(QLatin1Char(','));
    for (const QString& t : teile) {
        const int typ = Zahl(t, "Der Rechnertyp");
        if (typ < 0 || typ > 7) Fehler(QStringLiteral("Rechnertyp %1 gibt es nicht (0 bis 7)").arg(typ));
        set |= 1 << typ;
    }
    return set;
}

bool IstKennung(const QString& k) {
    // The pattern is anchored and the caller trims, so an id with inner blanks or lowercase
    // letters fails.
    static const QRegularExpression re(QStringLiteral("^[A-Z0-9_]{1,8}$"));
    return re.match(k).hasMatch();
}

QString Mitte(const QString& s, const QString& name) {
    if (s.trimmed().isEmpty()) Fehler(QStringLiteral("%1 fehlt").arg(name));
    return s.trimmed();
}

// Whether a value (a stored one, the default or a value-list element) fits the parameter.
QString WertFehler(const TQLN_Parm_Def& d, const QString& w) {
    // Returns an empty text when the value fits, else the reason; callers wrap the reason into
    // their own message.
    switch (d.Typ) {
        case ptBoolean:
            if (w != QLatin1String("J") && w != QLatin1String("N")) return QStringLiteral("erwartet J oder N");
            break;
        case ptZeichen:
            if (w.size() != 1) return QStringLiteral("erwartet genau ein Zeichen");
            break;
        case ptText10:
            if (w.size() > 10) return QStringLiteral("höchstens 10 Zeichen");
            break;
        case ptInteger: {
            bool ok = false;
            const int v = w.toInt(&ok);
            if (!ok) return QStringLiteral("keine ganze Zahl");
            if (v < d.IntegerMin || v > d.IntegerMax)
                return QStringLiteral("außerhalb von %1 bis %2").arg(d.IntegerMin).arg(d.IntegerMax);
            break;
        }
        case ptZahl13:
        case ptZahl17: {
            // Allows an optional minus, digits and an optional comma part. The length limit counts
            // the sign and the comma too.
            static const QRegularExpression re(QStringLiteral("^-?[0-9]*(,[0-9]*)?$"));
            const int max = d.Typ == ptZahl13 ? 13 : 17;
            if (w.size() > max || !re.match(w).hasMatch())
                return QStringLiteral("erwartet eine Zahl mit höchstens %1 Zeichen").arg(max);
            break;
        }
        case ptString:
            if (w.size() > d.MaxLaenge) return QStringLiteral("höchstens %1 Zeichen").arg(d.MaxLaenge);
            // The digits subtype accepts an empty value. The uppercase rule applies to every
            // subtype other than free and digits, so "abc" fails there and "ABC1" passes.
            if (d.StringSubTyp == CParmStringZiffern && !w.isEmpty() &&
                !QRegularExpression(QStringLiteral("^[0-9]+$")).match(w).hasMatch())
                return QStringLiteral("nur Ziffern erlaubt");
            if (d.StringSubTyp != CParmStringFrei && d.StringSubTyp != CParmStringZiffern && w != w.toUpper())
                return QStringLiteral("nur Großbuchstaben erlaubt");
            break;
    }
    return {};
}

// A parameter line: PARM|id|caption|types|validity|type|a|b|protected|default|help
TQLN_Parm_Def LiesParm(const QStringList& f) {
    // The field count is checked first, so the indexed reads below stay inside the list.
    if (f.size() != 11) Fehler(QStringLiteral("PARM erwartet 11 Felder, die Zeile hat %1").arg(f.size()));
    TQLN_Parm_Def d;
    d.Kennung = f[1].trimmed();
    if (!IstKennung(d.Kennung))
        Fehler(QStringLiteral("Die Kennung \"%1\" ist ungültig (1 bis 8 Großbuchstaben, Ziffern oder _)").arg(d.Kennung));
    d.Bezeichnung = Mitte(f[2], QStringLiteral("Die Bezeichnung"));
    d.RTypen = RTypenSet(f[3]);
    d.Gueltigkeit = Zahl(f[4], "Die Gültigkeit");
    if (d.Gueltigkeit != CParmGueltigProRechner && d.Gueltigkeit != CParmGueltigSystemweit)
        Fehler(QStringLiteral("Die Gültigkeit muss 0 (je Rechner) oder 2 (systemweit) sein"));
    d.Typ = Zahl(f[5], "Der Werttyp");
    if (d.Typ < ptBoolean || d.Typ > ptString) Fehler(QStringLiteral("Den Werttyp %1 gibt es nicht (1 bis 7)").arg(d.Typ));
    // Fields a and b carry minimum and maximum for integers, and length and subtype for strings;
    // every other type must leave both blank.
    const bool mitAB = d.Typ == ptInteger || d.Typ == ptString;
    if (!mitAB && (!f[6].trimmed().isEmpty() || !f[7].trimmed().isEmpty()))
        Fehler(QStringLiteral("Länge oder Bereich gibt es nur für die Werttypen 4 und 7"));
    if (d.Typ == ptInteger) {
        d.IntegerMin = Zahl(f[6], "Das Minimum");
        d.IntegerMax = Zahl(f[7], "Das Maximum");
        if (d.IntegerMin > d.IntegerMax) Fehler(QStringLiteral("Das Minimum ist größer als das Maximum"));
    } else if (d.Typ == ptString) {
        d.MaxLaenge = Zahl(f[6], "Die Länge");
        if (d.MaxLaenge < 1 || d.MaxLaenge > 255) Fehler(QStringLiteral("Die Länge muss zwischen 1 und 255 liegen"));
        d.StringSubTyp = Zahl(f[7], "Der Untertyp");
    }
    const QString geschuetzt = f[8].trimmed();
    if (geschuetzt != QLatin1String("J") && geschuetzt != QLatin1String("N"))
        Fehler(QStringLiteral("Der Schutz muss J oder N sein"));
    d.Geschuetzt = geschuetzt == QLatin1String("J");
    d.Vorgabe = f[9].trimmed();
    d.Hilfe = Entschaerft(f[10].trimmed());
    // The default is checked only after type, bounds and length are set, because WertFehler reads
    // them.
    if (const QString g = WertFehler(d, d.Vorgabe); !g.isEmpty())
        Fehler(QStringLiteral("Der Vorgabewert \"%1\" passt nicht zum Parameter: %2").arg(d.Vorgabe, g));
    return d;
}

// Runs once the value list is complete. When there is a list, the default must be one of its
// values, and the error names the PARM line passed in rather than the line being read.
void PruefeWertVorrat(const TQLN_Parm_Def& d, int zeile) {
    if (d.WerteVorrat.isEmpty()) return;
    bool vorgabeDabei = false;
    for (const TQLN_Parm_Wert& w : d.WerteVorrat) vorgabeDabei = vorgabeDabei || w.Wert == d.Vorgabe;
    if (!vorgabeDabei)
        throw ZeilenFehler{
            QStringLiteral("Der Vorgabewert \"%1\" von %2 fehlt in seinem Wertevorrat").arg(d.Vorgabe, d.Kennung), zeile};
}
}  // namespace

// Clears all four containers first. When a line fails, the object keeps what was read before it;
// the callers below install only a catalogue that loaded completely.
void TQLN_Parm_KatalogDaten::Lade(const QString& inhalt, const QString& quelle) {
    Gruppen.clear();
    Parms.clear();
    ACfgSchalter.clear();
    Versionen.clear();
    const QStringList zeilen = inhalt.split(QLatin1Char('\n'));
    Gruppe* gruppe = nullptr;
    TQLN_Parm_Def* parm = nullptr;  // the parameter a value-list line belongs to
    int parmZeile = 0;
    int nr = 0;
    const auto ende = [&] {
        // The value list of a parameter is complete at its next non-value line.
        if (parm) PruefeWertVorrat(*parm, parmZeile);
        parm = nullptr;
    };
    try {
        for (; nr < zeilen.size(); ++nr) {
            QString z = zeilen[nr];
            // Strips the carriage return of CRLF text before trimming and splitting.
            if (z.endsWith(QLatin1Char('\r'))) z.chop(1);
            // Blank and comment lines do not call ende, so they may stand between the WERT lines
            // of one parameter.
            if (z.trimmed().isEmpty() || z.trimmed().startsWith(QLatin1Char('#'))) continue;
            // split always yields at least one field, so f[0] exists.
            const QStringList f = z.split(QLatin1Char('|'));
            const QString art = f[0].trimmed();
            if (art == QLatin1String("WERT")) {
                if (!parm) Fehler(QStringLiteral("WERT steht nicht unter einem PARM"));
                if (f.size() != 3) Fehler(QStringLiteral("WERT erwartet 3 Felder, die Zeile hat %1").arg(f.size()));
                const TQLN_Parm_Wert w{f[1].trimmed(), f[2].trimmed()};
                if (w.Wert.isEmpty()) Fehler(QStringLiteral("Der Wert fehlt"));
                // Besides fitting the parameter, a list value may be at most CParmWertVorratLaenge
                // characters long and must be unique in its list.
                if (w.Wert.size() > CParmWertVorratLaenge)
                    Fehler(QStringLiteral("Der Wert \"%1\" ist länger als %2 Zeichen").arg(w.Wert).arg(CParmWertVorratLaenge));
                if (const QString g = WertFehler(*parm, w.Wert); !g.isEmpty())
                    Fehler(QStringLiteral("Der Wert \"%1\" passt nicht zum Parameter: %2").arg(w.Wert, g));
                for (const TQLN_Parm_Wert& v : parm->WerteVorrat)
                    if (v.Wert == w.Wert) Fehler(QStringLiteral("Der Wert \"%1\" steht zweimal im Wertevorrat").arg(w.Wert));
                parm->WerteVorrat.append(w);
                continue;
            }
            // ende runs before any insertion into Parms below, so parm never points into Parms
            // across an insertion.
            ende();
            if (art == QLatin1String("GRUPPE")) {
                if (f.size() != 4) Fehler(QStringLiteral("GRUPPE erwartet 4 Felder, die Zeile hat %1").arg(f.size()));
                const QString name = f[1].trimmed();
                if (!IstKennung(name)) Fehler(QStringLiteral("Der Gruppenname \"%1\" ist ungültig").arg(name));
                for (const Gruppe& g : Gruppen)
                    if (g.Name == name) Fehler(QStringLiteral("Die Gruppe %1 gibt es schon").arg(name));
                Gruppen.append({name, Mitte(f[2], QStringLiteral("Die Bezeichnung")), Entschaerft(f[3].trimmed()), {}});
                // gruppe points at the group just appended and is reassigned with each GRUPPE
                // line.
                gruppe = &Gruppen.last();
            } else if (art == QLatin1String("PARM")) {
                if (!gruppe) Fehler(QStringLiteral("PARM steht vor der ersten GRUPPE"));
                TQLN_Parm_Def d = LiesParm(f);
                // Each id is defined once; a second group lists it through an AUCH line.
                if (Parms.contains(d.Kennung))
                    Fehler(QStringLiteral("Den Parameter %1 gibt es schon; in einer weiteren Gruppe steht er als AUCH")
                               .arg(d.Kennung));
                gruppe->Eintraege.append({pmaParameter, d.Kennung});
                // parmZeile keeps this line, so a default missing from the value list is reported
                // here.
                parm = &Parms.insert(d.Kennung, d).value();
                parmZeile = nr;
            } else if (art == QLatin1String("ACFG")) {
                if (f.size() != 4) Fehler(QStringLiteral("ACFG erwartet 4 Felder, die Zeile hat %1").arg(f.size()));
                // An ACFG switch is a J/N parameter with default N. It is kept apart from Parms
                // and placed in no group, and its id must not clash with a parameter or switch
                // read so far.
                TQLN_Parm_Def d;
                d.Kennung = f[1].trimmed();
                if (!IstKennung(d.Kennung))
                    Fehler(QStringLiteral("Die Kennung \"%1\" ist ungültig (1 bis 8 Großbuchstaben, Ziffern oder _)")
                               .arg(d.Kennung));
                if (Parms.contains(d.Kennung) || ACfgSchalter.contains(d.Kennung))
                    Fehler(QStringLiteral("Die Kennung %1 gibt es schon").arg(d.Kennung));
                d.Bezeichnung = Mitte(f[2], QStringLiteral("Die Bezeichnung"));
                d.Hilfe = Entschaerft(f[3].trimmed());
                d.Typ = ptBoolean;
                d.Vorgabe = QStringLiteral("N");
                ACfgSchalter.insert(d.Kennung, d);
            } else if (art == QLatin1String("AUCH")) {
                if (!gruppe) Fehler(QStringLiteral("AUCH steht vor der ersten GRUPPE"));
                if (f.size() != 2) Fehler(QStringLiteral("AUCH erwartet 2 Felder, die Zeile hat %1").arg(f.size()));
                const QString k = f[1].trimmed();
                // Only a parameter defined above can be listed again, and only once per group.
                if (!Parms.contains(k)) Fehler(QStringLiteral("Den Parameter %1 gibt es (noch) nicht").arg(k));
                for (const Eintrag& e : gruppe->Eintraege)
                    if (e.Art == pmaParameter && e.Text == k)
                        Fehler(QStringLiteral("Der Parameter %1 steht schon in dieser Gruppe").arg(k));
                gruppe->Eintraege.append({pmaParameter, k});
            } else if (art == QLatin1String("TRENNER")) {
                if (!gruppe) Fehler(QStringLiteral("TRENNER steht vor der ersten GRUPPE"));
                if (f.size() != 2) Fehler(QStringLiteral("TRENNER erwartet 2 Felder, die Zeile hat %1").arg(f.size()));
                gruppe->Eintraege.append({pmaUeberschrift, Mitte(f[1], QStringLiteral("Der Text"))});
            } else if (art == QLatin1String("VERSION")) {
                if (f.size() != 5) Fehler(QStringLiteral("VERSION erwartet 5 Felder, die Zeile hat %1").arg(f.size()));
                TZEV_ParmPrCheckVersion v;
                v.Kennung = f[1].trimmed();
                if (!Parms.contains(v.Kennung)) Fehler(QStringLiteral("Den Parameter %1 gibt es nicht").arg(v.Kennung));
                // The program name is stored uppercased. The date must be written as
                // year-month-day with four, two and two digits.
                v.Programm = Mitte(f[2], QStringLiteral("Das Programm")).toUpper();
                v.Datum = QDate::fromString(f[3].trimmed(), QStringLiteral("yyyy-MM-dd"));
                if (!v.Datum.isValid()) Fehler(QStringLiteral("Das Datum \"%1\" ist nicht im Format JJJJ-MM-TT").arg(f[3]));
                v.RTypen = RTypenSet(f[4]);
                Versionen.append(v);
            } else {
                Fehler(QStringLiteral("Unbekannte Zeilenart \"%1\"").arg(art));
            }
        }
        // Closes the value list of a parameter that ends the text.
        ende();
    } catch (const ZeilenFehler& e) {
        // A failure carried from PruefeWertVorrat points at its PARM line; the message shows the
        // 1-based number and the trimmed line.
        if (e.Zeile >= 0) nr = e.Zeile;
        throw Exception(QStringLiteral("Parameterkatalog %1, Zeile %2: %3.\n%4")
                            .arg(quelle)
                            .arg(nr + 1)
                            .arg(e.Grund, zeilen.value(nr).trimmed()));
    }
}

// --- the running catalogue ----------------------------------------------------

namespace {
struct Katalog {
    std::unique_ptr<TQLN_Parm_KatalogDaten> Daten;
};
// Holds the running catalogue, which stays empty until Daten loads it or Installiere sets it.
Katalog& K() {
    static Katalog k;
    return k;
}

// Trims and uppercases the id, so " abc " finds ABC. The returned pointer lives until the
// catalogue is replaced.
const TQLN_Parm_Def* Def(const QString& kennung) {
    const auto& parms = TQLN_Parm_Katalog::Daten().Parms;
    const auto it = parms.constFind(kennung.trimmed().toUpper());
    return it == parms.cend() ? nullptr : &it.value();
}

std::shared_ptr<TQLN_Parm_Menu> GruppenMenu(const TQLN_Parm_KatalogDaten::Gruppe& g, int rtypen) {
    auto m = std::make_shared<TQLN_Parm_Menu>();
    m->Name = g.Name;
    m->Caption = g.Caption;
    m->Beschreibung = g.Beschreibung;
    for (const auto& e : g.Eintraege) {
        if (e.Art == pmaUeberschrift) {
            m->Items.push_back({pmaUeberschrift, {}, e.Text, {}, nullptr, nullptr});
            continue;
        }
        const TQLN_Parm_Def* d = Def(e.Text);
        // Parameters not in Parms or outside the given types are left out. A parameter for types 1
        // and 3 (set 10) is hidden for rtypen 4, since 10 & 4 is 0.
        if (!d || (d->RTypen & rtypen) == 0) continue;
        m->Items.push_back({pmaParameter, d->Kennung, d->Bezeichnung, d->Hilfe, d, nullptr});
    }
    // Headings without a parameter below them say nothing.
    std::vector<TQLN_Parm_MenuItem> items;
    // One pass drops a heading at the end or one followed by another heading: [H1, H2, P] keeps H2
    // and P.
    for (size_t i = 0; i < m->Items.size(); ++i) {
        const bool leer = m->Items[i].Art == pmaUeberschrift &&
                          (i + 1 == m->Items.size() || m->Items[i + 1].Art == pmaUeberschrift);
        if (!leer) items.push_back(std::move(m->Items[i]));
    }
    m->Items = std::move(items);
    return m;
}
}  // namespace

const TQLN_Parm_KatalogDaten& TQLN_Parm_Katalog::Daten() {
    auto& k = K();
    // Loads on first use. When the resource cannot be opened or parsed, the exception passes
    // through and nothing is cached, so the next call tries again.
    if (!k.Daten) {
        const QString quelle = QStringLiteral(":/host/parmkatalog.txt");
        QFile f(quelle);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Der Parameterkatalog %1 kann nicht gelesen werden.").arg(quelle));
        auto d = std::make_unique<TQLN_Parm_KatalogDaten>();
        d->Lade(QString::fromUtf8(f.readAll()), quelle);
        k.Daten = std::move(d);
    }
    return *k.Daten;
}

void TQLN_Parm_Katalog::Installiere(const QString& inhalt, const QString& quelle) {
    // Empty text drops the installed catalogue, so the next Daten call reads the resource again.
    if (inhalt.isEmpty()) {
        K().Daten.reset();
        return;
    }
    auto d = std::make_unique<TQLN_Parm_KatalogDaten>();
    // A text that fails to parse throws here and leaves the current catalogue in place.
    d->Lade(inhalt, quelle);
    K().Daten = std::move(d);
}

std::unique_ptr<TQLN_Parm_Menu> TQLN_Parm_Katalog::Menu_Create(const QString& name, int rtypen) {
    const TQLN_Parm_KatalogDaten& daten = Daten();
    // A blank name gives the top menu: one group item per group with at least one visible entry,
    // each carrying its group menu.
    if (name.trimmed().isEmpty()) {
        auto m = std::make_unique<TQLN_Parm_Menu>();
        m->Caption = QStringLiteral("Benutzerparameter");
        for (const auto& g : daten.Gruppen) {
            std::shared_ptr<TQLN_Parm_Menu> gm = GruppenMenu(g, rtypen);
            if (gm->Items.empty()) continue;
            m->Items.push_back({pmaGruppe, g.Name, g.Caption, g.Beschreibung, nullptr, gm});
        }
        return m;
    }
    for (const auto& g : daten.Gruppen) {
        if (g.Name.compare(name.trimmed(), Qt::CaseInsensitive) != 0) continue;
        // Group names match case-insensitively, and the result is a copy of the built group menu;
        // an unknown name gives null.
        return std::make_unique<TQLN_Parm_Menu>(*GruppenMenu(g, rtypen));
    }
    return nullptr;
}

bool TQLN_Parm_Katalog::ParmWert_Vorrat_Existiert(const QString& kennung) {
    const TQLN_Parm_Def* d = Def(kennung);
    return d && !d->WerteVorrat.isEmpty();
}

bool TQLN_Parm_Katalog::ParmWert_Vorrat_Fuer(const QString& kennung, QStringList& bezeichnungen, bool mitBezeichnung,
                                              QStringList& werte) {
    // Both lists are cleared even when the answer is false.
    bezeichnungen.clear();
    werte.clear();
    const TQLN_Parm_Def* d = Def(kennung);
    if (!d || d->WerteVorrat.isEmpty()) return false;
    for (const TQLN_Parm_Wert& w : d->WerteVorrat) {
        werte << w.Wert;
        // The two lists run in parallel; without descriptions, the values themselves are listed.
        bezeichnungen << (mitBezeichnung ? w.Bezeichnung : w.Wert);
    }
    return true;
}

const TQLN_Parm_Def* TQLN_Parm_Katalog::ParmWert_Def_ByKennung(const QString& kennung) {
    // Parameters are looked up first, then ACFG switches under the same trimmed, uppercased id.
    if (const TQLN_Parm_Def* d = Def(kennung)) return d;
    const auto& acfg = Daten().ACfgSchalter;
    const auto it = acfg.constFind(kennung.trimmed().toUpper());
    return it == acfg.cend() ? nullptr : &it.value();
}

const QList<TZEV_ParmPrCheckVersion>& TQLN_Parm_Katalog::GZEV_ParmPrCheckVersion() { return Daten().Versionen; }
