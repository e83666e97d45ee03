/*
 * Shows a message through MostraAvviso() and returns its answer.
 */
#include "shell/ui/MessaggiFinestra.h"

#include "common/StatoProgramma.h"
#include "shell/ui/Avviso.h"

namespace numelio {

// ModoAvviso holds the mode while the form is open, then the answer; a null stato_ skips both
// writes.
int MessaggiFinestra::Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) {
    if (stato_) stato_->ModoAvviso = modo;
    const int risposta = MostraAvviso(owner_, modo, QString::fromStdString(titolo), righe);
    if (stato_) stato_->ModoAvviso = risposta;
    return risposta;
}

} // namespace numelio
