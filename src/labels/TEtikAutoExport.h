#pragma once
// The unattended run of the label editor (switches AUTO and EXPORT, optional
// TEST; "-" or "/", case ignored): every own layout that passes its checks is
// stored again and gets a fresh printable template. With TEST the run is done
// only when some own layout is not in order.

#include <QStringList>

namespace TEtikAutoExport {
bool HatSchalter(const QStringList& argumente, const QString& schalter);
bool IstAutoExport(const QStringList& argumente);  // AUTO and EXPORT
// Returns the number of layouts exported. A layout that fails is reported
// (without a window) and the run goes on with the next.
int Lauf(bool mitTest);
}  // namespace TEtikAutoExport
