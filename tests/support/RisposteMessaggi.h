#pragma once
// A message form for the window tests: it answers the messages in turn (then always with
// `poi`) and keeps every one shown.

#include "common/Messaggi.h"

#include <deque>
#include <string>
#include <vector>

namespace numelio::test {

class RisposteMessaggi : public Messaggi {
public:
    explicit RisposteMessaggi(std::deque<int> risposte = {}, int poi = 2)
        : risposte_(std::move(risposte)), poi_(poi) {}
    int Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) override {
        modi.push_back(modo);
        titoli.push_back(titolo);
        tutte.push_back(righe);
        if (risposte_.empty()) return poi_;
        const int r = risposte_.front();
        risposte_.pop_front();
        return r;
    }
    void Rispondi(std::deque<int> risposte, int poi = 2) {
        risposte_ = std::move(risposte);
        poi_ = poi;
    }
    std::vector<int> modi;
    std::vector<std::string> titoli;
    std::vector<RigheAvviso> tutte;

private:
    std::deque<int> risposte_;
    int poi_;
};

} // namespace numelio::test
