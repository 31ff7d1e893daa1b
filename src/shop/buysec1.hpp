// The first passive ability (begun here with the level the achievement reads).
#pragma once
#include "core/component.hpp"

namespace quir {

class buysec1 : public Component {
 public:
  using Component::Component;
  int32_t lvlupsecone = 0;
};

template <>
struct Describe<buysec1> : DescribeBase<buysec1> {
  static constexpr std::string_view name = "buysec1";
  static constexpr std::array fields{QF(lvlupsecone)};
};

}  // namespace quir
