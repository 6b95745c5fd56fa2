#pragma once
// "ZusEti": for which branches additional labels may be printed — a
// selection kind and an ordered branch list, posted after a question.

#include "host/managers/TZEV_ZusatzEtikettMani.h"
#include "host/ui/TQLNForm.h"
#include "registry/TXKConfigurator.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class TZEV_FilialReihenfolgeView;

class TfrmxkZusatzEtikett : public TQLNForm {
    Q_OBJECT
public:
    explicit TfrmxkZusatzEtikett(QWidget* parent = nullptr);

    // Changed when the kind differs or the lists differ in count or at any place.
    static bool Geaendert(int artAlt, const QList<qint16>& alt, int artNeu, const QList<int>& neu);
    bool Geaendert() const;
    int GewaehlteArt() const;
    void btnBuchenClick();
    void btnBeendenClick();

    QRadioButton* rbArt[2];
    TZEV_FilialReihenfolgeView* filAuswahl;
    QPushButton* btnBuchen;
    QPushButton* btnBeenden;

protected:
    void reject() override;  // Esc and the window's close box ask like "Beenden"

private:
    void Buchen();
    TZEV_ZusatzEtikettMani FMani;
    QButtonGroup* FArten;
};

class TXKZusEtiFilwConfigurator : public TXKConfigurator {
public:
    static constexpr const char* KlassenName = "TXKZusEtiFilwConfigurator";
    static int ActiveOnTypes() { return 190; }
    static QString Groups(const QString& id, const TXKConfiguratorClass&) {
        return id.compare(QLatin1String("ZusEti"), Qt::CaseInsensitive) == 0 ? QStringLiteral("BELI") : QString();
    }
    bool Execute(const QString& id) override;
};

void InitUnit_XKZusEti();
