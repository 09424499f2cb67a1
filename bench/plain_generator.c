/* SPDX-FileCopyrightText: 2026 Vantrel */
/* SPDX-License-Identifier: GPL-3.0-or-later */
#include "plain_generator.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Writes the listing in order: fixed head lines, one numbered page entry for each non-empty line
   of the list, then fixed tail lines. The list is walked twice, because the highest index has to
   be written before the first entry. Fixed lines go through line() and put(), while entries are
   built straight in the buffer; both ways share the fill count in out, which give() resets. */
enum { kBuffer = 1 << 20 };

struct out {
  char* buffer;
  size_t used, total;
  plain_sink sink;
  void* context;
};

/* The buffer is reused as soon as the sink returns, so the sink must be done with the bytes by
   then. The total grows only here. */
static void give(struct out* out) {
  out->sink(out->context, out->buffer, out->used);
  out->total += out->used;
  out->used = 0;
}

static void put(struct out* out, const char* bytes, size_t size) {
  if (out->used + size > kBuffer) give(out);
  memcpy(out->buffer + out->used, bytes, size);
  out->used += size;
}

static void line(struct out* out, const char* text) {
  put(out, text, strlen(text));
  put(out, "\r\n", 2);
}

static const char* const kHead[] = {
    "<!-- ONE STEP TO INSTALL RANDOM PAGE:",
    "",
    "  1.  Copy the coding into the HEAD of your HTML document  -->",
    "",
    "<!-- STEP ONE: Paste this code into the HEAD of your HTML document  -->",
    "",
    "<HEAD>",
    "",
    "<SCRIPT LANGUAGE=\"JavaScript\">",
    "<!-- Begin",
};

static const char* const kTail[] = {
    "",
    "function rndnumber() {",
    "var randscript = -1;",
    "while (randscript < 0 || randscript > howMany || isNaN(randscript)) {",
    "randscript = parseInt(Math.random()*(howMany+1));",
    "}",
    "return randscript;",
    "}",
    "quo = rndnumber();",
    "quox = page[quo];",
    "window.location=(quox);",
    "// End -->",
    "</SCRIPT>",
    "</HEAD>",
};

size_t plain_random_page(const char* list, size_t size, plain_sink sink, void* context) {
  struct out out = {malloc(kBuffer), 0, 0, sink, context};
  const char* const end = list + size;
  long count = 0;
  for (const char* at = list; at < end;) {
    const char* next = memchr(at, '\n', (size_t)(end - at));
    if (!next) next = end;
    /* Adds 1 only for a non-empty line, the same test the second walk uses, so the count matches
       the entries written. */
    count += next > at;
    at = next + 1;
  }
  for (size_t i = 0; i < sizeof kHead / sizeof *kHead; ++i) line(&out, kHead[i]);
  char text[96];
  /* The script wants the highest index, not the count: three addresses give howMany = 2 and
     entries page[0] to page[2]. */
  snprintf(text, sizeof text, "var howMany = %ld;  // max number of items listed below", count - 1);
  line(&out, text);
  line(&out, "var page = new Array(howMany+1);");
  line(&out, "");
  long i = 0;
  for (const char* at = list; at < end;) {
    const char* next = memchr(at, '\n', (size_t)(end - at));
    if (!next) next = end;
    if (next > at) {
      char number[24];
      int digits = 0;
      /* Fills the digits from the back: 12 puts '2' in number[23] and '1' in number[22]. The
         digits == 0 test makes entry 0 still yield one digit. */
      for (long n = i++; digits == 0 || n > 0; n /= 10) number[sizeof number - 1 - digits++] = (char)('0' + n % 10);
      const size_t length = (size_t)(next - at);
      if (out.used + length + (size_t)digits + 11 > kBuffer) give(&out);
      char* o = out.buffer + out.used;
      memcpy(o, "page[", 5), o += 5;
      memcpy(o, number + sizeof number - digits, (size_t)digits), o += digits;
      memcpy(o, "]=\"", 3), o += 3;
      memcpy(o, at, length), o += length;
      memcpy(o, "\";\r\n", 4), o += 4;
      out.used = (size_t)(o - out.buffer);
    }
    at = next + 1;
  }
  for (size_t t = 0; t < sizeof kTail / sizeof *kTail; ++t) line(&out, kTail[t]);
  /* Without this last hand-over the tail would be lost and the returned total would fall short. */
  if (out.used > 0) give(&out);
  free(out.buffer);
  return out.total;
}
