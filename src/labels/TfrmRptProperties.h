#pragma once
// The label designer "Editieren Etikett": the fields of one detail in a list,
// the property panels of the selected field's type, and the label surface in
// mm. The window only shows the designer model and hands edits to it; every
// change is an undo step. "Weiter" hands back the fields, "Zurück" drops them.
// Also here: the designer settings "Einstellungen" and the template chooser
// "Feld auswählen".

#include "TEtikDesignerModell.h"
#include "host/ui/TQLNForm.h"

#include <QMap>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TEtikDesignerSzene;
class TEtikDesignerView;
class TVTQLNVRList;

class TfrmEditConfig : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmEditConfig(QWidget* parent = nullptr);
    void Zeige(const TEtikDesignerModell::Einstellungen& e);
    TEtikDesignerModell::Einstellungen Eingabe() const;
    bool btnWeiterClick();  // checks the grid size

    QRadioButton* rbZoom[4];
    QCheckBox* chkGitter;
    QCheckBox* chkFangen;
    QDoubleSpinBox* edtGitter;
    QPushButton* btnWeiter;
    QPushButton* btnZurueck;
};

class TfrmFeldAuswahl : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmFeldAuswahl(QWidget* parent = nullptr);
    void Setze(const TRPTFieldCollection& vorlagen);
    int Gewaehlt() const;  // index of the template; -1: none
    bool btnWeiterClick();

    TVTQLNVRList* lstVorlagen;
    QPushButton* btnWeiter;
    QPushButton* btnZurueck;
};

class TfrmRptProperties : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmRptProperties(QWidget* parent = nullptr);
    ~TfrmRptProperties() override;

    // The label size, the templates offered by "Neu" and the fields to edit.
    void Setze(QSizeF etikettMM, const TRPTFieldCollection& vorlagen, const TRPTFieldCollection& felder);
    TEtikDesignerModell& Modell() { return FModell; }
    TRPTFieldCollection Felder() const { return FModell.Eingepasst(); }

    void btnNeuClick();
    void btnLoeschenClick();
    void btnEinstellungenClick();
    void btnWeiterClick();

    TVTQLNVRList* lstFelder;
    QMap<QString, QWidget*> Panels;  // "pnl" + property name
    QLineEdit* edtHint;
    QDoubleSpinBox* edtLeft;
    QDoubleSpinBox* edtTop;
    QDoubleSpinBox* edtWidth;
    QDoubleSpinBox* edtHeight;
    QLineEdit* edtCaption;
    QComboBox* cbxAngle;
    QLabel* lblFont;
    QComboBox* cbxAlignment;
    QComboBox* cbxLayout;
    QLineEdit* edtFilename;
    QComboBox* cbxBarcode;
    QLineEdit* edtExample;
    QPushButton* btnNeu;
    QPushButton* btnLoeschen;
    QPushButton* btnEinstellungen;
    QPushButton* btnRueckgaengig;
    QPushButton* btnWiederholen;
    QPushButton* btnWeiter;
    QPushButton* btnZurueck;
    TEtikDesignerView* View() const { return FView; }

    // The panels shown for a field type, in their order.
    static QStringList PanelsVon(int feldTyp);
    // Chooses a picture file for the selected picture field (empty: ask).
    bool BildWaehlen(const QString& datei = {});
    bool FontWaehlen();

private:
    QWidget* Panel(const QString& name, const QString& text, QWidget* editor);
    void ListeNeu();
    void ZeileZeigen(int i);
    void AuswahlZeigen(int i);
    void EditorenFuellen();
    void Uebernimm(const QString& eigenschaft, const std::function<void(TRPTFieldCollectionItem&)>& f);
    template <class F>
    void Schritt(const QString& kontext, F&& f);

    TEtikDesignerModell FModell;
    TRPTFieldCollection FVorlagen;
    TEtikDesignerSzene* FSzene;
    TEtikDesignerView* FView;
    TfrmEditConfig* FEinstellungen = nullptr;
    TfrmFeldAuswahl* FAuswahl = nullptr;
    bool FFuellt = false;
};
