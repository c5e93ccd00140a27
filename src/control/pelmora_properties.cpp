// The property surface: thin pass-throughs to the grid, the control and Data1.
#include "control/pelmora.h"
