/*
 * Checks for exactly two arguments, builds the art from the first folder into the second, and
 * turns an exception into a message and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "art/ArtBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: glacet-art ART_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        using namespace glacet::art;
        BuildArt(argv[1], argv[2], RasterCache(RasterCache::UsualFolder()));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "glacet-art: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
