/*
 * Builds the text that shares a found treasure and hands it to the share sheet under kTitle, with
 * the caller's museum text quoted unchanged.
 */
#include "src/States/results/TreasureShare.h"

#include "platform/app/BuildSettings.h"
#include "platform/app/ShareSheet.h"

std::string TreasureShare::message(const std::string& museumText) {
    return "¡¡ Se ha encontrado un nuevo tesoro !!: '" + museumText + "'\n" + "Consíguelos tú también en " +
           platform::BuildSettings::productUrl();
}

void TreasureShare::send(platform::ShareSheet& sheet, const std::string& museumText) {
    sheet.share(kTitle, message(museumText));
}
