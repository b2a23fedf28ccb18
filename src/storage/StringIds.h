#pragma once

#include <cstdint>

// The string-table texts that the list's storage shows.
namespace StringIds {

// "Unable to load values"
inline constexpr uint32_t kUnableToLoadValues = 65052;
// "Error saving file."
inline constexpr uint32_t kErrorSavingFile = 65059;
// The filters and titles of Import's and Export's file dialogs; Export's
// filter also offers UTF-8 for spreadsheets.
inline constexpr uint32_t kImportFilter = 64020;
inline constexpr uint32_t kExportFilter = 64080;
inline constexpr uint32_t kImportTitle = 64022;
inline constexpr uint32_t kExportTitle = 64023;
// "The list was replaced by another program ... kept in %1."
inline constexpr uint32_t kConflictCopyKept = 64030;
// "Unable to read the file."
inline constexpr uint32_t kErrorReadingFile = 64031;
// "Only part of %1 could be read: line %2 ... kept in %3."
inline constexpr uint32_t kStorageFilePartlyRead = 64032;
// "Line %2 of %1 could not be read, so ... not imported."
inline constexpr uint32_t kImportStopped = 64033;
// "Pelmora could not save the list to %1 (%2). The list was kept in %3."
inline constexpr uint32_t kRescueCopyKept = 64034;
// "When Pelmora last ended ... kept in %1. Add its items to the list now?"
inline constexpr uint32_t kOfferRescueCopy = 64100;

// "A name can have at most %1 characters."
inline constexpr uint32_t kNameTooLong = 64060;
// "A location cannot hold +, ( or ) ..."
inline constexpr uint32_t kLocationRefused = 64061;

// Why a file could not be read or written.
inline constexpr uint32_t kReasonMissing = 64040;
inline constexpr uint32_t kReasonPermission = 64041;
inline constexpr uint32_t kReasonReadOnly = 64042;
inline constexpr uint32_t kReasonDiskFull = 64043;
inline constexpr uint32_t kReasonNotAFolder = 64044;
inline constexpr uint32_t kReasonIsAFolder = 64045;
inline constexpr uint32_t kReasonBusy = 64046;
inline constexpr uint32_t kReasonSpecialFile = 64047;
inline constexpr uint32_t kReasonInputOutput = 64048;
// "System error %1."
inline constexpr uint32_t kReasonOther = 64049;

// "Another Pelmora (process %1) is open on the same list but does not answer. ..."
inline constexpr uint32_t kOtherNotAnswering = 64110;

} // namespace StringIds
