// SPDX-License-Identifier: GPL-3.0-or-later
#include "KesPrelaza.h"

const TAnvelopaPoKolonama& TKesPrelaza::Anvelopa(const TOkvirDijagrama& okvir, const TVoz& voz,
                                                 TSmerVoza smer) {
    const TKljuc kljuc{voz.BrojSila(), voz.P(), voz.Ls(), voz.Raspon(), smer, okvir.x0, okvir.x1};
    // An empty fKljuc never equals a key, so the first call computes; after that only a change of
    // forces, spacings, span, direction or columns recomputes.
    if (fKljuc != kljuc) {
        fAnvelopa = AnvelopaPoKolonama(okvir, voz, smer);
        fKljuc = kljuc;
    }
    return fAnvelopa;
}
