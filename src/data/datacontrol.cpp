#include "data/recordstore.h"
