#include "numbers/TextToNumber.h"
#include <QString>
