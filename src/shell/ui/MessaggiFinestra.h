#pragma once
// The window layer's answer to the core's Messaggi: each message is shown in the program's own
// message form over the given window, and the answer is also left in ModoAvviso for the
// windows that still read it from there.

#include "common/Messaggi.h"

class QWidget;

namespace numelio {

struct StatoProgramma;

class MessaggiFinestra : public Messaggi {
public:
    explicit MessaggiFinestra(QWidget* owner, StatoProgramma* stato = nullptr)
        : owner_(owner), stato_(stato) {}
    int Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) override;

private:
    QWidget* owner_;
    StatoProgramma* stato_;
};

} // namespace numelio
