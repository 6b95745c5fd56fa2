#pragma once
// The host's supplier edit: the user types a supplier's number or part of its
// name (at most 25 characters); completing picks the supplier whose number is
// the text, else the only one whose name contains it (case ignored), and shows
// "[number] name" beside the edit. Nothing is chosen while the text is ambiguous.

#include "host/managers/TGeschaeftspartnerListe.h"

#include <QWidget>

class QLabel;
class QLineEdit;

class TQLNACLiefNrNamenEdit : public QWidget {
    Q_OBJECT
public:
    explicit TQLNACLiefNrNamenEdit(QWidget* parent = nullptr);
    static constexpr int CMaxLaenge = 25;

    QLineEdit* Edit() const { return FEdit; }
    QLabel* Anzeige() const { return FAnzeige; }
    void SetText(const QString& text);
    // Resolves the text to a supplier (see above); the chosen one or nullptr.
    const TGpEintrag* Vervollstaendigen();
    const TGpEintrag* Gewaehlt() const { return FGewaehlt; }
    // The proposals for a text: number equal first, then names containing it.
    static QList<const TGpEintrag*> Treffer(const QList<TGpEintrag>& liste, const QString& text);

private:
    TGeschaeftspartnerListe FPartner;
    QLineEdit* FEdit;
    QLabel* FAnzeige;
    const TGpEintrag* FGewaehlt = nullptr;
};
