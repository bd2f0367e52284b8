#include "AppServices.h"

