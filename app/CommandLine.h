// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line, answered before any window or display is needed: --help, --version, --list
// (the scripts and their values) and --generate (a listing, as Generate Code makes it and Save to
// File writes it, for scripts and site builds). Each prints its answer and ends the program:
// status 0, 2 for a wrong command line, 1 for a file that could not be read or written. Qt's own
// options and no arguments at all return, and the program starts its windows. Every text it shows
// a person is in the user's language; a translation given here is installed after the user's, in
// front of them (a test's, which sees each text go through it).

class QTranslator;

void answerCommandLine(int argc, char** argv, QTranslator* translation = nullptr);
