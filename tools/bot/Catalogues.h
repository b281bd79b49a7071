#pragma once

#include "board/data/Catalogues.h"

namespace glacet::bot {
using glacet::Catalogues;
}
