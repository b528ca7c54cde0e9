/*
 * Converts between size marks and name endings through one table, kMarks, which is searched in
 * both directions.
 */
#include "src/resource/SizeSuffix.h"

#include <array>
#include <utility>

namespace resource {
namespace {

constexpr std::array<std::pair<SizeSuffix::Mark, std::string_view>, 3> kMarks{{
    {SizeSuffix::Mark::X1, "_X1"},
    {SizeSuffix::Mark::X2, "_X2"},
    {SizeSuffix::Mark::X3, "_X3"},
}};

}  // namespace

std::string_view SizeSuffix::text(Mark mark) {
    for (const auto& [known, suffix] : kMarks) {
        if (known == mark) return suffix;
    }
    // None has no row in kMarks and falls through to here.
    return "";
}

SizeSuffix::Mark SizeSuffix::of(std::string_view constant) {
    for (const auto& [mark, suffix] : kMarks) {
        // The strict size test means that a name consisting of "_X2" alone counts as unmarked.
        if (constant.size() > suffix.size() && constant.ends_with(suffix)) return mark;
    }
    return Mark::None;
}

std::string_view SizeSuffix::stem(std::string_view constant) {
    // "BTN_HACHA_X2" has 12 characters and its suffix 3, so the first 9 remain. The result is a
    // view into constant and lives no longer than its text.
    return constant.substr(0, constant.size() - text(of(constant)).size());
}

}  // namespace resource
