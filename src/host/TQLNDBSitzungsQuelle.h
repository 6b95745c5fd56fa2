#pragma once
// The session from the product database: the program ini names the own
// computer number; the computer register gives its name, type, branch and
// client; the client register the client's name, country and currencies; the
// company-group table the installation's own group; the user table the
// session's user and his rights.

#include "TQLNProgramm.h"

class TQLNDBSitzungsQuelle : public TQLNSitzungsQuelle {
public:
    // rnr: the session's computer; 0 takes the own computer of the program ini
    // (tools that act for another computer of the installation name it).
    explicit TQLNDBSitzungsQuelle(QString programmIni = {}, int rnr = 0);
    TQLNSitzungsDaten Lade() override;  // throws Exception when the computer is not registered

private:
    QString FProgrammIni;
    int FRnr;
};
