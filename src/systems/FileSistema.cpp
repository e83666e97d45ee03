/*
 * Turns a system into a text of numbered records and reads it back. For a save, PrendiDatiSistema
 * gathers the program's state into a DatiSistema, which ScriviFileSistema checks and writes;
 * LeggiFileSistema fills a DatiSistema from the file and tells how far it got. Writer and reader
 * must walk the same values in the same order, as one value too many or too few shifts all that
 * follow. The layout also depends on N, which the reader takes from its caller and not from the
 * file, so both need the same N.
 */
#include "systems/FileSistema.h"

#include "common/FormatoNumeri.h"
#include "conditions/TipiCondizione.h"
#include "systems/LettoreControllato.h"

namespace numelio {

namespace {

// The various-delay ranges are stored in hundredths. Both directions round the same way (half
// to even), so a value survives any number of saves once it has been stored.
int64_t InCentesimi(Currency c) {
    // Grezzo counts ten-thousandths, so 100 of them make one hundredth. The remainder has the sign
    // of the amount, hence a test for each side. Raw 12350 gives q 123 and r 50; 123 is odd, so
    // the result is 124. Raw 12250 gives 122, which is even and stays, and raw -12350 gives -124.
    // Read back, 124 becomes raw 12400, which leaves no remainder at the next save.
    const int64_t grezzo = c.Grezzo();
    int64_t q = grezzo / 100;
    const int64_t r = grezzo % 100;
    if (r > 50 || (r == 50 && (q % 2 != 0))) ++q;
    if (r < -50 || (r == -50 && (q % 2 != 0))) --q;
    return q;
}

// Filler that the reader skips: one value four times over, without the line end, which each caller
// adds.
void Quattro(ScrittoreTesto& f, int64_t v) {
    f.Numero(v).Numero(v).Numero(v).Numero(v);
}

// The values are dropped, so their content does not matter, but their number does: skipping one
// fewer would shift every later value.
void SaltaQuattro(LettoreControllato& f) {
    for (int i = 0; i < 4; ++i)
        f.Long("riempitivo");
}

// The value rows of a kind, as its FileTipo lays them out in its record.
void ScriviValori(ScrittoreTesto& f, const TabelleCondizioni& c, Tipo tipo, int32_t N) {
    // The layout decides the nesting of the loops and the line ends. Take rows 1 and 2 with values
    // 0 and 1. RigaPerLinea writes both values of row 1 on one line, then those of row 2;
    // ValorePerLinea keeps that order on four lines; RigheAffiancate writes value 0 of both rows
    // on one line, then value 1 of both.
    const DescrizioneTipo& d = Descrizione(tipo);
    const FileTipo& x = d.file;
    const int ultimo = FineIntervallo(x.valori, N);
    switch (x.disposizione) {
    case Disposizione::RigaPerLinea:
        for (int r = x.righe.da; r <= x.righe.a; ++r) {
            const std::span<const uint8_t> riga = RigaDellaTabella(c, d, r);
            for (int v = x.valori.da; v <= ultimo; ++v)
                f.Numero(riga[static_cast<size_t>(v)]);
            f.FineRiga();
        }
        break;
    case Disposizione::ValorePerLinea:
        for (int r = x.righe.da; r <= x.righe.a; ++r) {
            const std::span<const uint8_t> riga = RigaDellaTabella(c, d, r);
            for (int v = x.valori.da; v <= ultimo; ++v)
                f.Numero(riga[static_cast<size_t>(v)]).FineRiga();
        }
        break;
    case Disposizione::RigheAffiancate:
        for (int v = x.valori.da; v <= ultimo; ++v) {
            for (int r = x.righe.da; r <= x.righe.a; ++r)
                f.Numero(RigaDellaTabella(c, d, r)[static_cast<size_t>(v)]);
            f.FineRiga();
        }
        break;
    case Disposizione::Nessuna:
        break;
    }
}

void LeggiValori(LettoreControllato& f, TabelleCondizioni& c, Tipo tipo, int32_t N) {
    const DescrizioneTipo& d = Descrizione(tipo);
    const FileTipo& x = d.file;
    const int ultimo = FineIntervallo(x.valori, N);
    auto cella = [&](int r, int v) {
        d.valori(c, r)[static_cast<size_t>(v)] = static_cast<uint8_t>(f.Cella(x.cosa));
    };
    // Only the side-by-side layout needs the value loop outside. Nessuna has no branch here and
    // would fall into the loops below, taking values that ScriviValori does not write for it;
    // InFila keeps such kinds out of the record groups.
    if (x.disposizione == Disposizione::RigheAffiancate) {
        for (int v = x.valori.da; v <= ultimo; ++v)
            for (int r = x.righe.da; r <= x.righe.a; ++r)
                cella(r, v);
        return;
    }
    // One line per row or one value a line read the same way: only the order binds.
    for (int r = x.righe.da; r <= x.righe.a; ++r)
        for (int v = x.valori.da; v <= ultimo; ++v)
            cella(r, v);
}

// The kinds whose value rows make records of their own, in file order from record `primo`.
template <size_t N> struct Records {
    int primo;
    std::array<Tipo, N> tipi;
    // True when tipi[i] belongs to record primo + i and has a layout: in Da17 the seventh kind,
    // Casella, must carry record 23. The static_assert below evaluates this at compile time, so a
    // kind given another record number stops the build instead of changing the file's order
    // unnoticed.
    constexpr bool InFila() const {
        for (size_t i = 0; i < N; ++i)
            if (Descrizione(tipi[i]).file.record != primo + static_cast<int>(i) ||
                Descrizione(tipi[i]).file.disposizione == Disposizione::Nessuna)
                return false;
        return true;
    }
};
constexpr Records<7> Da17{17,
                          {Tipo::PresenzaCifra, Tipo::NumeroCifre, Tipo::Resti, Tipo::Somma,
                           Tipo::Baricentro, Tipo::Distanza, Tipo::Casella}};
constexpr Records<1> Da37{37, {Tipo::DecineUnita}};
constexpr Records<2> Da42{42, {Tipo::DiffSomme, Tipo::CifraPosizione}};
constexpr Records<1> Da54{54, {Tipo::DistTraNumeri}};
static_assert(Da17.InFila() && Da37.InFila() && Da42.InFila() && Da54.InFila(),
              "the kinds' records must follow the file's order");

// Writing and reading take their order from the same Records value, so a kind moved there moves in
// both.
template <size_t N>
void ScriviRecords(ScrittoreTesto& f, const TabelleCondizioni& c, const Records<N>& r, int32_t n) {
    for (Tipo tipo : r.tipi)
        ScriviValori(f, c, tipo, n);
}
template <size_t N>
void LeggiRecords(LettoreControllato& f, TabelleCondizioni& c, const Records<N>& r, int32_t n) {
    for (Tipo tipo : r.tipi)
        LeggiValori(f, c, tipo, n);
}

} // namespace

std::string TestoCopertura(float copertura) {
    // The negated test also catches NaN, for which both comparisons are false. 1 and 100
    // themselves are kept; 0.5 or 120 is written as 100.
    if (!(copertura >= 1 && copertura <= 100)) return "100";
    return StrSingolo(copertura);
}

// Applies the range of TestoCopertura again to what the file holds: "0" or "250" reads as 100
// instead of failing the load.
float LeggiCopertura(const std::string& testo) {
    const double x = Val(testo);
    if (!(x >= 1 && x <= 100)) return 100;
    return static_cast<float>(x);
}

// Each field that ScriviFileSistema takes from the snapshot has to be set here; one left out would
// be written with the value a new DatiSistema starts with. The caller owns the result.
std::unique_ptr<DatiSistema> PrendiDatiSistema(const StatoProgramma& s) {
    auto d = std::make_unique<DatiSistema>();
    d->GaranziaSistema = s.GaranziaSistema;
    d->NumColonneFiltro = s.NumColonneFiltro;
    d->OpzioneGaranzia = s.OpzioneGaranzia;
    d->QuoteSistema = s.QuoteSistema;
    d->ColonneFinali = s.ColonneFinali;
    d->ColonneCondizionate = s.ColonneCondizionate;
    d->ColonneInMemoria = s.ColonneInMemoria;
    d->ColonneTotali = s.ColonneTotali;
    d->ModoOrtogonale = s.ModoOrtogonale;
    d->ColonneNonRidotte = s.ColonneNonRidotte;
    d->NumeriPronostico = s.NumeriPronostico;
    d->TipoSistema = s.TipoSistema;
    d->CondizModificate = s.CondizModificate;
    d->CoperturaSistema = s.CoperturaSistema;
    d->Condizioni = s.Condizioni;
    d->NumeriFiltro = s.NumeriFiltro;
    d->PuntiFiltro = s.PuntiFiltro;
    d->ConsecutiviFiltro = s.ConsecutiviFiltro;
    d->LivelliFiltro = s.LivelliFiltro;
    d->Quadri.PrendiDa(s);
    d->GiocaSuperStar = s.GiocaSuperStar;
    d->PuntiUgualiMin = s.PuntiUgualiMin;
    d->PuntiUgualiMax = s.PuntiUgualiMax;
    d->ConsecUgualiMin = s.ConsecUgualiMin;
    d->ConsecUgualiMax = s.ConsecUgualiMax;
    d->RitardoAmbata = s.RitardoAmbata;
    return d;
}

// All checks, and the panels' own save, come before the first value goes to f, so an error
// returned from here leaves that writer as it was.
Esito ScriviFileSistema(ScrittoreTesto& f, const DatiSistema& d, int32_t N, bool salvaColonne) {
    const int32_t F = d.NumColonneFiltro;
    const TabelleCondizioni& c = d.Condizioni;
    const int P = c.NumFiltriPicchetto;
    if (N < 1 || N > 90) return Esito::Errore("Numero massimo non valido.");
    // Indexes run up to F and N inclusive, hence one row and one column more than the count: F 3
    // and N 90 need 4 rows and 91 columns. PuntiFiltro and ConsecutiviFiltro hold the values 0 to
    // 6, LivelliFiltro two runs of seven side by side, so 14. Without filter columns LivelliFiltro
    // is not read, and its size is not checked.
    if (F < 0 || F > MassimoColonneFiltro || d.NumeriFiltro.Righe() < static_cast<size_t>(F) + 1 ||
        d.NumeriFiltro.Colonne() < static_cast<size_t>(N) + 1 ||
        d.PuntiFiltro.Righe() < static_cast<size_t>(F) + 1 || d.PuntiFiltro.Colonne() < 7 ||
        d.ConsecutiviFiltro.Righe() < static_cast<size_t>(F) + 1 ||
        d.ConsecutiviFiltro.Colonne() < 7 ||
        (F > 0 &&
         (d.LivelliFiltro.Righe() < static_cast<size_t>(F) + 1 || d.LivelliFiltro.Colonne() < 14)))
        return Esito::Errore("Le colonne filtro del sistema sono incomplete.");
    if (P > MassimoFiltriPicchetto)
        return Esito::Errore("Troppi filtri del picchetto (il massimo e 50).");

    // The panels go to a writer of their own and are joined in as record 30. SalvaQuadri can fail,
    // and a failure at that point in f would leave the first 29 records behind.
    ScrittoreTesto quadri;
    if (Esito e = SalvaQuadri(quadri, d.Quadri, N); !e) return e;

    // Records 1 to 3: the header.
    f.Numero(d.GaranziaSistema).Numero(F).Numero(d.OpzioneGaranzia).Numero(d.QuoteSistema);
    // Without the columns, the final, in-memory and total counts are written as 0, so that the
    // header announces none; the conditioned and unreduced counts are kept. The 0 after
    // ColonneCondizionate is a reserved place that the reader skips.
    f.Numero(salvaColonne ? d.ColonneFinali : 0).Numero(d.ColonneCondizionate).Numero(0);
    f.Numero(salvaColonne ? d.ColonneInMemoria : 0).Numero(salvaColonne ? d.ColonneTotali : 0);
    f.Numero(d.ModoOrtogonale).Numero(d.ColonneNonRidotte);
    // Eleven values come before these nine zeros, so the first line holds twenty.
    for (int i = 12; i <= 20; ++i)
        f.Numero(0);
    f.FineRiga();
    for (int n = 1; n <= N; ++n)
        f.Numero(d.NumeriPronostico[n]);
    f.FineRiga();
    // Through the quoting writer: a title with a comma reads back whole.
    f.Testo(d.TipoSistema).FineRiga();

    f.Numero(d.CondizModificate ? 1 : 0).FineRiga(); // 4
    for (int k = 1; k <= 100; ++k) {                 // 5
        for (int v = 0; v <= 6; ++v)
            f.Numero(c.ValoriConteggio[k][v]);
        f.FineRiga();
    }
    f.Riga(TestoCopertura(d.CoperturaSistema)); // 6
    // The file runs the second index outside: 200 lines of 15 values, and record 12 does the same.
    // With the loops swapped there would still be 3,000 values, but the reader would put them in
    // the wrong cells.
    for (int s = 1; s <= 200; ++s) {            // 7
        for (int l = 1; l <= 15; ++l)
            f.Numero(c.PosizioneLink[l][s]);
        f.FineRiga();
    }
    for (int l = 1; l <= 15; ++l)
        f.Numero(c.LinkUsato[l]); // 8
    f.FineRiga();
    for (int l = 1; l <= 15; ++l)
        f.Numero(c.ErroriLink[0][l]); // 9
    f.FineRiga();
    for (int l = 1; l <= 15; ++l)
        f.Numero(c.ErroriLink[1][l]); // 10
    f.FineRiga();
    for (int s = 1; s <= 200; ++s)
        f.Numero(c.LinkCondiz[s]); // 11
    f.FineRiga();
    for (int s = 1; s <= 200; ++s) { // 12
        for (int b = 1; b <= 15; ++b)
            f.Numero(c.PosizionePunti[b][s]);
        f.FineRiga();
    }
    for (int b = 1; b <= 15; ++b)
        f.Numero(c.QuadroPuntiUsato[b]); // 13
    f.FineRiga();
    for (int b = 1; b <= 15; ++b)
        f.Numero(c.PuntiIndovinati[0][b]); // 14
    f.FineRiga();
    for (int b = 1; b <= 15; ++b)
        f.Numero(c.PuntiIndovinati[1][b]); // 15
    f.FineRiga();
    for (int s = 1; s <= 200; ++s)
        f.Numero(c.PuntiCondiz[s]); // 16
    f.FineRiga();
    ScriviRecords(f, c, Da17, N);   // 17 to 23
    for (int s = 1; s <= 11; ++s) { // 24
        for (int j = 0; j <= 6; ++j)
            f.Numero(c.SchemiSequele[s][j]);
        f.FineRiga();
    }
    for (int s = 1; s <= 11; ++s) { // 25
        for (int j = 1; j <= 6; ++j)
            f.Numero(c.SchemiPariDispari[s][j]);
        f.FineRiga();
    }
    // Row 0 is written too, which makes F + 1 lines, while records 28 and 29 start at column 1.
    // Each line ends with the filler: for N 90, four times 91.
    for (int k = 0; k <= F; ++k) { // 26
        for (int n = 1; n <= N; ++n)
            f.Numero(d.NumeriFiltro(k, n));
        Quattro(f, N + 1);
        f.FineRiga();
    }
    Quattro(f, N + 1); // 27
    f.FineRiga();
    // Points and consecutives alternate, one pair a line: seven lines and a filler line for each
    // filter column. With F 0, records 28 and 29 are empty.
    for (int k = 1; k <= F; ++k) { // 28
        for (int v = 0; v <= 6; ++v)
            f.Numero(d.PuntiFiltro(k, v)).Numero(d.ConsecutiviFiltro(k, v)).FineRiga();
        Quattro(f, 7);
        f.FineRiga();
    }
    // p picks the half of the 14 levels: p 0 covers columns 0 to 6 and p 1 columns 7 to 13, so p 1
    // with v 3 is column 10.
    for (int k = 1; k <= F; ++k) { // 29
        for (int p = 0; p <= 1; ++p) {
            for (int v = 0; v <= 6; ++v)
                f.Numero(d.LivelliFiltro(k, p * 7 + v));
            f.FineRiga();
        }
    }
    f.Grezzo(quadri.Byte());        // 30
    // AttivazioneCondiz is spread over three records: entries 0 to 87 here, each behind the levels
    // of its row, 88 to 99 in record 32 as 88 + p, and 100 to 200 in record 33. If one bound
    // moves, its neighbour must move too, or an entry is lost or written twice.
    for (int k = 0; k <= 87; ++k) { // 31
        for (int v = 0; v <= 6; ++v)
            f.Numero(c.LivelliConteggio[k][v]);
        f.Numero(c.AttivazioneCondiz[k]).FineRiga();
    }
    for (int p = 0; p <= 11; ++p) { // 32
        for (int v = 0; v <= 9; ++v)
            f.Numero(c.LivelliCifraPosizione[p][v]);
        f.Numero(c.AttivazioneCondiz[88 + p]).FineRiga();
    }
    for (int s = 100; s <= 200; ++s) // 33
        f.Numero(c.AttivazioneCondiz[s]).Numero(c.LivelloCondiz[s]);
    f.FineRiga();
    for (int l = 1; l <= 40; ++l) // 34
        f.Numero(c.LivelloMin[l])
            .Numero(c.LivelloMax[l])
            .Numero(c.SommaLivelloMin[l])
            .Numero(c.SommaLivelloMax[l]);
    f.FineRiga();
    for (int l = 1; l <= 40; ++l) { // 35
        for (int m = 1; m <= 40; ++m)
            f.Numero(c.SommaLivelloMembri[l][m]);
        f.FineRiga();
    }
    f.Numero(d.GiocaSuperStar).FineRiga(); // 36
    ScriviRecords(f, c, Da37, N);          // 37
    for (int n = 1; n <= N; ++n)
        f.Numero(c.NumeriUltimeUscite[n]).FineRiga(); // 38
    f.Numero(c.UltimeColonne).FineRiga();             // 39
    f.Numero(c.ErroriTotaliMin)
        .Numero(c.ErroriTotaliMax)
        .Numero(c.LinkSbagliatiMin) // 40
        .Numero(c.LinkSbagliatiMax)
        .Numero(c.QuadriSbagliatiMin)
        .Numero(c.QuadriSbagliatiMax)
        .FineRiga();
    for (int v = 0; v <= 6; ++v) // 41
        f.Numero(d.PuntiUgualiMin[v])
            .Numero(d.PuntiUgualiMax[v])
            .Numero(d.ConsecUgualiMin[v])
            .Numero(d.ConsecUgualiMax[v])
            .FineRiga();
    ScriviRecords(f, c, Da42, N); // 42, 43
    for (int v = 0; v <= 10; ++v)
        f.Numero(c.LivelliNumeroCifre[v]); // 44
    f.FineRiga();
    for (int d0 = 0; d0 <= 9; ++d0) { // 45
        for (int v = 0; v <= 7; ++v)
            f.Numero(c.LivelliPresenzaCifra[d0][v]);
        f.FineRiga();
    }
    // N weights for each table, one a line: 900 lines for N 90. The separate weight file of the
    // weighted sums differs here, with 50 values a table for any N.
    for (int t = 1; t <= 10; ++t) // 46
        for (int n = 1; n <= N; ++n)
            f.Numero(c.PesiNumeri[t][n]).FineRiga();
    // The count goes ahead of the filters because the reader's loop runs by it. Each filter then
    // takes 1 + 5 x 5 + N values, which is 116 for N 90.
    f.Numero(P).FineRiga();        // 47
    for (int k = 1; k <= P; ++k) { // 48
        f.Numero(c.TabellaPicchetto[k]).FineRiga();
        for (int r = 1; r <= 5; ++r) {
            for (int q = 1; q <= 4; ++q)
                f.Numero(c.IntervalliPicchetto[k][r][q]);
            f.FineRiga();
            f.Numero(c.LivelliPicchetto[k][r]).FineRiga();
        }
        for (int n = 1; n <= N; ++n)
            f.Numero(c.FiltriPicchetto[k][n]).FineRiga();
    }
    for (int v = 0; v <= 300; ++v)
        f.Numero(c.ValoriAmbata[v]); // 49
    f.FineRiga();
    // Index 0 is included, so the line holds N + 1 values.
    for (int n = 0; n <= N; ++n)
        f.Numero(d.RitardoAmbata[n]); // 50
    f.FineRiga();
    for (int i = 0; i <= 12; ++i) // 51
        f.Numero(c.LivelliDecUniDiff[i]).FineRiga().Numero(c.ValoriDecUniDiff[i]).FineRiga();
    for (int k = 0; k <= 15; ++k) { // 52
        for (int j = 1; j <= 8; ++j)
            f.Numero(c.IntervalliAmbo[k][j]).FineRiga();
        f.Numero(c.LivelliRitardoAmbo[k]).FineRiga();
    }
    // These ranges are Currency in memory and whole hundredths in the file, so they pass through
    // InCentesimi, while the ranges of record 52 go out as they are.
    for (int m = 0; m <= 5; ++m) { // 53
        for (int j = 1; j <= 8; ++j)
            f.Numero(InCentesimi(c.IntervalliRitardiVari[m][j])).FineRiga();
        f.Numero(c.LivelliRitardiVari[m]).FineRiga();
    }
    ScriviRecords(f, c, Da54, N); // 54
    // A closing block of 2,500 pairs of zeros. LeggiFileSistema returns after record 54 without
    // reading it, so a file that ends before this block also loads as complete.
    for (int i = 0; i < 2500; ++i)
        f.Numero(0).Numero(0).FineRiga(); // 55
    return Esito::Ok();
}

// Fills d in place and reports through the returned phase how far the file went. Nothing is caught
// here: an ErroreLettura passes on to the caller with d partly filled, so d must not be the only
// copy of a system still in use.
FaseLettura LeggiFileSistema(LettoreTesto& lettore, int32_t N, bool soloTestata, DatiSistema& d) {
    LettoreControllato f(lettore);
    // The end of the file is accepted here, after the forecast, after the title and before any row
    // of record 5, and each of these cases has its own phase. Further on the end is not asked for.
    if (f.FineFile()) return FaseLettura::Vuoto;
    const int64_t contatore = INT32_MAX;

    d.GaranziaSistema = f.Long("garanzia");
    d.NumColonneFiltro = f.Intero(0, MassimoColonneFiltro, "colonne filtro");
    d.OpzioneGaranzia = f.Intero(0, 5, "opzione garanzia");
    d.QuoteSistema = f.Intero(0, contatore, "quote");
    d.ColonneFinali = f.Intero(0, contatore, "colonne finali");
    d.ColonneCondizionate = f.Intero(0, contatore, "colonne condizionate");
    f.Long("riservato");
    d.ColonneInMemoria = f.Intero(0, contatore, "colonne in memoria");
    d.ColonneTotali = f.Intero(0, contatore, "colonne totali");
    // The difference of the two counts is the length of the working-file part: 1,000 in all and
    // 600 in memory leave 400 lines. A larger in-memory count would make it negative.
    if (d.ColonneInMemoria > d.ColonneTotali)
        f.Guasto("le colonne in memoria superano le colonne totali", "testata");
    d.ModoOrtogonale = f.Intero(0, 14, "modo ortogonale");
    d.ColonneNonRidotte = f.Intero(0, contatore, "colonne non ridotte");
    for (int i = 12; i <= 20; ++i)
        f.Long("riservato");
    int fissi = 0;
    for (int n = 1; n <= N; ++n) {
        d.NumeriPronostico[n] = f.Intero(0, 2, "pronostico");
        // The && stops before ++fissi unless the value is 2, so only those are counted, and the
        // first one beyond MassimoNumeriFissi is refused.
        if (d.NumeriPronostico[n] == 2 && ++fissi > MassimoNumeriFissi)
            f.Guasto("piu di 4 numeri fissi", "pronostico");
    }
    if (f.FineFile()) return FaseLettura::FinoAlPronostico;
    d.TipoSistema = f.Testo("titolo");
    if (f.FineFile()) return FaseLettura::FinoAlTitolo;
    d.CondizModificate = f.Byte("condizioni modificate") != 0;
    // With soloTestata the reading ends here, and the condition tables, filter tables and panels
    // of d stay as the caller passed them.
    if (soloTestata) return FaseLettura::FinoAlFlag;

    TabelleCondizioni& c = d.Condizioni;
    for (int k = 1; k <= 100; ++k) { // 5
        // Asked before each of the 100 rows, so a file cut between two rows counts as interrupted.
        // The rows already read are cleared and the header's values go back to 0, so that a
        // part-filled table does not pass for conditions; the forecast, the title and the modified
        // flag stay in d.
        if (f.FineFile()) {
            c.ValoriConteggio = {};
            c.LivelliConteggio = {};
            d.GaranziaSistema = d.NumColonneFiltro = d.OpzioneGaranzia = d.QuoteSistema = 0;
            d.ColonneFinali = d.ColonneCondizionate = d.ColonneInMemoria = d.ColonneTotali = 0;
            d.ModoOrtogonale = 0;
            d.ColonneNonRidotte = 0;
            return FaseLettura::ConteggioInterrotto;
        }
        for (int v = 0; v <= 6; ++v)
            c.ValoriConteggio[k][v] = f.Cella("tabella dei conteggi");
    }
    d.CoperturaSistema = LeggiCopertura(f.Testo("copertura")); // 6
    for (int s = 1; s <= 200; ++s)                             // 7
        for (int l = 1; l <= 15; ++l)
            c.PosizioneLink[l][s] = f.Integer("posizione nel link");
    for (int l = 1; l <= 15; ++l)
        c.LinkUsato[l] = f.Byte("link usato"); // 8
    for (int l = 1; l <= 15; ++l)
        c.ErroriLink[0][l] = f.Integer("errori link"); // 9
    for (int l = 1; l <= 15; ++l)
        c.ErroriLink[1][l] = f.Integer("errori link"); // 10
    for (int s = 1; s <= 200; ++s)
        c.LinkCondiz[s] = f.Byte("link"); // 11
    for (int s = 1; s <= 200; ++s)        // 12
        for (int b = 1; b <= 15; ++b)
            c.PosizionePunti[b][s] = f.Integer("posizione nel quadro");
    for (int b = 1; b <= 15; ++b)
        c.QuadroPuntiUsato[b] = f.Byte("quadro punti usato"); // 13
    for (int b = 1; b <= 15; ++b)
        c.PuntiIndovinati[0][b] = f.Integer("punti indovinati"); // 14
    for (int b = 1; b <= 15; ++b)
        c.PuntiIndovinati[1][b] = f.Integer("punti indovinati"); // 15
    for (int s = 1; s <= 200; ++s)
        c.PuntiCondiz[s] = f.Byte("quadro punti"); // 16
    LeggiRecords(f, c, Da17, N);                   // 17 to 23
    for (int s = 1; s <= 11; ++s) {                // 24
        // Element 0 is the length, which goes up to 6; the six entries behind it have a limit of
        // their own, 3.
        c.SchemiSequele[s][0] = f.Intero(0, 6, "lunghezza della sequela");
        for (int j = 1; j <= 6; ++j)
            c.SchemiSequele[s][j] = f.Intero(0, 3, "sequela");
    }
    for (int s = 1; s <= 11; ++s) // 25
        for (int j = 1; j <= 6; ++j)
            c.SchemiPariDispari[s][j] = f.Cella("schema pari dispari");

    const int32_t F = d.NumColonneFiltro;
    // F is already held to MassimoColonneFiltro by the header, which bounds these sizes. Rows are
    // used from 0 to F, so F + 2 leaves one spare. The tables must be sized before records 26 to
    // 29 fill them.
    d.NumeriFiltro.Ridimensiona(F + 2, 91); // numbers 0 to 90, as the development reads them
    d.PuntiFiltro.Ridimensiona(F + 2, 7);
    d.ConsecutiviFiltro.Ridimensiona(F + 2, 7);
    d.LivelliFiltro.Ridimensiona(F + 2, 14);
    for (int k = 0; k <= F; ++k) { // 26
        for (int n = 1; n <= N; ++n)
            d.NumeriFiltro(k, n) = f.Byte("colonna filtro");
        SaltaQuattro(f);
    }
    SaltaQuattro(f);               // 27
    for (int k = 1; k <= F; ++k) { // 28
        for (int v = 0; v <= 6; ++v) {
            d.PuntiFiltro(k, v) = f.Cella("punti della colonna filtro");
            d.ConsecutiviFiltro(k, v) = f.Cella("consecutivi della colonna filtro");
        }
        SaltaQuattro(f);
    }
    for (int k = 1; k <= F; ++k) // 29
        for (int p = 0; p <= 1; ++p)
            for (int v = 0; v <= 6; ++v)
                d.LivelliFiltro(k, p * 7 + v) = f.Livello("livello filtro");
    CaricaQuadri(f, d.Quadri, N);   // 30
    for (int k = 0; k <= 87; ++k) { // 31
        for (int v = 0; v <= 6; ++v)
            c.LivelliConteggio[k][v] = f.Livello("livello conteggio");
        c.AttivazioneCondiz[k] = f.Byte("attivazione");
    }
    for (int p = 0; p <= 11; ++p) { // 32
        for (int v = 0; v <= 9; ++v)
            c.LivelliCifraPosizione[p][v] = f.Livello("livello cifra per posizione");
        c.AttivazioneCondiz[88 + p] = f.Byte("attivazione");
    }
    for (int s = 100; s <= 200; ++s) { // 33
        c.AttivazioneCondiz[s] = f.Byte("attivazione");
        c.LivelloCondiz[s] = f.Livello("livello condizione");
    }
    for (int l = 1; l <= 40; ++l) { // 34
        c.LivelloMin[l] = f.Long("livello minimo");
        c.LivelloMax[l] = f.Long("livello massimo");
        c.SommaLivelloMin[l] = f.Long("somma livelli minima");
        c.SommaLivelloMax[l] = f.Long("somma livelli massima");
    }
    for (int l = 1; l <= 40; ++l) // 35
        for (int m = 1; m <= 40; ++m)
            c.SommaLivelloMembri[l][m] = f.Byte("somma livelli");
    d.GiocaSuperStar = f.Long("SuperStar"); // 36
    LeggiRecords(f, c, Da37, N);            // 37
    for (int n = 1; n <= N; ++n)
        c.NumeriUltimeUscite[n] = f.Long("ultime uscite"); // 38
    c.UltimeColonne = f.Integer("ultime colonne");         // 39
    c.ErroriTotaliMin = f.Long("errori totali");           // 40
    c.ErroriTotaliMax = f.Long("errori totali");
    c.LinkSbagliatiMin = f.Long("link sbagliati");
    c.LinkSbagliatiMax = f.Long("link sbagliati");
    c.QuadriSbagliatiMin = f.Long("quadri sbagliati");
    c.QuadriSbagliatiMax = f.Long("quadri sbagliati");
    for (int v = 0; v <= 6; ++v) { // 41
        d.PuntiUgualiMin[v] = f.Long("punti uguali");
        d.PuntiUgualiMax[v] = f.Long("punti uguali");
        d.ConsecUgualiMin[v] = f.Long("consecutivi uguali");
        d.ConsecUgualiMax[v] = f.Long("consecutivi uguali");
        // A stored maximum of 0 becomes 11111, while the minimums stay as read. A maximum of 0
        // therefore does not come back as 0, and the next save writes 11111.
        if (d.PuntiUgualiMax[v] == 0) d.PuntiUgualiMax[v] = 11111;
        if (d.ConsecUgualiMax[v] == 0) d.ConsecUgualiMax[v] = 11111;
    }
    LeggiRecords(f, c, Da42, N); // 42, 43
    for (int v = 0; v <= 10; ++v)
        c.LivelliNumeroCifre[v] = f.Livello("livello numero di cifre"); // 44
    for (int d0 = 0; d0 <= 9; ++d0)                                     // 45
        for (int v = 0; v <= 7; ++v)
            c.LivelliPresenzaCifra[d0][v] = f.Livello("livello presenza cifra");
    for (int t = 1; t <= 10; ++t) // 46
        for (int n = 1; n <= N; ++n)
            c.PesiNumeri[t][n] = f.Long("peso");
    // The count is checked before it drives the loop over the filter tables.
    c.NumFiltriPicchetto = f.Intero(0, MassimoFiltriPicchetto, "filtri del picchetto"); // 47
    for (int k = 1; k <= c.NumFiltriPicchetto; ++k) {                                   // 48
        c.TabellaPicchetto[k] = f.Intero(0, 10, "tabella dei pesi");
        for (int r = 1; r <= 5; ++r) {
            for (int q = 1; q <= 4; ++q)
                c.IntervalliPicchetto[k][r][q] = f.Long("intervallo picchetto");
            c.LivelliPicchetto[k][r] = f.Livello("livello picchetto");
        }
        for (int n = 1; n <= N; ++n)
            c.FiltriPicchetto[k][n] = f.Byte("filtro picchetto");
    }
    for (int v = 0; v <= 300; ++v)
        c.ValoriAmbata[v] = f.Cella("somma ambata"); // 49
    for (int n = 0; n <= N; ++n)
        d.RitardoAmbata[n] = f.Long("ritardo"); // 50
    for (int i = 0; i <= 12; ++i) {             // 51
        c.LivelliDecUniDiff[i] = f.Livello("livello decine e unita differenti");
        c.ValoriDecUniDiff[i] = f.Cella("decine e unita differenti");
    }
    for (int k = 0; k <= 15; ++k) { // 52
        for (int j = 1; j <= 8; ++j)
            c.IntervalliAmbo[k][j] = f.Long("ritardo ambi");
        c.LivelliRitardoAmbo[k] = f.Livello("livello ritardo ambi");
    }
    for (int m = 0; m <= 5; ++m) { // 53
        // Hundredths times 100 give the raw amount: 124 becomes raw 12400, which InCentesimi turns
        // into 124 again.
        for (int j = 1; j <= 8; ++j)
            c.IntervalliRitardiVari[m][j] = Currency::DaGrezzo(f.Long("ritardi vari") * 100);
        c.LivelliRitardiVari[m] = f.Livello("livello ritardi vari");
    }
    LeggiRecords(f, c, Da54, N); // 54
    return FaseLettura::Completo;
}

} // namespace numelio
