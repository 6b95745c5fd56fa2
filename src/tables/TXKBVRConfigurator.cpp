/*
 * Runs the picture-variant table as a TXKVRConfigurator, whose file ErzeugeDatei supplies.
 * Deleting a variant is refused while a TABilFile record still holds it in VARIANTE.
 */
#include "TXKBVRConfigurator.h"

#include "host/records/TABilFile.h"
#include "registry/Triveltaclass.h"

TXKBVRConfigurator::TXKBVRConfigurator()
    : TXKVRConfigurator(KlassenName, "BVR", "Bild-Varianten",
                        TXKVerwendung::In<TABilFile>({"VARIANTE"}, "Bilder nach Variante durchsuchen...",
                                                     "gelesene Bilder",
                                                     "Die Variante, die Sie löschen möchten, wird noch benutzt!")) {}

void InitUnit_XKBVR() {
    // Registers "BILDVAR" once, however often the function is called.
    static int zaehler = 0;
    if (zaehler++ != 0) return;
    RegisterXKConfigurator(XKClass<TXKBVRConfigurator>(), QStringLiteral("BILDVAR"), QStringLiteral("Bild-Varianten"),
                           QStringLiteral("Zu einem Artikel können mehrere Bilder hinterlegt werden, etwa eine "
                                          "Vorderansicht, eine Seitenansicht oder ein Detailfoto. Definieren Sie hier "
                                          "die Bild-Varianten, nach denen Sie die Bilder eines Artikels unterscheiden."),
                           QStringLiteral("Bild, Foto, Variante, Artikelbild, Artikel, Artikelverwaltung"));
}
