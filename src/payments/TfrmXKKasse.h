#pragma once
// "Gutscheine": the window of the user-defined payment means. It only hosts
// the frame, which does all posting; the window's own "Buchen" stays hidden.

#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QPushButton;
class TQLN_ZMUDView;
class IQLN_KontenServer;

class TfrmXKKasse : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmXKKasse(const QString& id, QWidget* parent = nullptr, IQLN_KontenServer* konten = nullptr);

    TQLN_ZMUDView* ZMUDView;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool FInitialisiert = false;
};

class TXKKasseConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKKasseConfigurator";
    static int ActiveOnTypes() { return 130; }
    bool Execute(const QString& id) override;
};

void InitUnit_XKKasse();
