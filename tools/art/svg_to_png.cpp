// svg_to_png IN.svg OUT.png SIZE: one square raster of vector art, through the picture library's
// own SVG reader (the one the game draws its art with), for the desktop's icon set.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg_to_png IN.svg OUT.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "svg_to_png: size %s is not 1 to 4096\n", argv[3]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* drawn = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!drawn) {
        std::fprintf(stderr, "svg_to_png: cannot draw %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(drawn, argv[2]);
    SDL_FreeSurface(drawn);
    if (saved != 0) {
        std::fprintf(stderr, "svg_to_png: cannot write %s: %s\n", argv[2], SDL_GetError());
        return 1;
    }
    return 0;
}
