#pragma once
// The interface texts, messages and help page of the spell check.
namespace editor {

inline constexpr int kLangSpellCheckTitle = 280;
inline constexpr int kLangUnknownWordTitle = 281;
inline constexpr int kLangReplaceAll = 284;
inline constexpr int kLangAddToList = 285;
inline constexpr int kLangIgnore = 286;
inline constexpr int kLangIgnoreAll = 287;
inline constexpr int kLangOnScreenText = 290;
inline constexpr int kLangNotepadText = 291;
inline constexpr int kLangReplace = 295;
inline constexpr int kLangCheckingSpelling = 299;
inline constexpr int kLangSuggestions = 401;
inline constexpr int kLangWordsChanged = 439;
inline constexpr int kLangSpellCheckComplete = 440;
inline constexpr int kLangUseSuggestion = 584;
inline constexpr int kLangReplaceWith = 585;
inline constexpr int kLangNotInWordLists = 586;

inline constexpr int kMsgReplacementUnchanged = 31;  // 'E'
inline constexpr int kMsgNoWordLists = 126;          // 'W'
inline constexpr int kMsgReplacementTooLong = 156;   // 'E', the room there is
inline constexpr int kMsgWordListNotWritten = 157;   // 'E', the list's path

inline constexpr int kHelpSpellCheck = 377;

}  // namespace editor
