/*
 * Turns the sound list's text into entries, parsing it anew at each call and keeping nothing
 * between calls.
 */
#include "src/KOVL/media/SoundList.h"

#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

namespace kovl {

double SoundList::parseVolume(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so "0.5x" and an empty text give 1. The negated range test
    // also catches NaN, which fails both comparisons.
    if (error != std::errc() || stop != end || !(value >= 0.0 && value <= 1.0)) {
        return 1.0;
    }
    return value;
}

std::vector<SoundList::Entry> SoundList::entriesNamed(const std::string& xml, const std::string& name) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        throw std::runtime_error(std::string("malformed sound list: ") + parsed.description());
    }
    std::vector<Entry> entries;
    for (pugi::xml_node node : document.document_element().children()) {
        const pugi::xml_node nameNode = node.child("NAME");
        if (node.type() != pugi::node_element || !nameNode || name != nameNode.text().get()) {
            continue;
        }
        Entry entry;
        // pugixml returns null handles for missing nodes, whose text reads as empty, so no check
        // is needed.
        entry.path = node.child("PATH").text().get();
        if (const pugi::xml_attribute volume = node.attribute("volume")) {
            entry.volume = parseVolume(volume.value());
        }
        // Each flag is compared with the value opposite to its default, so a missing or unknown
        // value keeps the default: overlap="no" still means true.
        entry.loop = std::string_view(node.attribute("loop").value()) == "true";
        entry.overlap = std::string_view(node.attribute("overlap").value()) != "false";
        entry.overwrite = std::string_view(node.attribute("overwrite").value()) == "true";
        entry.autoloading = std::string_view(node.attribute("autoloading").value()) == "true";
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace kovl
