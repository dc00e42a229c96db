#pragma once

#include "pages/SizingPage.h"
