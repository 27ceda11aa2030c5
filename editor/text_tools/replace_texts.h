#pragma once
// The interface texts, messages and help pages of the global replace.
namespace editor {

inline constexpr int kLangSearchIn = 216;
inline constexpr int kLangCaseInsensitive = 279;
inline constexpr int kLangOldPhrase = 283;
inline constexpr int kLangNewPhrase = 288;
inline constexpr int kLangConfirmEachChange = 289;
inline constexpr int kLangReplacePhrase = 293;
inline constexpr int kLangSkip = 294;
inline constexpr int kLangGlobalReplaceTitle = 296;
inline constexpr int kLangReplacingText = 305;
inline constexpr int kLangWithPhrase = 337;
inline constexpr int kLangReplaceFinished = 441;

inline constexpr int kMsgNoOldPhrase = 161;  // 'E'

inline constexpr int kHelpGlobalReplace = 378;
inline constexpr int kHelpReplacePrompt = 379;

}  // namespace editor
