// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "AnvelopaPoKolonama.h"
#include "OkvirDijagrama.h"
#include "Voz.h"

/// The envelopes under the frames of a train's crossing, which stay the same
/// while the train moves: whoever draws frame after frame keeps them here,
/// so that a frame costs the train's own diagrams and not the envelopes at
/// every column again. They are computed anew for another train, span,
/// direction or column range.
class TKesPrelaza {
public:
    const TAnvelopaPoKolonama& Anvelopa(const TOkvirDijagrama& okvir, const TVoz& voz,
                                        TSmerVoza smer);

private:
    struct TKljuc {
        std::int32_t brojSila;
        std::array<double, 6> P;
        std::array<double, 5> Ls;
        double raspon;
        TSmerVoza smer;
        std::int32_t x0;
        std::int32_t x1;

        bool operator==(const TKljuc&) const = default;
    };

    std::optional<TKljuc> fKljuc;
    TAnvelopaPoKolonama fAnvelopa;
};
