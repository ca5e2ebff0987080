// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProracunLastovar.h"

#include <array>
#include <cmath>

#include "Prosireno.h"

namespace {

struct Voz {
    std::array<double, 6> P;
    std::array<double, 5> L;
};

// Forces beyond the train and spacings beyond its last force count as 0.0.
Voz VozOdN(std::int32_t n, double P1, double P2, double P3, double P4, double P5, double P6,
           double L1, double L2, double L3, double L4, double L5) {
    Voz v{{P1, P2, P3, P4, P5, P6}, {L1, L2, L3, L4, L5}};
    for (std::int32_t i = n; i < 6; ++i) v.P[i] = 0.0;
    for (std::int32_t i = n - 1; i < 5; ++i) v.L[i] = 0.0;
    return v;
}

bool BrojSilaVazi(std::int32_t n) { return n >= 1 && n <= 6; }

// The steps below serve both the stateless operations and the calculator
// prepared for a train. Each is inlined where it is called: the operations
// take them once per section, and an extended value passed out of line costs
// more than its arithmetic.

// granica[j] = L - s_j, subtracted spacing by spacing.
[[gnu::always_inline]] inline std::array<Prosireno, 7> GraniceMaxT(
    std::int32_t n, double L, const std::array<double, 5>& Ls) {
    std::array<Prosireno, 7> granica{};
    granica[1] = L;
    for (std::int32_t j = 2; j <= n; ++j) granica[j] = granica[j - 1] - Ls[j - 2];
    return granica;
}

[[gnu::always_inline]] inline std::int32_t BrojMaxT(std::int32_t n, Prosireno X, double L,
                                                    const std::array<Prosireno, 7>& granica) {
    if (n == 1) return (0 <= X && X <= L) ? 1 : 0;
    if (n == 2) {
        if (0 <= X && X <= granica[2]) return 2;
        if (granica[2] < X && X <= L) return 1;
        return 0;
    }
    if (granica[2] <= X && X <= L) return 1;
    for (std::int32_t j = 2; j <= n - 1; ++j)
        if (granica[j + 1] <= X && X < granica[j]) return j;
    if (0 <= X && X < granica[n]) return n;
    return 0;
}

// Counted back from the last force: razmak(m) = L(n-m).
double RazmakMinT(std::int32_t n, const std::array<double, 5>& Ls, std::int32_t m) {
    return Ls[static_cast<std::size_t>(n - m - 1)];
}

// t[m] = L(n-1) + ... + L(n-m), summed in that order.
std::array<Prosireno, 7> GraniceMinT(std::int32_t n, const std::array<double, 5>& Ls) {
    std::array<Prosireno, 7> t{};
    for (std::int32_t m = 1; m <= n - 1; ++m) t[m] = t[m - 1] + RazmakMinT(n, Ls, m);
    return t;
}

[[gnu::always_inline]] inline std::int32_t BrojMinT(std::int32_t n, Prosireno X, double L,
                                                    const std::array<Prosireno, 7>& t) {
    if (n == 1) return (0 <= X && X <= L) ? 1 : 0;
    if (0 <= X && X <= t[1]) return 1;
    for (std::int32_t j = 2; j <= n - 1; ++j)
        if (t[j - 1] < X && X <= t[j]) return j;
    if (t[n - 1] < X && X <= L) return n;
    return 0;
}

// The zone bound S_k from S_(k-1): each zone length L Pk / R rounded to
// double, summed in extended precision.
[[gnu::always_inline]] inline Prosireno GranicaZone(std::int32_t k, Prosireno prethodna, double L,
                                                    const std::array<double, 6>& P, double R) {
    const Prosireno duzina = static_cast<double>(static_cast<Prosireno>(L) * P[k - 1] / R);
    return k == 1 ? duzina : prethodna + duzina;
}

// S[k] for k = 1..n-1.
std::array<Prosireno, 7> GraniceZona(std::int32_t n, double L, const std::array<double, 6>& P,
                                     double R) {
    std::array<Prosireno, 7> S{};
    for (std::int32_t k = 1; k <= n - 1; ++k) S[k] = GranicaZone(k, S[k - 1], L, P, R);
    return S;
}

// Zone k spans (S_(k-1), S_k]; the first includes 0 and the last ends at
// L. `granica(k)` gives S_k, asked for k = 1, 2, ... in turn and only as
// far as the search goes. 0: no zone holds X.
template <class Granica>
[[gnu::always_inline]] inline std::int32_t Zona(std::int32_t n, Prosireno X, double L,
                                                Granica granica) {
    if (n == 1) return 1;
    Prosireno S = granica(1);
    if (0 <= X && X <= S) return 1;
    for (std::int32_t k = 2; k <= n - 1; ++k) {
        const Prosireno prethodna = S;
        S = granica(k);
        if (prethodna < X && X <= S) return k;
    }
    if (S < X && X <= L) return n;
    return 0;
}

// The zone of X for a train whose bounds are worked out as the search goes.
[[gnu::always_inline]] inline std::int32_t ZonaVoza(std::int32_t n, Prosireno X, double L,
                                                    const std::array<double, 6>& P, double R) {
    Prosireno S = 0;
    return Zona(n, X, L, [&](std::int32_t k) { return S = GranicaZone(k, S, L, P, R); });
}

// Zone k's equation M_k(X) = (R/L)(L - a_k) X - (R/L) X^2 - Mlevo_k, with a_k
// and Mlevo_k of the forces P1..Pk: its slope term (R/L)(L - a_k) and Mlevo_k.
struct TJednacinaZone {
    Prosireno nagib;
    Prosireno mlevo;
};

[[gnu::always_inline]] inline TJednacinaZone JednacinaZone(std::int32_t zona, const Voz& v,
                                                           double xR, Prosireno RkrozL, double L) {
    std::array<double, 5> razmaci{};
    std::array<double, 6> sile{};
    for (std::int32_t i = 0; i < zona - 1; ++i) razmaci[i] = v.L[i];
    for (std::int32_t i = 0; i < zona; ++i) sile[i] = v.P[i];
    const Prosireno a =
        TProracun::RastojanjeA(xR, razmaci[0], razmaci[1], razmaci[2], razmaci[3], razmaci[4]);
    return {RkrozL * (L - a),
            TProracun::Mlevo(sile[0], sile[1], sile[2], sile[3], sile[4], sile[5], razmaci[0],
                             razmaci[1], razmaci[2], razmaci[3], razmaci[4])};
}

[[gnu::always_inline]] inline double MomentZone(const TJednacinaZone& j, Prosireno RkrozL,
                                                Prosireno X) {
    return static_cast<double>(j.nagib * X - RkrozL * (X * X) - j.mlevo);
}

// One force has one equation everywhere, without Mlevo.
[[gnu::always_inline]] inline Prosireno NagibJedneSile(Prosireno RkrozL, double L, double xR) {
    return RkrozL * (L - static_cast<Prosireno>(xR));
}

[[gnu::always_inline]] inline double MomentJedneSile(Prosireno nagib, Prosireno RkrozL,
                                                     Prosireno X) {
    return static_cast<double>(nagib * X - RkrozL * (X * X));
}

// maxT counting j forces, V_j: P1 on the section and P2..Pj on the span; -A
// of those forces as (P1 + .. + Pj)/L X - P1 - the forces' share past P1.
struct TClanoviMaxT {
    Prosireno sumaKrozL;
    Prosireno odbitak;
};

// The sums over P1..Pi, force i added to those over P1..P(i-1).
struct TSumeMaxT {
    Prosireno suma = 0;
    Prosireno s = 0;
    Prosireno odbitak = 0;

