#pragma once
// The command table: command numbers mapped to their handlers. It knows no command itself:
// each feature registers its own, and the main window has every feature register when it is
// made. A command with inputs beyond its number and parameter is a function of its feature
// that other features call with those inputs; only what a menu, a key or the table itself
// runs needs an entry.
#include <functional>
#include <map>

namespace editor {

class Shell;

// Runs one command with its parameter (0 unless the command says otherwise); returns 1 (or a
// positive value) when done, 0 when nothing was done, negative on failure.
using CommandHandler = std::function<int(Shell&, int id, int param)>;

class CommandTable {
 public:
  // Gives the command its handler, replacing one it had.
  void Set(int id, CommandHandler handler) { handlers_[id] = std::move(handler); }
  // The handler of the command; null when its feature is not built yet.
  const CommandHandler* Find(int id) const {
    const auto found = handlers_.find(id);
    return found == handlers_.end() ? nullptr : &found->second;
  }
  bool Available(int id) const { return Find(id) != nullptr; }

 private:
  std::map<int, CommandHandler> handlers_;
};

}  // namespace editor
