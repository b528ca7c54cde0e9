// The start-up peer of the game: the least an SDL2 program with SDL2_image, SDL2_ttf and SDL2_mixer
// does before its first frame is on disk. It opens the libraries and the sound device as the game
// does, opens a window and a software renderer, clears one frame, presents it and writes it as a PNG.
// Usage: minimal_sdl_start WIDTHxHEIGHT FILE.png

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: minimal_sdl_start WIDTHxHEIGHT FILE.png\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return fail("SDL_Init");
    if (IMG_Init(IMG_INIT_PNG) == 0) return fail("IMG_Init");
    if (TTF_Init() != 0) return fail("TTF_Init");
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        return fail("Mix_OpenAudio");
    }
    SDL_Window* window =
        SDL_CreateWindow("start", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (window == nullptr) return fail("SDL_CreateWindow");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return fail("SDL_CreateRenderer");
    SDL_SetRenderDrawColor(renderer, 200, 170, 110, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        return fail("SDL_RenderReadPixels");
    }
    if (IMG_SavePNG(frame, argv[2]) != 0) return fail("IMG_SavePNG");
    SDL_FreeSurface(frame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    Mix_CloseAudio();
    Mix_Quit();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
