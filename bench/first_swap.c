/* Preloaded into a program under measurement: on its first glXSwapBuffers (its first
   frame shown) it writes one byte to the descriptor named by BENCH_SWAP_FD. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <GL/glx.h>

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  static void (*real)(Display*, GLXDrawable) = NULL;
  static int told = 0;
  if (real == NULL) {
    /* ISO C has no cast from an object pointer to a function pointer; copy the bits. */
    void* symbol = dlsym(RTLD_NEXT, "glXSwapBuffers");
    memcpy(&real, &symbol, sizeof real);
  }
  real(display, drawable);
  if (!told) {
    told = 1;
    const char* fd = getenv("BENCH_SWAP_FD");
    if (fd != NULL && write(atoi(fd), "F", 1) < 0) told = 1;
  }
}
