/* libwebp.so.6 for a PNG-only SDL_image: see README. Every file is of a
 * kind this library does not read. */
#include <stddef.h>

enum { VP8_STATUS_UNSUPPORTED_FEATURE = 4 };

int WebPGetFeaturesInternal(const unsigned char *data, size_t size, void *features, int version)
{
    (void)data; (void)size; (void)features; (void)version;
    return VP8_STATUS_UNSUPPORTED_FEATURE;
}
unsigned char *WebPDecodeRGBAInto(const unsigned char *data, size_t size, unsigned char *out, size_t out_size, int stride)
{
    (void)data; (void)size; (void)out; (void)out_size; (void)stride;
    return NULL;
}
unsigned char *WebPDecodeRGBInto(const unsigned char *data, size_t size, unsigned char *out, size_t out_size, int stride)
{
    (void)data; (void)size; (void)out; (void)out_size; (void)stride;
    return NULL;
}
