#pragma once
// The host's additional-label manager: for which branches an additional label
// may be printed. The selection kind says how the branch list counts; both are
// stored together in one posting.

#include <QList>
#include <QString>

// Captions of the selection kinds, index = kind: the branch list names the
// branches that print additional labels, or those that do not.
inline const QString CZEV_AuswahlArt_Text[2] = {QStringLiteral("Nur für die ausgewählten Filialen"),
                                                QStringLiteral("Für alle Filialen außer den ausgewählten")};

class TZEV_ZusatzEtikettMani {
public:
    static constexpr int CArtNur = 0;
    static constexpr int CArtAusser = 1;

    // Reads the stored condition; none stored: kind 0 with no branches (no additional labels).
    TZEV_ZusatzEtikettMani();
    quint8 AuswahlArtGet() const { return FArt; }
    const QList<qint16>& FilialListeGet() const { return FFilialen; }
    // Stores kind and branch list (repeats dropped, order kept); refuses an unknown kind.
    void Buchen(quint8 art, const QList<qint16>& filialen);

private:
    quint8 FArt = CArtNur;
    QList<qint16> FFilialen;
};