    [[gnu::always_inline]] void Dodaj(std::int32_t i, const Voz& v, double L) {
        suma += v.P[i - 1];
        if (i < 2) return;
        s += v.L[i - 2];
        odbitak += (1.0_pr - s / L) * v.P[i - 1];
    }
    [[gnu::always_inline]] TClanoviMaxT Clanovi(double L) const { return {suma / L, odbitak}; }
};

[[gnu::always_inline]] inline TClanoviMaxT ClanoviMaxT(std::int32_t j, const Voz& v, double L) {
    TSumeMaxT sume;
    for (std::int32_t i = 1; i <= j; ++i) sume.Dodaj(i, v, L);
    return sume.Clanovi(L);
}

[[gnu::always_inline]] inline double VrednostMaxT(const TClanoviMaxT& c, Prosireno X, double P1) {
    return static_cast<double>(c.sumaKrozL * X - P1 - c.odbitak);
}

// minT counting j forces, W_j: Pn on the section and P(n-1)..P(n-j+1) on
// the span; B of those forces, counted back from the last force:
// sila(m) = P(n-m+1).
struct TClanoviMinT {
    Prosireno suma;
    Prosireno QkrozL;
};

// The sums over the first m forces from Pn back, force m added to those
// over the first m - 1.
struct TSumeMinT {
    Prosireno Q = 0;
    Prosireno suma = 0;

