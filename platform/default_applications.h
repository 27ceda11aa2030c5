#pragma once
// The desktop's default applications: whether one is registered for a file's type, so that a
// document could be opened with it.
#include <string>

namespace platform {

class DefaultApplications {
 public:
  virtual ~DefaultApplications() = default;
  // Whether the desktop names a default application for the type of the file at `path`.
  virtual bool HasDefaultApplication(const std::string& path) = 0;
};

// The desktop's own answer, asked through the freedesktop tool xdg-mime (the file's type,
// then the type's default application). Without the tool no application is known.
DefaultApplications& DesktopDefaultApplications();

}  // namespace platform
