// Every sound of the game: `assets/sounds/` holds a recipe for each effect, `assets/music/` a score for
// each track.
#pragma once

#include <array>

#include "platform/resources.h"

namespace mirefall::sound {

inline constexpr sound_clip attak{"attak"};                        ///< A blow lands.
inline constexpr sound_clip click{"click"};                        ///< A button.
inline constexpr sound_clip go{"go"};                              ///< Footsteps.
inline constexpr sound_clip item{"item"};                          ///< Loot appears.
inline constexpr sound_clip sunduk{"sunduk"};                      ///< A chest opens.
inline constexpr sound_clip miss{"miss"};                          ///< A blow misses.
inline constexpr sound_clip pokupka{"pokupka"};                    ///< Coins change hands.
inline constexpr sound_clip molniya{"molniya"};                    ///< Lightning.
inline constexpr sound_clip magick{"magick"};                      ///< A spell is cast.
inline constexpr sound_clip blast{"blast"};                        ///< Magic is dispelled.
inline constexpr sound_clip chashi{"chashi"};                      ///< A drink from a chalice.
inline constexpr sound_clip svitok{"svitok"};                      ///< A tooltip unrolls, or a card turns.
inline constexpr sound_clip arrow{"arrow"};                        ///< An arrow flies.
inline constexpr sound_clip bochka{"bochka"};                      ///< A barrel breaks.
inline constexpr sound_clip craft_armor{"craft_armor"};            ///< The smith's hammer.
inline constexpr sound_clip craft_zeliy{"craft_zeliy"};            ///< The alchemist's brew.
inline constexpr sound_clip magic_vistrel{"magic_vistrel"};        ///< A fireball or a frost bolt flies.
inline constexpr sound_clip fire{"fire"};                          ///< A fireball bursts.
inline constexpr sound_clip ice{"ice"};                            ///< A frost bolt bursts.
inline constexpr sound_clip negativ{"negativ"};                    ///< A status or a buff takes hold.
inline constexpr sound_clip levelup{"levelup"};                    ///< A new level.
inline constexpr sound_clip mechi{"mechi"};                        ///< Swords clash in a duel.
inline constexpr sound_clip pliti_bum{"pliti_bum"};                ///< The stone doors slam.
inline constexpr sound_clip pliti_go{"pliti_go"};                  ///< The stone doors slide.
inline constexpr sound_clip magic_vistrel2{"magic_vistrel2"};      ///< A darker magic bolt.
inline constexpr sound_clip metanie_kinjala{"metanie_kinjala"};    ///< A dagger is thrown.
inline constexpr sound_clip vorovstvo{"vorovstvo"};                ///< A pocket is picked.
inline constexpr sound_clip gnev{"gnev"};                          ///< A roar of rage.
inline constexpr sound_clip paladin_circle{"paladin_circle"};      ///< A spell strikes all around.
inline constexpr sound_clip pinok{"pinok"};                        ///< The warrior's kick.
inline constexpr sound_clip prokachka_umeniy{"prokachka_umeniy"};  ///< A skill is learned.
inline constexpr sound_clip create{"create"};                      ///< A body appears or vanishes.
inline constexpr sound_clip kinjal{"kinjal"};                      ///< The blow of the shadows.
inline constexpr sound_clip dzin{"dzin"};                          ///< A small bell; nothing rings it.
inline constexpr sound_clip achiv{"achiv"};                        ///< An achievement.
inline constexpr sound_clip hero_ring{"hero_ring"};                ///< The ring of heroes opens.
inline constexpr sound_clip kust{"kust"};                          ///< A bush is cut down.
inline constexpr sound_clip circle_zvon{"circle_zvon"};            ///< The doors' seal rings.
inline constexpr sound_clip pirat_win{"pirat_win"};                ///< A win at cards.
inline constexpr sound_clip dead{"dead"};                          ///< Death, or a lost challenge.
inline constexpr sound_clip pirat_fail{"pirat_fail"};              ///< A loss at cards.
inline constexpr sound_clip ruletka{"ruletka"};                    ///< The slot machine's reel.

inline constexpr std::array effects{&attak,
                                    &click,
                                    &go,
                                    &item,
                                    &sunduk,
                                    &miss,
                                    &pokupka,
                                    &molniya,
                                    &magick,
                                    &blast,
                                    &chashi,
                                    &svitok,
                                    &arrow,
                                    &bochka,
                                    &craft_armor,
                                    &craft_zeliy,
                                    &magic_vistrel,
                                    &fire,
                                    &ice,
                                    &negativ,
                                    &levelup,
                                    &mechi,
                                    &pliti_bum,
                                    &pliti_go,
                                    &magic_vistrel2,
                                    &metanie_kinjala,
                                    &vorovstvo,
                                    &gnev,
                                    &paladin_circle,
                                    &pinok,
                                    &prokachka_umeniy,
                                    &create,
                                    &kinjal,
                                    &dzin,
                                    &achiv,
                                    &hero_ring,
                                    &kust,
                                    &circle_zvon,
                                    &pirat_win,
                                    &dead,
                                    &pirat_fail,
                                    &ruletka};

inline constexpr sound_clip start{"start", true};          ///< The menu.
inline constexpr sound_clip music_dg1{"music_dg1", true};  ///< The damned rock.
inline constexpr sound_clip music_dg2{"music_dg2", true};  ///< The dark forest.
inline constexpr sound_clip music_dg3{"music_dg3", true};  ///< The grim castle.

inline constexpr std::array tracks{&start, &music_dg1, &music_dg2, &music_dg3};

}  // namespace mirefall::sound
