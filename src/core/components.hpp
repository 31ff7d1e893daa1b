// The components of this subsystem by declaration only, in their per-step order: what the
// World's list of components needs, without their headers.
#pragma once
#include "core/family.hpp"
#include "core/shell/shell.hpp"
#include "core/typelist.hpp"

namespace quir {

class Game;
class passivedamage;
class afkgalka;
class obuchenie;
class obuchclick;
class endobuch;
class PlayerName;
class MenuTabBase;
template <int N>
using MenuTab = FamilyMember<MenuTabBase, N>;
using abutshop = MenuTab<0>;
using abutspell = MenuTab<1>;
using abutsum = MenuTab<2>;
using abutbos = MenuTab<3>;
using abutprof = MenuTab<4>;
class LetterBase;
template <int N>
using Letter = FamilyMember<LetterBase, N>;
using messone = Letter<0>;
using messtwo = Letter<1>;
using messthree = Letter<2>;
using messfo = Letter<3>;

using CoreComponents =
    TypeList<Game, passivedamage, afkgalka, obuchenie, obuchclick, endobuch, PlayerName, abutshop,
             abutspell, abutsum, abutbos, abutprof, messone, messtwo, messthree, messfo,
             questopen, countenerg, exitbut, vk, ruslang, englang>;

}  // namespace quir
