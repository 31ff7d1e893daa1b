/*
 * A click on selector N writes 1 to flag N of molitwaone and 0 to the other four, so one chosen
 * background replaces another.
 */
#include "skins/background_selectors.hpp"

#include "core/world.hpp"
#include "heroes/molitwaone.hpp"

namespace quir {

namespace {
// Entry k belongs to background k + 1.
constexpr std::array<int32_t molitwaone::*, 5> kBackgroundFlags{
    &molitwaone::glawapofonu1, &molitwaone::glawapofonu2, &molitwaone::glawapofonu3,
    &molitwaone::glawapofonu4, &molitwaone::glawapofonu5};
}  // namespace

void BackgroundSelectorBase::OnClick() {
  molitwaone& r = hub.get<molitwaone>();
  for (size_t k = 0; k < kBackgroundFlags.size(); ++k)
    r.*kBackgroundFlags[k] = static_cast<int>(k) + 1 == background_ ? 1 : 0;
}

}  // namespace quir
