/* The port's SDL_image with its PNG-only stand-ins for libjpeg, libtiff and
 * libwebp (dist/handheld/png-only/): a picture in one of those formats
 * fails to load with an error, as a damaged file does, and never crashes;
 * a PNG picture loads. Run on the handheld's stand-in:
 *   png_only PNG_FILE WORK_FOLDER
 * prints one line per picture and exits 0 only when every one went as it
 * should. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

static void write_file(const char *path, const unsigned char *bytes, size_t size)
{
    FILE *file = fopen(path, "wb");
    if (!file || fwrite(bytes, 1, size, file) != size) {
        printf("png_only: FAILED: cannot write %s\n", path);
        failures++;
    }
    if (file)
        fclose(file);
}

static void expect_refused(const char *folder, const char *name, const unsigned char *bytes, size_t size)
{
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    write_file(path, bytes, size);
    SDL_ClearError();
    SDL_Surface *picture = IMG_Load(path);
    if (picture) {
        printf("png_only: FAILED: %s loaded (%dx%d)\n", name, picture->w, picture->h);
        SDL_FreeSurface(picture);
        failures++;
    } else {
        printf("png_only: %s refused%s%s\n", name, *IMG_GetError() ? ": " : "", IMG_GetError());
    }
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: png_only PNG_FILE WORK_FOLDER\n");
        return 2;
    }
    /* Headers as the real formats start, then nothing valid. */
    static const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01,
                                         0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xD9};
    static const unsigned char tiff[] = {'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static const unsigned char webp[] = {'R', 'I', 'F', 'F', 26, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', ' ',
                                         14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    expect_refused(argv[2], "skin.jpg", jpeg, sizeof jpeg);
    expect_refused(argv[2], "skin.tif", tiff, sizeof tiff);
    expect_refused(argv[2], "skin.webp", webp, sizeof webp);
    /* No extension: SDL_image tells the format by its first bytes. */
    expect_refused(argv[2], "jpeg-unnamed", jpeg, sizeof jpeg);

    SDL_Surface *picture = IMG_Load(argv[1]);
    if (!picture || picture->w <= 0 || picture->h <= 0) {
        printf("png_only: FAILED: the PNG picture %s did not load: %s\n", argv[1], IMG_GetError());
        failures++;
    } else {
        printf("png_only: %s loaded, %dx%d\n", strrchr(argv[1], '/') ? strrchr(argv[1], '/') + 1 : argv[1],
               picture->w, picture->h);
        SDL_FreeSurface(picture);
    }
    printf("png_only: %d failed\n", failures);
    return failures ? 1 : 0;
}
