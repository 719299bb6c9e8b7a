/* libtiff.so.5 for a PNG-only SDL_image: see README. No file opens. */
#include <stddef.h>

typedef void (*TIFFErrorHandler)(const char *, const char *, void *);

void *TIFFClientOpen(const char *name, const char *mode, void *handle, void *read, void *write,
                     void *seek, void *close, void *size, void *map, void *unmap)
{
    (void)name; (void)mode; (void)handle; (void)read; (void)write;
    (void)seek; (void)close; (void)size; (void)map; (void)unmap;
    /* A null handle is how libtiff reports a file it could not open, so a caller that checks for
       it stops here. */
    return NULL;
}
void TIFFClose(void *tiff) { (void)tiff; }
int TIFFGetField(void *tiff, unsigned tag, ...) { (void)tiff; (void)tag; return 0; }
int TIFFReadRGBAImage(void *tiff, unsigned width, unsigned height, void *raster, int stop)
{
    (void)tiff; (void)width; (void)height; (void)raster; (void)stop;
    /* Zero means failure in libtiff; the raster is left unwritten, so its contents must not be
       used. */
    return 0;
}
/* The handler is dropped and never called; NULL says none was set before. */
TIFFErrorHandler TIFFSetErrorHandler(TIFFErrorHandler handler) { (void)handler; return NULL; }
