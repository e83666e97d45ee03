#pragma once
// The music player's sound: one MIDI file at a time, played through FluidSynth with the
// General MIDI sound font. The volume is the program's own (the synthesizer's gain), not the
// sound card's. Every failure is silent: a file that cannot be opened or played leaves the
// player quiet.

#include <filesystem>
#include <memory>

namespace numelio {

class LettoreMidi {
public:
    LettoreMidi();
    ~LettoreMidi();
    LettoreMidi(const LettoreMidi&) = delete;
    LettoreMidi& operator=(const LettoreMidi&) = delete;

    // Stops whatever plays and starts the file; false when it cannot be played.
    bool Suona(const std::filesystem::path& file);
    void Chiudi();
    bool InRiproduzione() const;

    // The volume range of the slider and the volume set within it.
    static constexpr int VolumeMinimo = 0;
    static constexpr int VolumeMassimo = 100;
    void ImpostaVolume(int valore);

private:
    struct Motore;
    std::unique_ptr<Motore> m_;
};

} // namespace numelio
