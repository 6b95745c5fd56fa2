#pragma once
// The field search of the windows over the field catalogue: typing a letter, a
// digit, "(" or ")" in the watched grid opens the auto-complete dialog
// (350 x 400) with that character and consumes the key; the field the user
// picks there is focused, selected and scrolled into view: the top-level row
// whose column fkidSpalte holds its catalogue id.

#include "TAutoCompleteDlg.h"

#include <QObject>
#include <functional>

class TVTQLNVRList;

// Proposals from a list of catalogue fields, by name and by number.
class TQLN_FeldInfoSource : public TACSource {
public:
    void SetFelder(const QList<int>& ids) { FIds = ids; }
    const QList<int>& Felder() const { return FIds; }
    QList<TACVorschlag> Vorschlaege(const QString& text) const override;
    static int IdOf(const TACVorschlag& v) { return int(reinterpret_cast<quintptr>(v.Daten)); }

private:
    QList<int> FIds;
};

class TQLN_FeldAutoCompleteDlg : public QObject {
    Q_OBJECT
public:
    TQLN_FeldAutoCompleteDlg(TVTQLNVRList& grid, int fkidSpalte);
    TQLN_FeldInfoSource& Source() { return FSource; }
    void Oeffne(const QString& start);
    void FeldZeigen(int fkid);
    static bool OeffnetSuche(const QString& zeichen);  // a letter, digit, "(" or ")"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TVTQLNVRList& FGrid;
    int FFKIdSpalte;
    TQLN_FeldInfoSource FSource;
};
