/*
 * Builds the Spanish invitation around the build's product address and hands it, under a fixed
 * title, to whichever share sheet the caller passes; it keeps no state.
 */
#include "src/States/menus/ProductShare.h"

#include "platform/app/BuildSettings.h"
#include "platform/app/ShareSheet.h"

std::string ProductShare::message() {
    return "¡Echa un vistazo a Ralvoria! Es un juego sobre el asalto del almirante Vernon a la villa de "
           "Velmora, en Islavera, en el que eres Bruno, un niño de hoy perdido en el tiempo.\n"
           "¡Consíguelo tú también en " +
           platform::BuildSettings::productUrl() + "!";
}

void ProductShare::send(platform::ShareSheet& sheet) {
    sheet.share(kTitle, message());
}
