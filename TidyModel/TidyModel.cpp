#include "TidyModel.h"
