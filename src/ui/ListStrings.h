/*
 * Numbers handed to Resources::LoadString, as ListTexts does for the category captions and the
 * footer pattern; being inline constexpr, they can be included in several sources without clashing
 * definitions.
 */
#pragma once

#include <cstdint>

// String-table ids of the texts the list page shows.
namespace ListStrings {

inline constexpr uint32_t kQtyTitle = 65012;
inline constexpr uint32_t kDescriptionTitle = 65013;
inline constexpr uint32_t kCpnTitle = 65014;
inline constexpr uint32_t kPriceTitle = 65015;
inline constexpr uint32_t kFooter = 65016;
inline constexpr uint32_t kNameMenu = 65018;
inline constexpr uint32_t kAllItems = 65041;
inline constexpr uint32_t kNoCategory = 65042;
inline constexpr uint32_t kChooseItems = 65043;
inline constexpr uint32_t kLocTitle = 65055;
inline constexpr uint32_t kClearLocation = 65057;

} // namespace ListStrings
