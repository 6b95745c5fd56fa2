#include "TQLNDBSitzungsQuelle.h"

#include "Exception.h"
#include "TQLNBenutzer.h"
#include "records/TKONZFile.h"
#include "records/Tmandfile.h"
#include "records/Trechnerfile.h"

TQLNDBSitzungsQuelle::TQLNDBSitzungsQuelle(QString programmIni, int rnr, TQLNAnmeldung anmeldung)
    : FProgrammIni(std::move(programmIni)), FRnr(rnr), FAnmeldung(std::move(anmeldung)) {}

QString TQLNDBSitzungsQuelle::SitzungsLogin(const TQLNBenutzerBestand& bestand, const TQLNAnmeldung& anmeldung) {
    return TQLNBenutzerBestand::PasswortAnmeldung() ? Anmelden(bestand, anmeldung)
                                                    : TQLNBenutzerBestand::SitzungsBenutzer();
}

QString TQLNDBSitzungsQuelle::Anmelden(const TQLNBenutzerBestand& bestand, const TQLNAnmeldung& anmeldung) {
    const QString ich = TQLNProgramm::BetriebssystemBenutzer();
    if (!anmeldung) {  // no one to ask (trivelta-cli): only the own account without a password
        const TQLNBenutzerSatz* u = bestand.BenutzerVon(ich);
        return u && u->Aktiv && u->PwHash.isEmpty() ? ich : QString();
    }
    QString login = ich, hinweis;
    for (int versuch = 0; versuch < 3; ++versuch) {
        QString passwort;
        if (!anmeldung(login, passwort, hinweis)) return {};
        const TQLNBenutzerSatz* u = bestand.BenutzerVon(login);
        if (u && u->Aktiv &&
            (u->PwHash.isEmpty() ? login == ich : TQLNBenutzerBestand::PasswortPasst(passwort, u->PwHash)))
            return login;
        // the same words for an unknown user and a wrong password: nothing to probe for
        hinweis = QStringLiteral("Benutzer oder Passwort sind falsch. Bitte versuchen Sie es noch einmal.");
    }
    return {};
}

TQLNSitzungsDaten TQLNDBSitzungsQuelle::Lade() {
    // The ini names the own computer and stands in where the database has nothing.
    TQLNSitzungsDaten d = TQLNIniSitzungsQuelle(FProgrammIni).Lade();
    if (FRnr > 0) d.RId = FRnr;
    Trechnerfile rechner;
    rechner.OpenNew(-1);
    rechner.ClearBuffer();
    rechner.Rnr.SetKeyWert(d.RId);
    if (!rechner.Get_eq()) {
        if (FRnr > 0)
            throw Exception::BenutzerFehler(
                QStringLiteral("Der Rechner %1 ist in der Datenbank nicht eingetragen.").arg(d.RId));
        throw Exception::BenutzerFehler(
            QStringLiteral("Der Rechner mit der Nummer %1 ist in der Datenbank nicht eingetragen. Bitte tragen Sie die "
                           "eigene Rechnernummer (RNR) im Abschnitt SYSTEM der Programm-Ini ein.")
                .arg(d.RId));
    }
    d.RName = rechner.Name.GetWert();
    // a type outside 0..7 is no known type: nothing is active for it
    const int typ = rechner.RTyp.GetWert();
    d.RTyp = typ >= 0 && typ <= 7 ? typ : 0;
    d.Mandant = rechner.Mandant.GetWert();
    rechner.Close();

    Tmandfile mand;
    mand.OpenNew(-1);
    mand.ClearBuffer();
    mand.Mandant.SetKeyWert(d.Mandant);
    if (mand.Get_eq()) {
        d.MandantName = mand.Name.GetWert();
        if (!mand.Land.GetWert().isEmpty()) d.Land = mand.Land.GetWert();
        if (!mand.Waehrung.GetWert().isEmpty()) d.Waehrung = mand.Waehrung.GetWert();
        if (!mand.Waehrung2.GetWert().isEmpty()) d.Waehrung2 = mand.Waehrung2.GetWert();
    }
    mand.Close();

    TKONZFile konz;
    konz.OpenNew(-1);
    konz.ClearBuffer();
    konz.Systemgruppe.SetFilter(true);
    if (konz.Get_first_extMode()) d.Unternehmensgruppe = konz.Name.GetWert();
    konz.Close();

    // The rights: only what the installation stores for this login.
    const TQLNBenutzerBestand bestand = TQLNBenutzerBestand::Lade();
    d.Benutzer = SitzungsLogin(bestand, FAnmeldung);
    if (d.Benutzer.isEmpty()) {  // not signed on: no rights
        d.Benutzer = TQLNBenutzerBestand::SitzungsBenutzer();
        return d;
    }
    d.Rechte = bestand.RechteVon(d.Benutzer, &d.BenutzerBekannt);
    return d;
}
