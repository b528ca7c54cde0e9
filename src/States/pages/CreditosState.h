#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/scene/Screen.h"

class MenuFrame;

namespace platform {
class GlyphText;
}

// The credits: six lines, each a role in amber and its people in white, dropping in one after the
// other inside the menu frame (without its black box), and a thanks heading with two lines of
// thanks rising from the bottom edge.
class CreditosState : public platform::Screen {
  public:
    static constexpr std::size_t kLines = 6;
    static constexpr const char* kThanksHeading = "Agradecimientos:";

    // The roles, in the order shown.
    static const std::array<std::string, kLines> desarrollo;
    // The people of each role, in upper case.
    static const std::array<std::string, kLines> desarrollador;
    // The two lines of thanks, one line break between them.
    static const std::string agradecimientos;

    // Line i as drawn: the role, its colon and two spaces in amber, then the names in white.
    static std::string creditLine(std::size_t i);

    CreditosState();
    ~CreditosState() override;

    void create() override;

    const std::array<platform::GlyphText*, kLines>& lines() const { return lines_; }

  private:
    void addCreditLines();
    void addThanks();

    std::unique_ptr<MenuFrame> frame_;
    std::array<platform::GlyphText*, kLines> lines_{};
};
