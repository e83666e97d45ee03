#pragma once
// The standard message box of the print engines, shown over the active window.

#include "print/Stampante.h"

namespace numelio {

class MessaggiStandardQt : public MessaggiStandard {
public:
    int MsgBox(int stile, const std::string& titolo, const std::string& testo) override;
};

} // namespace numelio
