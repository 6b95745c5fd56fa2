#pragma once
// "ARTIKELNUMMERNFORMATE": the overview of the article number formats. It
// creates the single-format configurator on first use and reuses it for
// every action.

#include "TXKArtFmtSingle.h"
#include "host/ui/TQLNForm.h"

class QPushButton;
class TVTQLNVRList;
struct TVRRow;

class TfrmXKArtFmtUeb : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmXKArtFmtUeb(QWidget* parent = nullptr);
    ~TfrmXKArtFmtUeb() override;

    void Liste(const QString& auswahl = {});
    // Runs the single-format window in the mode for the selected format.
    void Aktion(TXKEFMode modus);
    void btnDruckenClick();
    void btnSuchenClick(const QString& start = {});
    TXKArtFmtSingle& Single();

    TVTQLNVRList* vriFormate;
    QPushButton* btnAnsicht;
    QPushButton* btnNeu;
    QPushButton* btnAendern;
    QPushButton* btnLoeschen;
    QPushButton* btnDrucken;
    QPushButton* btnSuchen;
    QPushButton* btnAbbrechen;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void KnoepfeSetzen();
    std::unique_ptr<TXKArtFmtSingle> FSingle;
};

class TXKArtFmtUeb : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKArtFmtUeb";
    static int ActiveOnTypes() { return 130; }
    static QString Groups(const QString&, const TXKConfiguratorClass&) { return QStringLiteral("ARTV"); }
    static constexpr int CErlaubteModi = 62;  // view, new, edit, delete, print
    bool Execute(const QString& id) override;
};

void InitUnit_XKArtFmt();
