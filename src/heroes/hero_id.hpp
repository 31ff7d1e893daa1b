// The eleven levelled heroes by number, the order of every hero table.
#pragma once

namespace quir {

enum HeroId : int { Nerith, Seffa, Ilvane, Wendral, Vardun, Pimsy, Halvra, Corvel, Tindra, Orlith,
                    Bressa, kHeroCount };

}  // namespace quir
