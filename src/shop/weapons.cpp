#include "shop/weapons.hpp"

#include "core/passivedamage.hpp"
#include "core/world.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

template <int N>
void WeaponItem<N>::OnClick() {
  if constexpr (N == 1) this->proshlapokupka = 1;  // the tutorial counts the press, bought or not
  Game& g = hub.get<Game>();
  int32_t& stock = stockOf(hub, row.currency);
  int32_t& price = g.*(row.price);
  if (!covers(stock, price)) return;
  sat::subFrom(stock, price);
  raisePrice(price);
  sat::addTo(g.damage, row.damage);
  if constexpr (row.damageSec != 0) sat::addTo(hub.get<passivedamage>().damage_sec, row.damageSec);
  sat::addTo(level(), 1);
  writeLabelsAfterPurchase();
}

// Saturating: a price that reached the 32-bit limit stays there.
template <int N>
void WeaponItem<N>::raisePrice(int32_t& price) const {
  if constexpr (row.growth == Growth::Doubles)
    sat::mulBy(price, 2);
  else
    sat::addTo(price, row.step);
}

template <int N>
void WeaponItem<N>::writeLabelsAfterPurchase() {
  Game& g = hub.get<Game>();
  if constexpr (N == 3) g.moneyText.setMoney(g.money);
  if constexpr (!kSaved) {
    (g.*(row.priceLabel)).setNumber(g.*(row.price));
    g.damageText.setNumber(g.damage);
    levelText.setNumber(level());
  }
}

template <int N>
void WeaponItem<N>::refreshLabels() {
  Game& g = hub.get<Game>();
  const int32_t price = g.*(row.price);
  if constexpr (row.priceInThousands)
    (g.*(row.priceLabel)).setNumber(price / 1000, {}, "K");
  else
    (g.*(row.priceLabel)).setNumber(price);
  g.damageText.setNumber(g.damage);
  levelText.setNumber(level());
  if constexpr (N == 1) offerSpellAndHint();
}

template <int N>
void WeaponItem<N>::offerSpellAndHint() {
  if constexpr (N == 1) {
    if (level() >= 5) {
      this->predupresdenie.hide();
      this->superudarprice.show();
      this->spellactive.show();
    }
    if (this->proshlapokupka == 1 && hub.get<molitwaone>().greatobuchenuie == 0) {
      this->otklpodskaska.hide();
      this->wklpodskaska.show();
    }
  }
}

template <int N>
void WeaponItem<N>::PlayAudio(std::string_view clip) {
  hub.scene().playSound(row.component, clip);
}

template class WeaponItem<1>;
template class WeaponItem<2>;
template class WeaponItem<3>;
template class WeaponItem<4>;
template class WeaponItem<5>;
template class WeaponItem<6>;
template class WeaponItem<7>;
template class WeaponItem<8>;
template class WeaponItem<9>;
template class WeaponItem<10>;
template class WeaponItem<11>;
template class WeaponItem<12>;
template class WeaponItem<13>;
template class WeaponItem<14>;
template class WeaponItem<15>;
template class WeaponItem<16>;
template class WeaponItem<17>;
template class WeaponItem<18>;
template class WeaponItem<19>;

}  // namespace quir
