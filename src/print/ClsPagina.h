#pragma once
// One page recorded by EasyPrint: its commands in drawing order.

#include "print/ClsComandi.h"

#include <vector>

namespace numelio {

class ClsPagina {
public:
    std::vector<ClsComandi> Param;
};

} // namespace numelio
