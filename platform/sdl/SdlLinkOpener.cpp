/*
 * Checks that a link has web form, then hands it to SDL, or prints it in a headless run; a refusal
 * or an SDL failure ends as a console line, not an exception.
 */
#include "platform/sdl/SdlLinkOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for a negative char, so bytes go through unsigned char
               // first.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

SdlLinkOpener::SdlLinkOpener(std::ostream& console, bool headless) : console_(console), headless_(headless) {}

bool SdlLinkOpener::isWebLink(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
    });
    return clean && !rest.empty() && rest.front() != '/';
}

void SdlLinkOpener::open(const std::string& url) {
    if (!isWebLink(url)) {
        console_ << "ralvoria: refused to open a link that is not an http or https address" << std::endl;
    } else if (headless_) {
        console_ << "ralvoria: link " << url << std::endl;
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        console_ << "ralvoria: cannot open " << url << ": " << SDL_GetError() << std::endl;
    }
}

}  // namespace platform
