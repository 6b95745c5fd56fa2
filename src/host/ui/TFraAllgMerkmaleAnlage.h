#pragma once
// The host's attribute frame: the list of the attributes of one type (or of
// the processing methods), and beside it the attribute being edited with its
// name, data kind and value set. The window around it supplies the buttons;
// the frame tells it through OnKnoepfe when "Buchen" and "Löschen" apply.
//
// Modes: 1 attributes of the type given, 2 document attributes, 3 business-
// partner attributes, 4 processing methods (listed only; the window edits
// them through their table configurator).

#include "host/managers/TZEV_MerkmalMani.h"
#include "host/records/Tmmfile.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TVTQLNVRList;
struct TVRRow;

class TFraAllgMerkmaleAnlage : public QWidget {
    Q_OBJECT
public:
    explicit TFraAllgMerkmaleAnlage(QWidget* parent = nullptr);

    void Init(int modus, int typ);
    // Starts a new attribute (modes 1 to 3); the first argument is kept for the host's call shape.
    void Neu(int, int modus = 2);
    // Stores the attribute being edited; false when refused or failed (reported).
    bool Buchen();
    // Deletes the selected attribute after asking; false when not deleted.
    bool Loeschen();
    // Puts the cursor into the empty row of the value set.
    void WVNeu();
    // The processing method of the selected row (mode 4).
    std::optional<TbavfSatz> SelectedBAVFSatzGet() const;
    // Lists anew and selects the entry with the id (attributes: the trio;
    // processing methods: the same), or the first entry.
    void Reload(const TIntTrio& id, int typ = CQLN_MerkmalTyp_Keiner);

    int Modus() const { return FModus; }
    int Typ() const { return FTyp; }  // the attribute type of the listed attributes
    // The attribute as edited now.
    TZEV_Merkmal Bearbeitet() const;
    bool Geaendert() const;
    bool KannBuchen() const;
    bool KannLoeschen() const;
    // True when nothing is left unposted, or the user lets the changes go.
    bool Verwerfen();

    std::function<void(bool buchen, bool loeschen)> OnKnoepfe;

    TVTQLNVRList* vriMerkmale;
    QGroupBox* grpMerkmal;
    QLineEdit* edtName;
    QComboBox* cbxDatenart;
    QLabel* lblWerte;
    TVTQLNVRList* vriWerte;

private:
    TZEV_Merkmal Leer() const;  // a new attribute of the listed type
    void Lade(const TIntTrio& auswahl);
    void Zeige(const TZEV_Merkmal& m);
    void ZeileGewaehlt(TVRRow* row);  // by the user: asks before unposted changes go
    void ZeigeZeile(TVRRow* row);
    void Melde();
    void DatenartGewechselt();
    int FModus = 0;
    int FTyp = CQLN_MerkmalTyp_Keiner;
    TZEV_Merkmal FGeladen;  // as stored (empty id: a new attribute)
    bool FLaedt = false;
};
