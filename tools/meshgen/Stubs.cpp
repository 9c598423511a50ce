#include "Art.h"
namespace Art
{
void players(Media&) {}
void menuObjects(Media&) {}
void introAndCredits(Media&) {}
}
