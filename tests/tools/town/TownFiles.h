#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace town::repo {

// Reads a file of the repository, by its path from the repository's root.
inline std::string readRepoFile(const std::string& path) {
    std::ifstream in(std::string(RALVORIA_SOURCE_DIR) + "/" + path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline constexpr const char* kTownMap = "assets/collision.json";
inline constexpr const char* kBossMap = "assets/collision_finalBoss.json";

}  // namespace town::repo
