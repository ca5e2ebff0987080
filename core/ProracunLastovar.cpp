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

// granica[j] = L - s_j, subtracted spacing by spacing.
std::array<Prosireno, 7> GraniceMaxT(std::int32_t n, double L, const std::array<double, 5>& Ls) {
    std::array<Prosireno, 7> granica{};
    granica[1] = L;
    for (std::int32_t j = 2; j <= n; ++j) granica[j] = granica[j - 1] - Ls[j - 2];
    return granica;
}

std::int32_t BrojMaxT(std::int32_t n, Prosireno X, double L,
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

std::int32_t BrojMinT(std::int32_t n, Prosireno X, double L, const std::array<Prosireno, 7>& t) {
    if (n == 1) return (0 <= X && X <= L) ? 1 : 0;
    if (0 <= X && X <= t[1]) return 1;
    for (std::int32_t j = 2; j <= n - 1; ++j)
        if (t[j - 1] < X && X <= t[j]) return j;
    if (t[n - 1] < X && X <= L) return n;
    return 0;
}

// Zone k spans (S_(k-1), S_k]; the first includes 0 and the last ends at
// L. S[k] for k = 1..n-1, each zone length rounded to double and summed in
// extended precision.
std::array<Prosireno, 7> GraniceZona(std::int32_t n, double L, const std::array<double, 6>& P,
                                     double R) {
    std::array<Prosireno, 7> S{};
    S[1] = static_cast<double>(static_cast<Prosireno>(L) * P[0] / R);
    for (std::int32_t k = 2; k <= n - 1; ++k)
        S[k] = S[k - 1] + static_cast<double>(static_cast<Prosireno>(L) * P[k - 1] / R);
    return S;
}

// 0: no zone holds X.
std::int32_t Zona(std::int32_t n, Prosireno X, double L, const std::array<Prosireno, 7>& S) {
    if (n == 1) return 1;
    if (0 <= X && X <= S[1]) return 1;
    for (std::int32_t k = 2; k <= n - 1; ++k)
        if (S[k - 1] < X && X <= S[k]) return k;
    if (S[n - 1] < X && X <= L) return n;
    return 0;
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
    return TProracunVoza(n, L, {P1, P2, P3, P4, P5, P6}, {L1, L2, L3, L4, L5}).ExtM(x);
}

double TProracun::MaxT(std::int32_t n, double x, double L, double P1, double P2, double P3,
                       double P4, double P5, double P6, double L1, double L2, double L3, double L4,
                       double L5) {
    return TProracunVoza(n, L, {P1, P2, P3, P4, P5, P6}, {L1, L2, L3, L4, L5}).MaxT(x);
}

double TProracun::MinT(std::int32_t n, double x, double L, double P1, double P2, double P3,
                       double P4, double P5, double P6, double L1, double L2, double L3, double L4,
                       double L5) {
    return TProracunVoza(n, L, {P1, P2, P3, P4, P5, P6}, {L1, L2, L3, L4, L5}).MinT(x);
}

TProracunVoza::TProracunVoza(std::int32_t n, double L, const std::array<double, 6>& P,
                             const std::array<double, 5>& Ls)
    : fN(n), fL(L) {
    if (!BrojSilaVazi(n)) return;
    const Voz v = VozOdN(n, P[0], P[1], P[2], P[3], P[4], P[5], Ls[0], Ls[1], Ls[2], Ls[3], Ls[4]);
    fP1 = v.P[0];
    double R, xR;
    TProracun::Rezultanta(R, xR, v.P[0], v.P[1], v.P[2], v.P[3], v.P[4], v.P[5], v.L[0], v.L[1],
                          v.L[2], v.L[3], v.L[4]);
    fRkrozL = static_cast<Prosireno>(R) / L;

    // ExtM: one equation for one force, zone k's (forces P1..Pk) otherwise.
    if (n == 1) {
        fNagib[1] = fRkrozL * (L - static_cast<Prosireno>(xR));
    } else {
        fS = GraniceZona(n, L, v.P, R);
        for (std::int32_t zona = 1; zona <= n; ++zona) {
            std::array<double, 5> razmaci{};
            std::array<double, 6> sile{};
            for (std::int32_t i = 0; i < zona - 1; ++i) razmaci[i] = v.L[i];
            for (std::int32_t i = 0; i < zona; ++i) sile[i] = v.P[i];
            const Prosireno a = TProracun::RastojanjeA(xR, razmaci[0], razmaci[1], razmaci[2],
                                                       razmaci[3], razmaci[4]);
            fNagib[zona] = fRkrozL * (L - a);
            fMlevo[zona] =
                TProracun::Mlevo(sile[0], sile[1], sile[2], sile[3], sile[4], sile[5], razmaci[0],
                                 razmaci[1], razmaci[2], razmaci[3], razmaci[4]);
        }
    }

    // maxT with j forces, V_j: P1 on the section and P2..Pj on the span; -A
    // of those forces.
    fGranicaMaxT = GraniceMaxT(n, L, v.L);
    Prosireno suma = 0, s = 0, odbitak = 0;
    for (std::int32_t j = 1; j <= n; ++j) {
        suma += v.P[j - 1];
        if (j >= 2) {
            s += v.L[j - 2];
            odbitak += (1.0_pr - s / L) * v.P[j - 1];
        }
        fSumaKrozL[j] = suma / L;
        fOdbitak[j] = odbitak;
    }

    // minT with j forces, W_j: Pn on the section and P(n-1)..P(n-j+1) on
    // the span; B of those forces.
    fT = GraniceMinT(n, v.L);
    const auto sila = [&](std::int32_t m) { return v.P[n - m]; };
    Prosireno Q = 0, sumaMinT = 0;
    for (std::int32_t j = 1; j <= n; ++j) {
        fSumaMinT[j] = sumaMinT;
        fQKrozL[j] = (Q + sila(j)) / L;
        if (j == n) break;
        fRazmakMinT[j] = RazmakMinT(n, v.L, j);
        Q += sila(j);
        sumaMinT += Q / L * fRazmakMinT[j];
    }
}

std::int32_t TProracunVoza::Zona(Prosireno X) const {
    return BrojSilaVazi(fN) ? ::Zona(fN, X, fL, fS) : 0;
}

double TProracunVoza::ExtM(double x) const {
    if (!BrojSilaVazi(fN)) return 0.0;
    const Prosireno X = x;
    const std::int32_t zona = Zona(X);
    if (zona == 0) return 0.0;
    if (fN == 1) return static_cast<double>(fNagib[1] * X - fRkrozL * (X * X));
    return static_cast<double>(fNagib[zona] * X - fRkrozL * (X * X) - fMlevo[zona]);
}

double TProracunVoza::MaxT(double x) const {
    const Prosireno X = x;
    const std::int32_t j = BrojSilaVazi(fN) ? BrojMaxT(fN, X, fL, fGranicaMaxT) : 0;
    if (j == 0) return 0.0;
    return static_cast<double>(fSumaKrozL[j] * X - fP1 - fOdbitak[j]);
}

double TProracunVoza::MinT(double x) const {
    const Prosireno X = x;
    const std::int32_t j = BrojSilaVazi(fN) ? BrojMinT(fN, X, fL, fT) : 0;
    if (j == 0) return 0.0;
    Prosireno ostatak = X;
    for (std::int32_t m = 1; m <= j - 1; ++m) ostatak -= fRazmakMinT[m];
    return static_cast<double>(fSumaMinT[j] + fQKrozL[j] * ostatak);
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
    return Zona(n, x, L, n == 1 ? std::array<Prosireno, 7>{} : GraniceZona(n, L, v.P, R));
}