    static double Sila(std::int32_t m, std::int32_t n, const Voz& v) {
        return v.P[static_cast<std::size_t>(n - m)];
    }
    [[gnu::always_inline]] void Dodaj(std::int32_t m, std::int32_t n, const Voz& v, double L) {
        Q += Sila(m, n, v);
        suma += Q / L * RazmakMinT(n, v.L, m);
    }
    // Those counting j forces, the first j - 1 added.
    [[gnu::always_inline]] TClanoviMinT Clanovi(std::int32_t j, std::int32_t n, const Voz& v,
                                                double L) const {
        return {suma, (Q + Sila(j, n, v)) / L};
    }
};

[[gnu::always_inline]] inline TClanoviMinT ClanoviMinT(std::int32_t j, std::int32_t n, const Voz& v,
                                                       double L) {
    TSumeMinT sume;
    for (std::int32_t m = 1; m <= j - 1; ++m) sume.Dodaj(m, n, v, L);
    return sume.Clanovi(j, n, v, L);
}

[[gnu::always_inline]] inline double VrednostMinT(const TClanoviMinT& c, std::int32_t j,
                                                  std::int32_t n, const std::array<double, 5>& Ls,
                                                  Prosireno X) {
    Prosireno ostatak = X;
    for (std::int32_t m = 1; m <= j - 1; ++m) ostatak -= RazmakMinT(n, Ls, m);
    return static_cast<double>(c.suma + c.QkrozL * ostatak);
}

}  // namespace

void TProracun::Rezultanta(double& R, double& xR, double P1, double P2, double P3, double P4,
                           double P5, double P6, double L1, double L2, double L3, double L4,
                           double L5) {
    const Prosireno p[] = {P1, P2, P3, P4, P5, P6};
    R = static_cast<double>(p[0] + p[1] + p[2] + p[3] + p[4] + p[5]);
    const Prosireno l1 = L1, l2 = L2, l3 = L3, l4 = L4, l5 = L5;
    const Prosireno moment = p[1] * l1 + p[2] * (l1 + l2) + p[3] * (l1 + l2 + l3) +
                             p[4] * (l1 + l2 + l3 + l4) + p[5] * (l1 + l2 + l3 + l4 + l5);
    xR = static_cast<double>(moment / R);
}

double TProracun::RastojanjeA(double xR, double L1, double L2, double L3, double L4, double L5) {
    return static_cast<double>(static_cast<Prosireno>(xR) - L1 - L2 - L3 - L4 - L5);
}

double TProracun::Mlevo(double P1, double P2, double P3, double P4, double P5, double, double L1,
                        double L2, double L3, double L4, double L5) {
    const Prosireno l1 = L1, l2 = L2, l3 = L3, l4 = L4, l5 = L5;
    return static_cast<double>(P1 * (l1 + l2 + l3 + l4 + l5) + P2 * (l2 + l3 + l4 + l5) +
                               P3 * (l3 + l4 + l5) + P4 * (l4 + l5) + P5 * l5);
}

