/* SPDX-FileCopyrightText: 2026 Vantrel */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The yardstick for saving: the bytes of a file (read first, not timed) saved as a careful save
   does, into a temporary file beside the target, written, flushed to the disk, renamed over the
   target, and the folder flushed so that the rename lasts. Prints the milliseconds it took.
     atomic_save BYTES TARGET */
#define _GNU_SOURCE
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static void fail(const char* what) {
  perror(what);
  exit(1);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: atomic_save BYTES TARGET\n");
    return 2;
  }
  const int in = open(argv[1], O_RDONLY);
  struct stat status;
  if (in < 0 || fstat(in, &status) != 0) fail(argv[1]);
  char* bytes = malloc((size_t)status.st_size + 1);
  for (off_t got = 0; got < status.st_size;) {
    const ssize_t n = read(in, bytes + got, (size_t)(status.st_size - got));
    if (n <= 0) fail("read");
    got += n;
  }
  close(in);
  char temporary[4096], folder[4096];
  snprintf(temporary, sizeof temporary, "%s.XXXXXX", argv[2]);
  snprintf(folder, sizeof folder, "%s", argv[2]);

  const double start = now();
  const int out = mkstemp(temporary);
  if (out < 0) fail("mkstemp");
  for (off_t done = 0; done < status.st_size;) {
    const ssize_t n = write(out, bytes + done, (size_t)(status.st_size - done));
    if (n <= 0) fail("write");
    done += n;
  }
  if (fsync(out) != 0) fail("fsync");
  close(out);
  if (rename(temporary, argv[2]) != 0) fail("rename");
  const int dir = open(dirname(folder), O_RDONLY | O_DIRECTORY);
  if (dir < 0 || fsync(dir) != 0) fail("fsync of the folder");
  close(dir);
  printf("%.3f\n", now() - start);
  free(bytes);
  return 0;
}
