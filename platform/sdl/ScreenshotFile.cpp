#include "platform/sdl/ScreenshotFile.h"

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {

namespace {

// The reason the path cannot take a screenshot, or empty when it is free or a regular file.
std::string refusalOf(const std::string& path) {
    struct stat target {};
    if (lstat(path.c_str(), &target) != 0) {
        return errno == ENOENT ? std::string() : std::strerror(errno);
    }
    return S_ISREG(target.st_mode) ? std::string() : "it exists and is not a regular file";
}

// The process's file creation mask, read by setting it and putting it back at once.
mode_t creationMask() {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// A new temporary file in the path's folder, open for writing; the name is filled in. -1 when it
// cannot be made (errno tells why).
int makeTemporaryBeside(const std::string& path, std::vector<char>& name) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::string pattern = (folder.empty() ? std::filesystem::path(".") : folder) / ".ralvoria-shot-XXXXXX";
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    int descriptor = mkstemp(name.data());
    // mkstemp makes the file private; a screenshot gets the mode of any file the run creates.
    if (descriptor >= 0 && fchmod(descriptor, 0666 & ~creationMask()) != 0) {
        int problem = errno;
        close(descriptor);
        unlink(name.data());
        errno = problem;
        return -1;
    }
    return descriptor;
}

// Writes the picture as a PNG through the open file and closes it; empty when it worked.
std::string writePng(SDL_Surface& picture, int descriptor) {
    std::FILE* stream = fdopen(descriptor, "wb");
    if (stream == nullptr) {
        std::string problem = std::strerror(errno);
        close(descriptor);
        return problem;
    }
    SDL_RWops* file = SDL_RWFromFP(stream, SDL_TRUE);
    if (file == nullptr) {
        std::fclose(stream);
        return SDL_GetError();
    }
    std::string problem;
    if (IMG_SavePNG_RW(&picture, file, 0) != 0) {
        problem = SDL_GetError();
    }
    // Buffered bytes reach the disk only at the close, so its failure is a failed write too.
    if (SDL_RWclose(file) != 0 && problem.empty()) {
        problem = SDL_GetError();
    }
    return problem;
}

}  // namespace

std::string ScreenshotFile::write(SDL_Surface& picture, const std::string& path) {
    if (std::string refusal = refusalOf(path); !refusal.empty()) {
        return refusal;
    }
    std::vector<char> temporary;
    int descriptor = makeTemporaryBeside(path, temporary);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    std::string problem = writePng(picture, descriptor);
    if (problem.empty() && std::rename(temporary.data(), path.c_str()) != 0) {
        problem = std::strerror(errno);
    }
    if (!problem.empty()) {
        unlink(temporary.data());
    }
    return problem;
}

}  // namespace platform
