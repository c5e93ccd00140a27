#include "control/pelmora.h"
