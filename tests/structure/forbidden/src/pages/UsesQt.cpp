#include <QString>

#include "numbers/TextToNumber.h"
