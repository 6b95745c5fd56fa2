/*
 * A line edit for a supplier's number or part of its name, with a label beside it that shows the
 * resolved supplier. The list of partners is loaded once in the constructor, and both the
 * completer proposals and the matching in Treffer use it. Choosing a proposal or finishing the
 * edit runs Vervollstaendigen, which sets FGewaehlt and the label. SetText resets both, so any
 * text set from outside has no chosen supplier until Vervollstaendigen runs again.
 */
#include "TQLNACLiefNrNamenEdit.h"

#include "host/records/Tgpfile.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TQLNACLiefNrNamenEdit::TQLNACLiefNrNamenEdit(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)), FAnzeige(new QLabel(this)) {
    // The list is read once here, so suppliers added later are neither proposed nor matched.
    FPartner.Laden({Tgpfile::CArtLieferant});
    FEdit->setMaxLength(CMaxLaenge);
    QStringList vorschlaege;
    for (const TGpEintrag& e : FPartner.Eintraege()) vorschlaege << QString::number(e.Nummer) + QLatin1Char(' ') + e.Name;
    auto* c = new QCompleter(vorschlaege, this);
    c->setCaseSensitivity(Qt::CaseInsensitive);
    // MatchContains finds the typed text anywhere in "number name", so part of a name or of a
    // number brings up proposals.
    c->setFilterMode(Qt::MatchContains);
    FEdit->setCompleter(c);
    // A proposal stands for its number; the name follows in the display.
    connect(c, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& t) { SetText(t.section(QLatin1Char(' '), 0, 0)); Vervollstaendigen(); });
    connect(FEdit, &QLineEdit::editingFinished, this, [this] { Vervollstaendigen(); });
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FEdit, 1);
    l->addWidget(FAnzeige, 2);
}

// Text is cut to CMaxLaenge, so 30 characters keep their first 25, and any earlier choice and
// display are dropped.
void TQLNACLiefNrNamenEdit::SetText(const QString& text) {
    FEdit->setText(text.left(CMaxLaenge));
    FGewaehlt = nullptr;
    FAnzeige->clear();
}

// Example: with entries {12 "Meier"} and {3 "Lager 12"}, "12" gives [12, 3]: the number match
// comes first, then the name match; "mei" matches names only. Results point at the elements of
// liste itself.
QList<const TGpEintrag*> TQLNACLiefNrNamenEdit::Treffer(const QList<TGpEintrag>& liste, const QString& text) {
    QList<const TGpEintrag*> gleich, enthalten;
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    bool zahl = false;
    const int nr = t.toInt(&zahl);
    for (const TGpEintrag& e : liste) {
        if (zahl && e.Nummer == nr) gleich << &e;
        else if (e.Name.contains(t, Qt::CaseInsensitive)) enthalten << &e;
    }
    return gleich + enthalten;
}

const TGpEintrag* TQLNACLiefNrNamenEdit::Vervollstaendigen() {
    const QList<const TGpEintrag*> t = Treffer(FPartner.Eintraege(), FEdit->text());
    bool zahl = false;
    FEdit->text().trimmed().toInt(&zahl);
    // A number must match exactly; a name part must be unambiguous.
    FGewaehlt = !t.isEmpty() && ((zahl && t.first()->Nummer == FEdit->text().trimmed().toInt()) || t.size() == 1)
                    ? t.first()
                    : nullptr;
    // With "mei" and both "Meier" and "Meissner" present, nothing is chosen and the label says the
    // supplier is not unique; empty text leaves the label blank.
    FAnzeige->setText(FGewaehlt ? QStringLiteral("[%1] %2").arg(FGewaehlt->Nummer).arg(FGewaehlt->Name)
                                : (FEdit->text().trimmed().isEmpty() ? QString() : QStringLiteral("Kein eindeutiger Lieferant")));
    return FGewaehlt;
}
