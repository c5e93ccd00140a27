#include "controlfixture.h"
