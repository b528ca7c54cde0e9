/*
 * Builds the framed text once, so the logged and the returned text differ only by the closing
 * newline.
 */
#include "src/KOVL/utils/Tracer.h"

#include <iostream>

namespace kovl {

std::string Tracer::show(const std::string& text) {
    static const std::string frame = "///////////////";
    std::string dump = frame + "\nTRACER SHOW OUTPUT:\n" + text + "\n" + frame;
    std::clog << dump << '\n';
    return dump;
}

}  // namespace kovl
