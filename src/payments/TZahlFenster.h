#pragma once
// What the windows of the payment configurators share: the button row with
// "Buchen (F5)" and "Beenden (Esc)", and the start of a window by a
// configurator that reports a failure under its context.

#include "host/TQLNInfo.h"
#include "host/ui/TQLNForm.h"

#include <functional>

class QBoxLayout;
class QPushButton;

namespace TZahlFenster {
struct TLeiste {
    QPushButton* Buchen;
    QPushButton* Beenden;
};
// Appends the row to the layout; F5 anywhere in the window posts, "Beenden" rejects.
TLeiste BuchenBeenden(TQLNForm* fenster, QBoxLayout* layout, const std::function<void()>& buchen);

// Creates the window, runs it modally and releases it; false when it failed.
template <class TFenster, class... A>
bool Starte(const char* kontext, A&&... args) {
    try {
        TFenster frm(std::forward<A>(args)...);
        frm.ShowModal();
        return true;
    } catch (const std::exception& e) {
        TQLNInfo::RegisterException(QString::fromLatin1(kontext), e, true);
        return false;
    }
}
}  // namespace TZahlFenster
