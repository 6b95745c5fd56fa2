#pragma once
// The windows of one article number format: the format with its segment list
// and the segment editor. Both show the state of TXKArtFmtSingle and forward
// the user's actions to it.

#include "host/managers/TArtFmtMani.h"
#include "host/ui/TAllgTabDefinition.h"
#include "host/ui/TQLNForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQLNCheckComboBox;
class TVTQLNVRList;
class TXKArtFmtSingle;
class TZEV_ArtikelMerkmal_Helper;

// The bold header line of the format windows.
QLabel* ArtFmtKopf(QWidget* fenster, const QString& text);
// Header text of a mode: "Anzeige", "Bearbeiten", "Neuanlage", "Löschen".
QString ArtFmtModusText(TXKEFMode modus);

class TfrmXKArtFmtEdit : public TQLNForm {
    Q_OBJECT
public:
    // Works on a copy of the segment; index -1 for a new one.
    TfrmXKArtFmtEdit(TXKArtFmtSingle& cfg, TXKEFMode modus, const TAFSegmentProps& seg, int index,
                     QWidget* parent = nullptr);
    ~TfrmXKArtFmtEdit() override;
    const TAFSegmentProps& Segment() const { return FSeg; }

    void btnBuchenClick();
    void btnLoeschenClick();

    QComboBox* cbTyp;
    QComboBox* cbLaenge;
    QComboBox* cbStartPos;
    QComboBox* cbTrenner;
    TQLNCheckComboBox* cbTrennerPos;
    QComboBox* cbMerkmal;
    QLabel* lblHinweis;
    QPushButton* btnBuchen;
    QPushButton* btnLoeschen;
    QPushButton* btnAbbrechen;

private:
    void Fuelle();  // every list and control from FSeg
    void Uebernehmen();  // the controls into FSeg
    TXKArtFmtSingle& FCfg;
    TXKEFMode FModus;
    TAFSegmentProps FSeg;
    int FIndex;
    std::unique_ptr<TZEV_ArtikelMerkmal_Helper> FMerkmale;
    bool FFuellt = false;
};

class TfrmXKArtFmtSingle : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmXKArtFmtSingle(TXKArtFmtSingle& cfg, QWidget* parent = nullptr);
    ~TfrmXKArtFmtSingle() override;

    void Liste(int auswahl = 0);
    void btnBuchenClick();
    void btnFmtLoeschenClick();
    void SegmentDialog(TXKEFMode modus);
    void btnHochClick() { Verschieben(-1); }
    void btnRunterClick() { Verschieben(1); }
    void chkOhneNummerClick();
    void btnDruckenClick();
    void btnSuchenClick(const QString& start = {});

    QLineEdit* edtKennung;
    QLineEdit* edtBeschreibung;
    QComboBox* cbAktiv;
    QCheckBox* chkOhneNummer;
    TVTQLNVRList* vriSegmente;
    QPushButton* btnBuchen;
    QPushButton* btnFmtLoeschen;
    QPushButton* btnSegNeu;
    QPushButton* btnSegAendern;
    QPushButton* btnSegAnsicht;
    QPushButton* btnSegLoeschen;
    QPushButton* btnHoch;
    QPushButton* btnRunter;
    QPushButton* btnDrucken;
    QPushButton* btnSuchen;
    QPushButton* btnAbbrechen;

private:
    void Verschieben(int delta);
    void KnoepfeSetzen();
    int Auswahl() const;
    TXKArtFmtSingle& FCfg;
    std::unique_ptr<TZEV_ArtikelMerkmal_Helper> FMerkmale;
};
