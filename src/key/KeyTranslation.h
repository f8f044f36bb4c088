#pragma once

// Puts the key's messages into the user's language (QLocale's, from the environment)
// when the program carries a translation for it, built from translations/*.ts into
// its resources; English otherwise. Needs no application object.

void InstallKeyTranslation();
