/*
 * Holds the program's one definition of the pointer, null at start-up.
 */
#include "games/words/wordservices.h"

WordGameServices* wordGameServices = nullptr;
