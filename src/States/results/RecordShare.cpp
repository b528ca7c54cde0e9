/*
 * Puts the score and the product's address into a fixed Spanish text of two lines and hands it to
 * the platform's share sheet.
 */
#include "src/States/results/RecordShare.h"

#include "platform/app/BuildSettings.h"
#include "platform/app/ShareSheet.h"

std::string RecordShare::message(std::uint32_t score) {
    return "¡¡ He conseguido un nuevo record '" + std::to_string(score) + "' puntos !!\n" +
           "Consíguelos tú también en " + platform::BuildSettings::productUrl();
}

void RecordShare::send(platform::ShareSheet& sheet, std::uint32_t score) {
    sheet.share(kTitle, message(score));
}
