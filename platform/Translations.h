// SPDX-FileCopyrightText: 2026 Vantrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language: which one the environment asks for, and loading the program's own
// translation (built into the program under :/translations/) with Qt's (qtbase, from Qt's
// translations folder) for it. It does not translate generated snippets, ids or file names, and
// it follows no change of the environment after the start.
//
// The choice follows gettext: LANGUAGE, a colon-separated list of languages best first, counts
// unless the locale in force (LC_ALL, else LC_MESSAGES, else LANG) is C, POSIX or unset; the
// locale in force comes after it. Codesets and modifiers are dropped (de_DE.UTF-8@euro is de_DE),
// and a territory falls back to its language (de_AT to de). English, or C, in the list stands
// for the program's own English texts and ends the search. Where no listed language has a
// translation, another form of one of them is taken before English (pt_PT gets pt_BR: a reader
// of European Portuguese reads the Brazilian form far more easily than English; LANGUAGE=pt_PT:en
// keeps English). Where nothing matches, no translation is installed and Qt's texts stay English
// too.

#include <QString>
#include <QStringList>

namespace platform {

// The languages the user asks for, best first: LANGUAGE's list (unless the locale in force is
// C/POSIX), then LC_ALL, LC_MESSAGES, LANG; as Qt locale names (de_DE, pt_BR, ar...).
QStringList requestedLanguages();

// Loads the program's own translation and Qt's (qtbase) for the first requested language that
// has one, and installs both on the running QCoreApplication; English where none matches. Call
// once, after the application object exists and before any window is built.
void installTranslations();

// The same for a given language, for tests ("de", "ar"...); returns false if the program has no
// translation for it, and then changes nothing. Translations installed here before are replaced.
bool installTranslations(const QString& language);

}  // namespace platform
