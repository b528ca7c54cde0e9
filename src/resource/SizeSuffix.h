#pragma once

#include <string_view>

namespace resource {

// The size mark at the end of a picture constant's name: _X1 the smallest, none the middle size (the
// smallest where a family has no _X1), _X2 the next and _X3 the largest.
class SizeSuffix {
  public:
    enum class Mark { X1, None, X2, X3 };

    SizeSuffix() = delete;

    static std::string_view text(Mark mark);
    // The mark a constant name ends with (None when it ends with no mark).
    static Mark of(std::string_view constant);
    // The name without its mark: "H_CAP7_X3" -> "H_CAP7".
    static std::string_view stem(std::string_view constant);
};

}  // namespace resource
