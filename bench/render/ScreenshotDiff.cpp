// Compares two screenshots pixel by pixel: prints how many pixels differ and the largest difference
// of one channel. Exit 0 when they are the same size, 1 when not, 2 when one cannot be read.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Gives both images the same layout, four bytes per pixel in the order R, G, B, A, whatever format
// the file had. The caller frees the result; null means that loading or converting failed.
SDL_Surface* readRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s A.png B.png\n", argv[0]);
        return 2;
    }
    SDL_Surface* first = readRgba(argv[1]);
    SDL_Surface* second = readRgba(argv[2]);
    if (first == nullptr || second == nullptr) {
        std::fprintf(stderr, "cannot read a screenshot: %s\n", IMG_GetError());
        return 2;
    }
    int status = 1;
    if (first->w == second->w && first->h == second->h) {
        long differing = 0;
        int largest = 0;
        for (int y = 0; y < first->h; ++y) {
            // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width
            // * 4.
            const auto* a = static_cast<const std::uint8_t*>(first->pixels) + y * first->pitch;
            const auto* b = static_cast<const std::uint8_t*>(second->pixels) + y * second->pitch;
            for (int x = 0; x < first->w * 4; x += 4) {
                int pixelLargest = 0;
                for (int channel = 0; channel < 4; ++channel) {
                    // The bytes are promoted to int before subtracting, so 10 against 250 gives
                    // -240 and then 240, with no wrap-around.
                    const int difference = std::abs(a[x + channel] - b[x + channel]);
                    pixelLargest = difference > pixelLargest ? difference : pixelLargest;
                }
                // A pixel counts once however many channels differ, alpha included: differences of
                // 3, 0, 7 and 0 add one to the count and offer 7 as the largest.
                differing += pixelLargest > 0 ? 1 : 0;
                largest = pixelLargest > largest ? pixelLargest : largest;
            }
        }
        std::printf("%ld differing pixels of %d, largest channel difference %d\n", differing,
                    first->w * first->h, largest);
        // Differing pixels do not change the status, so a caller has to read the printed counts.
        status = 0;
    } else {
        std::printf("sizes differ: %dx%d against %dx%d\n", first->w, first->h, second->w, second->h);
    }
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
    return status;
}
