/* SPDX-FileCopyrightText: 2026 Vantrel */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The yardstick for generating: Random Page's classic listing made by plain C from a list of
   addresses that need no quoting (one a line, each ended by '\n'), as Save to File writes it
   (CR LF), into a buffer of 1 MiB handed to sink each time the next line would not fit. */
#ifndef PLAIN_GENERATOR_H
#define PLAIN_GENERATOR_H
#include <stddef.h>
#ifdef __cplusplus
extern "C" {
#endif
typedef void (*plain_sink)(void* context, const char* bytes, size_t size);
/* Returns how many bytes the listing holds. */
size_t plain_random_page(const char* list, size_t size, plain_sink sink, void* context);
#ifdef __cplusplus
}
#endif
#endif
