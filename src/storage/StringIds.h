#pragma once

#include <cstdint>

// The string-table texts that the list's storage shows.
namespace StringIds {

// "Unable to load values"
inline constexpr uint32_t kUnableToLoadValues = 65052;
// "Error saving file."
inline constexpr uint32_t kErrorSavingFile = 65059;
// "The list was replaced by another program ... kept in %1."
inline constexpr uint32_t kConflictCopyKept = 64030;

} // namespace StringIds
