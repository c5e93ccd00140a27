#include "grid/flexgrid.h"