double TProracun::ZonaVazenja(std::int32_t k, double L, double P1, double P2, double P3, double P4,
                              double P5, double P6, double L1, double L2, double L3, double L4,
                              double L5) {
    double R, xR;
    Rezultanta(R, xR, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    if (k < 1 || k > 6) return 0.0;
    const double p[] = {P1, P2, P3, P4, P5, P6};
    return static_cast<double>(static_cast<Prosireno>(L) * p[k - 1] / R);
}

double TProracun::Teme(double L, double P1, double P2, double P3, double P4, double P5, double P6,
                       double L1, double L2, double L3, double L4, double L5) {
    double R, xR;
    Rezultanta(R, xR, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    const Prosireno a = static_cast<Prosireno>(xR) - L1 - L2 - L3 - L4 - L5;
    return static_cast<double>((L - a) / 2.0_pr);
}

double TProracun::MaxM(double L, double P1, double P2, double P3, double P4, double P5, double P6,
                       double L1, double L2, double L3, double L4, double L5) {
    double R, xR;
    Rezultanta(R, xR, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    const Prosireno xo = Teme(L, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    const Prosireno mlevo = Mlevo(P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    return static_cast<double>(xo * xo * (static_cast<Prosireno>(R) / L) - mlevo);
}

void TProracun::Nule(double& X1, double& X2, double L, double P1, double P2, double P3, double P4,
                     double P5, double P6, double L1, double L2, double L3, double L4, double L5) {
    double R, xR;
    Rezultanta(R, xR, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    const Prosireno mlevo = Mlevo(P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    const Prosireno xo = Teme(L, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    // For a train on the span the discriminant is ((L + a)/2)^2; a negative
    // value can only be a rounding residue of it.
    Prosireno d = xo * xo - L * mlevo / R;
    if (d < 0) d = 0;
    const Prosireno koren = std::sqrt(d);
    X1 = static_cast<double>(xo - koren);
    X2 = static_cast<double>(xo + koren);
}

double TProracun::ExtM(std::int32_t n, double x, double L, double P1, double P2, double P3,
                       double P4, double P5, double P6, double L1, double L2, double L3, double L4,
                       double L5) {
    if (!BrojSilaVazi(n)) return 0.0;
    const Voz v = VozOdN(n, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    double R, xR;
    Rezultanta(R, xR, v.P[0], v.P[1], v.P[2], v.P[3], v.P[4], v.P[5], v.L[0], v.L[1], v.L[2],
               v.L[3], v.L[4]);
    const Prosireno RkrozL = static_cast<Prosireno>(R) / L;
    const Prosireno X = x;
    if (n == 1) return MomentJedneSile(NagibJedneSile(RkrozL, L, xR), RkrozL, X);
    const std::int32_t zona = ZonaVoza(n, X, L, v.P, R);
    if (zona == 0) return 0.0;
    return MomentZone(JednacinaZone(zona, v, xR, RkrozL, L), RkrozL, X);
}

double TProracun::MaxT(std::int32_t n, double x, double L, double P1, double P2, double P3,
                       double P4, double P5, double P6, double L1, double L2, double L3, double L4,
                       double L5) {
    const std::int32_t j = BrojSilaMaxT(n, x, L, L1, L2, L3, L4, L5);
    if (j == 0) return 0.0;
    const Voz v = VozOdN(n, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    return VrednostMaxT(ClanoviMaxT(j, v, L), x, v.P[0]);
}

double TProracun::MinT(std::int32_t n, double x, double L, double P1, double P2, double P3,
                       double P4, double P5, double P6, double L1, double L2, double L3, double L4,
                       double L5) {
    const std::int32_t j = BrojSilaMinT(n, x, L, L1, L2, L3, L4, L5);
    if (j == 0) return 0.0;
    const Voz v = VozOdN(n, P1, P2, P3, P4, P5, P6, L1, L2, L3, L4, L5);
    return VrednostMinT(ClanoviMinT(j, n, v, L), j, n, v.L, x);
}

TProracunVoza::TProracunVoza(std::int32_t n, double L, const std::array<double, 6>& P,
                             const std::array<double, 5>& Ls)
    : fN(n), fL(L) {
    if (!BrojSilaVazi(n)) return;
    const Voz v = VozOdN(n, P[0], P[1], P[2], P[3], P[4], P[5], Ls[0], Ls[1], Ls[2], Ls[3], Ls[4]);
    fP1 = v.P[0];
    fLs = v.L;
    double R, xR;
    TProracun::Rezultanta(R, xR, v.P[0], v.P[1], v.P[2], v.P[3], v.P[4], v.P[5], v.L[0], v.L[1],
                          v.L[2], v.L[3], v.L[4]);
    fRkrozL = static_cast<Prosireno>(R) / L;
    if (n == 1) {
        fNagib[1] = NagibJedneSile(fRkrozL, L, xR);
    } else {
        fS = GraniceZona(n, L, v.P, R);
        for (std::int32_t zona = 1; zona <= n; ++zona) {
            const TJednacinaZone j = JednacinaZone(zona, v, xR, fRkrozL, L);
            fNagib[zona] = j.nagib;
            fMlevo[zona] = j.mlevo;
        }
    }
    fGranicaMaxT = GraniceMaxT(n, L, v.L);
    fT = GraniceMinT(n, v.L);
    TSumeMaxT sumeMaxT;
    TSumeMinT sumeMinT;
    for (std::int32_t j = 1; j <= n; ++j) {
        sumeMaxT.Dodaj(j, v, L);
        const TClanoviMaxT maxT = sumeMaxT.Clanovi(L);
        fSumaKrozL[j] = maxT.sumaKrozL;
        fOdbitak[j] = maxT.odbitak;
        const TClanoviMinT minT = sumeMinT.Clanovi(j, n, v, L);
        fSumaMinT[j] = minT.suma;
        fQKrozL[j] = minT.QkrozL;
        if (j < n) sumeMinT.Dodaj(j, n, v, L);
    }
}

std::int32_t TProracunVoza::Zona(Prosireno X) const {
    return BrojSilaVazi(fN) ? ::Zona(fN, X, fL, [this](std::int32_t k) { return fS[k]; }) : 0;
}

double TProracunVoza::ExtM(double x) const {
    if (!BrojSilaVazi(fN)) return 0.0;
    const Prosireno X = x;
    if (fN == 1) return MomentJedneSile(fNagib[1], fRkrozL, X);
    const std::int32_t zona = Zona(X);
    if (zona == 0) return 0.0;
    return MomentZone({fNagib[zona], fMlevo[zona]}, fRkrozL, X);
}

double TProracunVoza::MaxT(double x) const {
    const Prosireno X = x;
    const std::int32_t j = BrojSilaVazi(fN) ? BrojMaxT(fN, X, fL, fGranicaMaxT) : 0;
    if (j == 0) return 0.0;
    return VrednostMaxT({fSumaKrozL[j], fOdbitak[j]}, X, fP1);
}

double TProracunVoza::MinT(double x) const {
    const Prosireno X = x;
    const std::int32_t j = BrojSilaVazi(fN) ? BrojMinT(fN, X, fL, fT) : 0;
    if (j == 0) return 0.0;
    return VrednostMinT({fSumaMinT[j], fQKrozL[j]}, j, fN, fLs, X);
}

std::int32_t BrojSilaMaxT(std::int32_t n, double x, double L, double L1, double L2, double L3,
                          double L4, double L5) {
    if (!BrojSilaVazi(n)) return 0;
    const Voz v = VozOdN(n, 0, 0, 0, 0, 0, 0, L1, L2, L3, L4, L5);
    return BrojMaxT(n, x, L, GraniceMaxT(n, L, v.L));
}

std::int32_t BrojSilaMinT(std::int32_t n, double x, double L, double L1, double L2, double L3,
                          double L4, double L5) {
    if (!BrojSilaVazi(n)) return 0;
    const Voz v = VozOdN(n, 0, 0, 0, 0, 0, 0, L1, L2, L3, L4, L5);
    return BrojMinT(n, x, L, GraniceMinT(n, v.L));
}

std::int32_t ZonaExtM(std::int32_t n, double x, double L, double P1, double P2, double P3,
                      double P4, double P5, double P6) {
    if (!BrojSilaVazi(n)) return 0;
    const Voz v = VozOdN(n, P1, P2, P3, P4, P5, P6, 0, 0, 0, 0, 0);
    double R, xR;
    TProracun::Rezultanta(R, xR, v.P[0], v.P[1], v.P[2], v.P[3], v.P[4], v.P[5], 0, 0, 0, 0, 0);
    return ZonaVoza(n, x, L, v.P, R);
}
