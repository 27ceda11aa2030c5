#pragma once
// What a message box offers and what it answers.

namespace platform {

enum class Buttons { Ok, OkCancel, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { Error, Warning, Information };

}  // namespace platform
