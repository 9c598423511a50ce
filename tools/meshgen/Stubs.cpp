/*
 * Empty bodies for two steps that main calls; they add nothing to the media.
 */
#include "Art.h"
namespace Art
{

void menuObjects(Media&) {}
void introAndCredits(Media&) {}
}
