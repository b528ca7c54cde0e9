/*
 * Splits measured characters into index ranges, one line per step. lines() asks lineFrom() for a
 * line and where the next begins, until that start passes the end of the text. Since a start equal
 * to the size still counts, empty text gives one empty line.
 */
#include "platform/text/WordWrap.h"

namespace platform {

std::vector<WordWrap::Line> WordWrap::lines(std::span<const Piece> text, float wrapWidth) {
    std::vector<Line> found;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const Step step = lineFrom(text, begin, wrapWidth);
        found.push_back(step.line);
        begin = step.next;
    }
    return found;
}

WordWrap::Step WordWrap::lineFrom(std::span<const Piece> text, std::size_t begin, float wrapWidth) {
    std::size_t i = begin;
    float lineWidth = 0;
    std::size_t lastBreak = begin;  // the end of the line at the last space
    float widthAtBreak = 0;
    while (i < text.size() && text[i].codepoint != U'\n') {
        const float advance = text[i].advance;
        const bool overflows = wrapWidth > 0 && lineWidth + advance > wrapWidth && i > begin;
        if (overflows && text[i].codepoint != U' ') {
            break;
        }
        if (text[i].codepoint == U' ') {
            lastBreak = i;
            widthAtBreak = lineWidth;
        }
        lineWidth += advance;
        ++i;
    }
    if (i >= text.size()) {
        return {{begin, i, lineWidth}, text.size() + 1};
    }
    if (text[i].codepoint == U'\n') {
        return {{begin, i, lineWidth}, i + 1};
    }
    // With a width of 50 and advances of 10, "ab cd ef" stops at "e"; the last space is at 5, so
    // the line is [0, 5) with width 50 and the next starts at 6.
    if (lastBreak > begin) {
        return {{begin, lastBreak, widthAtBreak}, lastBreak + 1};  // the space at the break is dropped
    }
    return {{begin, i, lineWidth}, i};  // one long word: break between characters
}

}  // namespace platform
