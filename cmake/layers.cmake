# The game library by folder of src/: each folder is one target (quir_<folder>), and a file of it
# may include headers of its own folder and of the folders it uses, named here and nowhere else
# (no more of them than its files include).
# The build and the layering check (tests/layering.cmake) both read this table.
#
# A subsystem's components.hpp only names its components for the World's list: any file may
# include it, and it includes nothing but core/family.hpp, core/typelist.hpp and plain headers
# of its own folder (an enum).
#
# Edges that still run back up, to be broken (a narrow call declared below, defined above):
#   shop <-> heroes, heroes <-> progress, heroes <-> skins, progress <-> shop, progress <-> skins
#   bosses -> heroes, progress, skins (the kills, gems and the dragon's hit points the hero's
#     record keeps, the quest's toxic kill, the second skin), while progress and shop use bosses
#   boosts -> heroes (the expeditions' gift of gems in the hero's record), while heroes reach
#     boosts through progress
set(QUIR_LAYERS platform core equipment loot bosses boosts shop heroes skins progress casino runner)

set(QUIR_USES_platform "")
set(QUIR_USES_core platform)
set(QUIR_USES_equipment platform core)
set(QUIR_USES_loot core equipment)
set(QUIR_USES_bosses core loot heroes progress skins)
set(QUIR_USES_boosts core bosses heroes)
set(QUIR_USES_shop core equipment loot bosses boosts heroes progress)
set(QUIR_USES_heroes platform core shop skins progress)
set(QUIR_USES_skins core loot heroes progress)
set(QUIR_USES_progress core bosses boosts shop heroes skins)
set(QUIR_USES_casino core loot boosts progress)
set(QUIR_USES_runner platform core bosses shop heroes progress)
