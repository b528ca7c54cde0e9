#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// Breaks a text into lines: at every "\n" and, with a wrap width, between words, taking as many
// words into a line as fit. The space at a wrap belongs to neither line; a word longer than the
// width breaks between characters; spaces never start a new line. Without a wrap width (0) only
// "\n" breaks. A text ending in "\n" ends with an empty line.
class WordWrap {
  public:
    // A character and the room it takes along the line.
    struct Piece {
        char32_t codepoint;
        float advance;
    };
    // A line: the pieces [begin, end) and the room they take.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;

        friend bool operator==(const Line&, const Line&) = default;
    };

    static std::vector<Line> lines(std::span<const Piece> text, float wrapWidth);

  private:
    // A line and where the next one starts (past the end of the text after the last line).
    struct Step {
        Line line;
        std::size_t next;
    };
    static Step lineFrom(std::span<const Piece> text, std::size_t begin, float wrapWidth);
};

}  // namespace platform
