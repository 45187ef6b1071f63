/*
 * Its static lifetime lets every window hold a reference to it.
 */
#include "model/GlobaleVari.h"

GlobaleVari globale_vari;
