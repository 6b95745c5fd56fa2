#pragma once
// Receipt texts of a till that signs: before its first activation or
// connection, the receipt texts "QUITENDE", "QUITKOPF" and "QUITUEBE" of the
// computer get copies "ZAHLENDE", "ZAHLKOPF" and "ZAHLUBER" (in the heading
// "Quittung" becomes "Zahlung"). A copy that exists already is kept; all
// copies are one posting.

class TTSE_BonTexte {
public:
    // Returns the number of copies made.
    static int Vorbereiten(int rid);
};
