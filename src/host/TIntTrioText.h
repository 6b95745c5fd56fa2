#pragma once
// Ids of three integers drawn from a posting, and their fixed-width text form.
//
// The text form is 17 digits: the first number with 5 digits, the second with
// 3 and the third with 9, each zero-padded ("00001000000000042" is 1/0/42).
// It sorts like the id and fits fields that take digits only. An id drawn
// from a posting is (computer number, protocol id / 10^9, protocol id % 10^9),
// so its parts always fit.

#include "common/TIntPair.h"

#include <QString>

class QLNBuchung;

namespace TIntTrioText {
constexpr int CLaenge = 17;
// Empty text for the empty trio; throws for parts that do not fit.
QString AlsText(const TIntTrio& t);
// False unless the text is exactly 17 digits.
bool AusText(const QString& text, TIntTrio& t);
// A new id from the posting's protocol id on this computer.
TIntTrio AusBuchung(QLNBuchung& b);
}  // namespace TIntTrioText
