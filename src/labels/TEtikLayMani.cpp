/*
 * Keeps the layout being edited and stores layouts as records whose data is the JSON text of the
 * layout file format. Lese and Schreibe are the record access for single layouts; loading,
 * creating, importing and saving go through them. Saving, creating, importing and deleting each
 * wrap their write in a QLNBuchung. FLayout is the edited copy and FGespeichert the state last
 * shown or saved; HasChanged compares the two. Checks that need every layout, such as duplicate
 * names and the next free number, load a second manager instance.
 */
#include "TEtikLayMani.h"

#include "TEtikLayDatei.h"
#include "TEtikLayDruck.h"
#include "host/Exception.h"
#include "host/HostPaths.h"
#include "host/QLNBuchung.h"
#include "host/records/Tetiklayfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {
// Salt, a colon and the password, as UTF-8 hashed with SHA-256 and written as 64 hex digits.
QString Hash(const QString& salz, const QString& passwort) {
    return QString::fromLatin1(
        QCryptographicHash::hash((salz + u':' + passwort).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The stored text must read back; a layout that would not is never stored.
void PruefeSpeicherbar(const TEtikLayout& l) {
    try {
        // A round trip through the file format applies every check of the reader, so a layout the
        // reader would refuse is stopped before it is stored.
        TEtikLayDatei::Lese(TEtikLayDatei::Schreibe(l));
    } catch (const Exception& e) {
        throw Exception::BenutzerFehler(
            QStringLiteral("Das Layout kann so nicht gespeichert werden.%1")
                .arg(e.Message().section(QStringLiteral(": "), 1, -1).prepend(QLatin1Char(' '))),
            e.Message());
    }
}

int NummerAusKey(const QString& key) {
    bool ok = false;
    // Blanks around the key are ignored, so " 7 " gives 7; 0, 1000 or text throw.
    const int nr = key.trimmed().toInt(&ok);
    if (!ok || nr < 1 || nr > 999) throw Exception(QStringLiteral("„%1“ ist keine Layoutnummer.").arg(key));
    return nr;
}
}  // namespace

TEtikLayout& TEtikLayMani::Lay() {
    if (!FLayout) throw Exception(QStringLiteral("Es ist kein Layout geladen."));
    return *FLayout;
}
// The const overload calls the other one, so it throws the same way when nothing is loaded.
const TEtikLayout& TEtikLayMani::Lay() const { return const_cast<TEtikLayMani*>(this)->Lay(); }

void TEtikLayMani::LoadLayouts() {
    FListe.clear();
    Tetiklayfile f;
    f.Open(0);
    f.SetIndex(f.IndexPrimaer);
    // Walks the whole table in primary-index order and keeps only number, name and own flag, not
    // the data.
    for (bool ok = f.Get_first(); ok; ok = f.Get_next())
        FListe << Eintrag{f.Nr.GetWert(), f.Name.GetWert(), f.Eigen.GetWert()};
    f.Close();
}

std::optional<TEtikLayout> TEtikLayMani::Lese(int nr, bool* eigen) {
    Tetiklayfile f;
    f.Open(0);
    f.SetIndex(f.IndexPrimaer);
    f.ClearBuffer();
    f.Nr.SetWert(nr);
    if (!f.Get_eq()) return std::nullopt;
    if (eigen) *eigen = f.Eigen.GetWert();
    // A stored text that no longer passes the reader throws here rather than returning a partial
    // layout.
    TEtikLayout lay = TEtikLayDatei::Lese(f.Daten.GetWert());
    lay.Nummer = nr;  // the record's key decides
    return lay;
}

void TEtikLayMani::Schreibe(const TEtikLayout& lay, bool eigen, bool neu) {
    Tetiklayfile f;
    f.Open(2);
    f.SetIndex(f.IndexPrimaer);
    f.ClearBuffer();
    f.Nr.SetWert(lay.Nummer);
    // The lookup decides between insert and update; for a new layout an existing number is refused
    // rather than overwritten.
    const bool vorhanden = f.Get_eq();
    if (neu && vorhanden)
        throw Exception::BenutzerFehler(QStringLiteral("Das Layout %1 gibt es schon.").arg(TEtikLay::NummerText(lay.Nummer)));
    // With no record found, the buffer is cleared so that only the values set below are written;
    // the key is set again after clearing.
    if (!vorhanden) f.ClearBuffer();
    f.Nr.SetWert(lay.Nummer);
    f.Name.SetWert(lay.Name);
    f.Papiertyp.SetWert(lay.Papiertyp);
    f.Eigen.SetWert(eigen);
    f.Daten.SetWert(TEtikLayDatei::Schreibe(lay));
    f.Write(vorhanden ? wrdonUpdate : wrdonInsert);
    f.Close();
}

void TEtikLayMani::Zeige(const TEtikLayout& lay, bool eigen) {
    // Both copies start equal, so a freshly shown layout has no changes.
    FLayout = lay;
    FGespeichert = lay;
    FEigen = eigen;
    FTemplates = TEtikLay::StandardTemplates(lay);
}

void TEtikLayMani::LoadLayout(const QString& key) {
    bool eigen = false;
    const auto lay = Lese(NummerAusKey(key), &eigen);
    if (!lay) throw Exception::BenutzerFehler(QStringLiteral("Das Layout %1 gibt es nicht.").arg(key));
    Zeige(*lay, eigen);
}

void TEtikLayMani::ClearLayout() {
    // FGespeichert stays as it is, but HasChanged needs FLayout, so it reports no change
    // afterwards.
    FLayout.reset();
    FTemplates.clear();
}

void TEtikLayMani::SetLayoutPasswort(const QString& passwort) {
    if (passwort.isEmpty()) {
        Lay().PasswortHash.clear();
        return;
    }
    // A fresh 64-bit salt for each password, written in hex, so it cannot contain the ':'
    // separator.
    const QString salz = QString::number(QRandomGenerator::system()->generate64(), 16);
    Lay().PasswortHash = QStringLiteral("sha256:%1:%2").arg(salz, Hash(salz, passwort));
}

bool TEtikLayMani::PasswortPruefen(const QString& eingabe) const {
    const QStringList t = Lay().PasswortHash.split(u':');
    // An empty or malformed hash does not split into three parts and fails; otherwise the input is
    // hashed again with the stored salt.
    return t.size() == 3 && t[0] == QLatin1String("sha256") && Hash(t[1], eingabe) == t[2];
}

bool TEtikLayMani::HasChanged() const { return FLayout && *FLayout != FGespeichert; }

void TEtikLayMani::IgnoreChange() {
    // Returns to the state last shown or saved; without a layout nothing happens.
    if (FLayout) *FLayout = FGespeichert;
}

int TEtikLayMani::TestData(bool confirmed) const {
    const TEtikLayout& l = Lay();
    // The duplicate check below reads every layout and is skipped once the user has confirmed the
    // name.
    if (l.Name.trimmed().isEmpty() || l.Name.size() > TEtikLay::CNameLaenge) return CTestNameFehlt;
    if (!confirmed) {
        TEtikLayMani alle;
        alle.LoadLayouts();
        for (const Eintrag& e : alle.FListe)
            if (e.Nr != l.Nummer && e.Name.trimmed().compare(l.Name.trimmed(), Qt::CaseInsensitive) == 0)
                return CTestNameDoppelt;
    }
    // Width and height are checked only for paper types whose size can be edited.
    const bool frei = TEtikLay::Papier(l.Papiertyp).GroesseEditierbar;
    auto massOk = [](double v) { return v > 0 && v <= TEtikLay::CMaxMM; };
    if (frei && !massOk(l.Breite)) return CTestBreite;
    if (frei && !massOk(l.Hoehe)) return CTestHoehe;
    if (l.EtikAnz < 1 || l.EtikAnz > 9) return CTestAnzahl;
    if (l.GapHorz < 0 || l.GapHorz > TEtikLay::CMaxMM) return 0;
    // a sheet must hold at least one label
    if (TEtikLay::EtikettPositionen(l).isEmpty()) return frei ? CTestBreite : 0;
    return CTestOK;
}

void TEtikLayMani::SaveLayout() {
    // A copy is checked and written, so FGespeichert below matches exactly what was stored.
    const TEtikLayout l = Lay();
    PruefeSpeicherbar(l);
    QLNBuchung b(3, QStringLiteral("TEtikLayMani.SaveLayout"));
    Schreibe(l, FEigen, false);
    b.Ende(QStringLiteral("TEtikLayMani.SaveLayout"));
    // Set only after the write returned, so a failed save leaves HasChanged true.
    FGespeichert = l;
}

int TEtikLayMani::NaechsteNummer() const {
    TEtikLayMani alle;
    alle.LoadLayouts();
    int nr = 1;
    // Example: numbers 1, 2 and 5 give 6.
    for (const Eintrag& e : alle.FListe)
        if (e.Nr >= nr) nr = e.Nr + 1;
    if (nr > 999) {
        // fill a gap when the numbers reach the top
        QSet<int> belegt;
        for (const Eintrag& e : alle.FListe) belegt.insert(e.Nr);
        // Once 999 is taken, the lowest free number is used: with 1, 2 and 999 present, 3 is
        // chosen.
        for (nr = 1; nr <= 999 && belegt.contains(nr); ++nr) {}
        if (nr > 999) throw Exception::BenutzerFehler(QStringLiteral("Es sind schon 999 Layouts angelegt."));
    }
    return nr;
}

int TEtikLayMani::CreateNewLayout(const QString& name, bool copy, int papiertyp) {
    TEtikLayout neu;
    if (copy) {
        // A copy keeps details and sizes but drops protection and password.
        neu = Lay();
        neu.Geschuetzt = false;
        neu.PasswortHash.clear();
    } else {
        const TEtikPapier& p = TEtikLay::Papier(papiertyp);
        neu.Papiertyp = papiertyp;
        // Paper with columns takes width and height from the paper table and sets the count to 1.
        if (p.Spalten > 0) {
            neu.Breite = p.Breite;
            neu.Hoehe = p.Hoehe;
            neu.EtikAnz = 1;
        }
        neu.Details = TEtikLay::StandardDetails(papiertyp);
    }
    neu.Name = name.trimmed();
    if (neu.Name.isEmpty() || neu.Name.size() > TEtikLay::CNameLaenge)
        throw Exception::BenutzerFehler(QStringLiteral("Bitte geben Sie einen Namen mit höchstens 40 Zeichen ein."));
    // The number comes from a fresh read of every layout, done before the transaction opens.
    neu.Nummer = NaechsteNummer();
    // a layout made here is one of the installation's own
    QLNBuchung b(3, QStringLiteral("TEtikLayMani.CreateNewLayout"));
    Schreibe(neu, true, true);
    b.Ende(QStringLiteral("TEtikLayMani.CreateNewLayout"));
    Zeige(neu, true);
    return neu.Nummer;
}

void TEtikLayMani::LayoutLoeschen(const QString& key) {
    const int nr = NummerAusKey(key);
    QLNBuchung b(3, QStringLiteral("TEtikLayMani.LayoutLoeschen"));
    Tetiklayfile f;
    f.Open(2);
    f.SetIndex(f.IndexPrimaer);
    f.ClearBuffer();
    f.Nr.SetWert(nr);
    if (!f.Get_eq()) throw Exception::BenutzerFehler(QStringLiteral("Das Layout %1 gibt es nicht.").arg(key));
    f.Write(wrdonDelete);
    f.Close();
    b.Ende(QStringLiteral("TEtikLayMani.LayoutLoeschen"));
    // The edited layout is dropped only when it is the one deleted.
    if (FLayout && FLayout->Nummer == nr) ClearLayout();
}

void TEtikLayMani::ExportLayout(const QString& fileName) { TEtikLayDatei::SchreibeDatei(fileName, Lay()); }

int TEtikLayMani::ImportLayout(const QString& fileName) {
    TEtikLayout lay = TEtikLayDatei::LeseDatei(fileName);  // throws before anything is stored
    bool eigen = false;
    // An imported layout keeps its number unless that number is taken, in which case it gets the
    // next free one. It is stored as not own and is not shown.
    if (Lese(lay.Nummer, &eigen)) lay.Nummer = NaechsteNummer();
    QLNBuchung b(3, QStringLiteral("TEtikLayMani.ImportLayout"));
    Schreibe(lay, false, true);
    b.Ende(QStringLiteral("TEtikLayMani.ImportLayout"));
    return lay.Nummer;
}

QString TEtikLayMani::VorlagenOrdner() { return HostPaths::DataDir() + QStringLiteral("/etiketten"); }

QString TEtikLayMani::VorlageDatei(int nummer, const QString& endung) {
    // The result is the data folder's "etiketten" subfolder with "etikett_", the number text and
    // the extension, e.g. "etikett_<number>.lay".
    return VorlagenOrdner() + QStringLiteral("/etikett_%1.%2").arg(TEtikLay::NummerText(nummer), endung);
}

void TEtikLayMani::ReportErzeugen() {
    const TEtikLayout& l = Lay();
    if (!QDir().mkpath(VorlagenOrdner()))
        throw Exception::BenutzerFehler(QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden.").arg(VorlagenOrdner()));
    // The layout file and a PDF sample sheet are written side by side under the same number.
    TEtikLayDatei::SchreibeDatei(VorlageDatei(l.Nummer, QStringLiteral("lay")), l);
    TEtikLayDruck::MusterPdf(l, VorlageDatei(l.Nummer, QStringLiteral("pdf")));
}

bool TEtikLayMani::TestOwnLayoutsOK() {
    TEtikLayMani alle;
    alle.LoadLayouts();
    for (const Eintrag& e : alle.FListe) {
        if (!e.Eigen) continue;
        alle.LoadLayout(TEtikLay::NummerText(e.Nr));
        if (alle.TestData(false) != CTestOK) return false;
        // Each own layout must pass the checks and have a template file whose bytes equal what
        // writing it now produces; a missing or differing file fails the whole test.
        QFile f(VorlageDatei(e.Nr, QStringLiteral("lay")));
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != TEtikLayDatei::Schreibe(alle.Layout())) return false;
    }
    return true;
}
