#pragma once
// The label-layout manager: the list of layouts, one loaded layout with its
// header, details and field templates, the checks before storing, storing,
// creating, deleting, export and import of layout files, and the printable
// template of a layout. Windows and the automatic export run call it; it
// shows no window.
//
//   TEtikLayMani m;
//   m.LoadLayouts();
//   m.LoadLayout(TEtikLay::NummerText(m.GetNr(0)));
//   m.SetLayoutName("Schuhe");
//   if (m.TestData(false) == 1) m.SaveLayout();

#include "TEtikLayout.h"

#include <optional>

class TEtikLayMani {
public:
    // Result codes of TestData.
    enum : int {
        CTestOK = 1,
        CTestNameFehlt = 1008,
        CTestNameDoppelt = 1009,
        CTestBreite = 1010,
        CTestHoehe = 1011,
        CTestAnzahl = 1017,
    };

    // The list of all layouts, by number.
    void LoadLayouts();
    int GetCount() const { return int(FListe.size()); }
    int GetNr(int i) const { return FListe.at(i).Nr; }
    QString GetName(int i) const { return FListe.at(i).Name; }
    bool GetHasInstance(int i) const { return FListe.at(i).Eigen; }

    // Loads the layout with the three-digit key ("007"); throws when there is none.
    void LoadLayout(const QString& key);
    void ClearLayout();
    bool GetLayoutEmpty() const { return !FLayout.has_value(); }

    int GetLayoutNummer() const { return Lay().Nummer; }
    void SetLayoutNummer(int nr) { Lay().Nummer = nr; }
    QString GetLayoutName() const { return Lay().Name; }
    void SetLayoutName(const QString& n) { Lay().Name = n; }
    int GetLayoutPapiertyp() const { return Lay().Papiertyp; }
    double GetLayoutWidth() const { return Lay().Breite; }
    void SetLayoutWidth(double w) { Lay().Breite = w; }
    double GetLayoutHeight() const { return Lay().Hoehe; }
    void SetLayoutHeight(double h) { Lay().Hoehe = h; }
    int GetLayoutEtikAnz() const { return Lay().EtikAnz; }
    void SetLayoutEtikAnz(int n) { Lay().EtikAnz = n; }
    double GetLayoutGapHorz() const { return Lay().GapHorz; }
    void SetLayoutGapHorz(double g) { Lay().GapHorz = g; }
    bool GetLayoutQuerformat() const { return Lay().Querformat; }
    void SetLayoutQuerformat(bool q) { Lay().Querformat = q; }
    bool GetLayoutGeschuetzt() const { return Lay().Geschuetzt; }
    void SetLayoutGeschuetzt(bool g) { Lay().Geschuetzt = g; }
    TLayDetailCollection& GetLayout() { return Lay().Details; }
    const TEtikLayout& Layout() const { return Lay(); }
    // Whether the loaded layout is one of the installation's own.
    bool GetLayoutEigen() const { return FEigen; }
    void SetLayoutEigen(bool e) { FEigen = e; }

    int GetTemplatesCount() const { return int(FTemplates.size()); }
    const TLayTemplate& GetTemplatesItems(int i) const { return FTemplates.at(i); }

    // The password of a protected layout (kept as a salted hash); an empty
    // text removes it. A protected layout without a password opens for no one
    // but the service mode.
    void SetLayoutPasswort(const QString& passwort);
    bool PasswortPruefen(const QString& eingabe) const;

    bool HasChanged() const;
    void IgnoreChange();  // back to the stored state

    // 1 when the loaded layout may be stored; see the result codes. A name
    // another layout has (case ignored) is 1009 unless confirmed.
    int TestData(bool confirmed) const;
    // Stores the loaded layout in one posting.
    void SaveLayout();
    // A new layout with the next free number, a copy of the loaded one when
    // copy is true (with the loaded one's paper type); it becomes the loaded
    // layout, one of the installation's own. Returns its number.
    int CreateNewLayout(const QString& name, bool copy, int papiertyp);
    void LayoutLoeschen(const QString& key);

    // Writes the loaded layout to the file (extension "lay" added when missing).
    // Failures are thrown.
    void ExportLayout(const QString& fileName);
    // Reads a layout file and stores it as a new layout (not an own one): under its own number
    // when that is free, otherwise under the next free one, so an existing
    // layout is never overwritten. Returns the number; a bad file is thrown
    // and nothing is stored.
    int ImportLayout(const QString& fileName);

    // The printable template of the loaded layout (layout file and sample
    // sheet in the template folder); throws on failure.
    void ReportErzeugen();
    // True when every own layout passes TestData and has a current template.
    bool TestOwnLayoutsOK();

    // Where templates go: $XDG_DATA_HOME/trivelta/etiketten.
    static QString VorlagenOrdner();
    static QString VorlageDatei(int nummer, const QString& endung);

private:
    struct Eintrag {
        int Nr;
        QString Name;
        bool Eigen;
    };
    TEtikLayout& Lay();
    const TEtikLayout& Lay() const;
    void Zeige(const TEtikLayout& lay, bool eigen);
    int NaechsteNummer() const;
    static std::optional<TEtikLayout> Lese(int nr, bool* eigen = nullptr);
    static void Schreibe(const TEtikLayout& lay, bool eigen, bool neu);

    QList<Eintrag> FListe;
    std::optional<TEtikLayout> FLayout;
    TEtikLayout FGespeichert;
    bool FEigen = false;
    QList<TLayTemplate> FTemplates;
};
