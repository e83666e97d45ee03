#include "forecast/ui/LettoreMidi.h"

#include <algorithm>
#include <string>

#ifdef NUMELIO_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

namespace numelio {

namespace {

// The sound fonts Debian installs with fluid-soundfont-gm, best first.
const char* const FontSuono[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                 "/usr/share/sounds/sf2/default-GM.sf2"};

} // namespace

#ifdef NUMELIO_HAVE_FLUIDSYNTH

struct LettoreMidi::Motore {
    fluid_settings_t* impostazioni = nullptr;
    fluid_synth_t* sintetizzatore = nullptr;
    fluid_audio_driver_t* uscita = nullptr;
    fluid_player_t* lettore = nullptr;
    double guadagno = -1; // not set by the player yet: FluidSynth's own

    ~Motore() {
        FermaLettore();
        if (uscita) delete_fluid_audio_driver(uscita);
        if (sintetizzatore) delete_fluid_synth(sintetizzatore);
        if (impostazioni) delete_fluid_settings(impostazioni);
    }
    void FermaLettore() {
        if (!lettore) return;
        fluid_player_stop(lettore);
        fluid_player_join(lettore);
        delete_fluid_player(lettore);
        lettore = nullptr;
        if (sintetizzatore) fluid_synth_system_reset(sintetizzatore);
    }
    // The synthesizer and the sound output are made on the first tune, since loading the sound
    // font takes a moment.
    bool Prepara() {
        if (uscita) return true;
        if (!impostazioni) impostazioni = new_fluid_settings();
        if (!impostazioni) return false;
        if (!sintetizzatore) {
            sintetizzatore = new_fluid_synth(impostazioni);
            if (!sintetizzatore) return false;
            bool font = false;
            for (const char* f : FontSuono)
                if (!font && fluid_is_soundfont(f))
                    font = fluid_synth_sfload(sintetizzatore, f, 1) >= 0;
            if (!font) return false;
            if (guadagno >= 0) fluid_synth_set_gain(sintetizzatore, static_cast<float>(guadagno));
        }
        uscita = new_fluid_audio_driver(impostazioni, sintetizzatore);
        return uscita != nullptr;
    }
};

LettoreMidi::LettoreMidi() : m_(std::make_unique<Motore>()) {
    // FluidSynth reports its failures on the console; the player is silent about them.
    for (int livello = FLUID_PANIC; livello <= FLUID_DBG; ++livello)
        fluid_set_log_function(livello, nullptr, nullptr);
}

LettoreMidi::~LettoreMidi() = default;

bool LettoreMidi::Suona(const std::filesystem::path& file) {
    Chiudi();
    if (!fluid_is_midifile(file.string().c_str()) || !m_->Prepara()) return false;
    m_->lettore = new_fluid_player(m_->sintetizzatore);
    if (!m_->lettore) return false;
    if (fluid_player_add(m_->lettore, file.string().c_str()) != FLUID_OK ||
        fluid_player_play(m_->lettore) != FLUID_OK) {
        m_->FermaLettore();
        return false;
    }
    return true;
}

void LettoreMidi::Chiudi() {
    m_->FermaLettore();
}

bool LettoreMidi::InRiproduzione() const {
    return m_->lettore && fluid_player_get_status(m_->lettore) == FLUID_PLAYER_PLAYING;
}

void LettoreMidi::ImpostaVolume(int valore) {
    // FluidSynth's gain runs 0 to 10; its default 0.2 is quiet already, so the slider's top
    // gives 1.
    m_->guadagno = std::clamp(valore, VolumeMinimo, VolumeMassimo) / 100.0;
    if (m_->sintetizzatore)
        fluid_synth_set_gain(m_->sintetizzatore, static_cast<float>(m_->guadagno));
}

#else

struct LettoreMidi::Motore {};
LettoreMidi::LettoreMidi() : m_(std::make_unique<Motore>()) {}
LettoreMidi::~LettoreMidi() = default;
bool LettoreMidi::Suona(const std::filesystem::path&) {
    return false;
}
void LettoreMidi::Chiudi() {}
bool LettoreMidi::InRiproduzione() const {
    return false;
}
void LettoreMidi::ImpostaVolume(int) {}

#endif

} // namespace numelio
