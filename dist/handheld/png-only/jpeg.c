/* libjpeg.so.62 for a PNG-only SDL_image: see README. Every decompression
 * stops at its creation through the caller's own error exit, as libjpeg
 * does on a damaged file. */
#include <stddef.h>

/* The first members of libjpeg's structs, all that is touched here. */
struct jpeg_error_mgr { void (*error_exit)(void *cinfo); };
struct jpeg_common { struct jpeg_error_mgr *err; };

struct jpeg_error_mgr *jpeg_std_error(struct jpeg_error_mgr *err) { return err; }

void jpeg_CreateDecompress(struct jpeg_common *cinfo, int version, size_t size)
{
    (void)version;
    (void)size;
    cinfo->err->error_exit(cinfo); /* the caller's exit never returns */
}

void jpeg_destroy_decompress(void *cinfo) { (void)cinfo; }
void jpeg_calc_output_dimensions(void *cinfo) { (void)cinfo; }
int jpeg_read_header(void *cinfo, int image) { (void)cinfo; (void)image; return 0; }
int jpeg_start_decompress(void *cinfo) { (void)cinfo; return 0; }
unsigned jpeg_read_scanlines(void *cinfo, void *rows, unsigned count) { (void)cinfo; (void)rows; (void)count; return 0; }
int jpeg_finish_decompress(void *cinfo) { (void)cinfo; return 0; }
int jpeg_resync_to_restart(void *cinfo, int desired) { (void)cinfo; (void)desired; return 0; }
