// The casino: four tables of fixed stakes playing double or nothing on vella, a stock of games
// that refills by one every 90 seconds up to 10 (casinoone), and the better-odds video offer
// (casinoad).
#pragma once
#include "casino/components.hpp"
#include "core/component.hpp"
#include "core/family.hpp"

namespace quir {

class casinoone : public Component {
 public:
  using Component::Component;

  float timeStartx = 90.0f;  // seconds until the next game joins the stock
  int32_t casinoad = 0;      // 1: the next game is won two times in three
  int32_t stawkaposhla = 0;  // the last draw of this table
  int32_t playcount = 10;    // games left

  Obj timerTextx, playcountText;
  Obj casinolose, casinowin;

  void OnClick();
  void step();
};

// The other three tables; they share the stock and the better-odds flag of casinoone.
struct TableRow {
  std::string_view component;
  std::string_view draw;  // the game name of the table's draw field
  int32_t stake;
};
inline constexpr TableRow kTables[4] = {{"casinoone", "stawkaposhla", 500},
                                        {"casinotwo", "stawkaposhla1", 1000},
                                        {"casinothree", "stawkaposhla2", 5000},
                                        {"casinofo", "stawkaposhla3", 10000}};
class CasinoTableBase : public Component {
 public:
  int32_t draw = 0;
  Obj casinolose, casinowin;
  void OnClick();

 protected:
  CasinoTableBase(World& w, int n) : Component(w), table_(n) {}

 private:
  int table_;
};

// The better-odds offer: a rewarded video arms casinoone.casinoad.
class casinoad : public Component {
 public:
  using Component::Component;
  void setup();
  void OnClick();
};

template <>
struct Describe<casinoone> : DescribeBase<casinoone> {
  static constexpr std::string_view name = "casinoone";
  static constexpr auto record =
      makeRecord<Self>("OV", "Oave", QF(timeStartx), QF(casinoad), QF(playcount));
  static constexpr std::array fields{QF(stawkaposhla)};
  static constexpr std::array refs{QR(timerTextx), QR(playcountText), QR(casinolose),
                                   QR(casinowin)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <int N>
struct Describe<CasinoTable<N>> : DescribeBase<CasinoTable<N>> {
  using Self = CasinoTable<N>;
  static constexpr std::string_view name = kTables[N].component;
  static constexpr std::array fields{field<Self>(kTables[N].draw, &Self::draw)};
  static constexpr std::array refs{QR(casinolose), QR(casinowin)};
  static constexpr std::array handlers{QH(OnClick)};
};

template <>
struct Describe<casinoad> : DescribeBase<casinoad> {
  static constexpr std::string_view name = "casinoad";
  static constexpr std::array handlers{QH(OnClick)};
};

}  // namespace quir
