/*
 * Shows a numbered message: the severity picks the caption record and the icon, the catalogue
 * composes the body with its insert, and the answer of the Ui goes straight back to the caller.
 */
#include "platform/catalog_messages.h"

namespace platform {
namespace {

constexpr int kLangErrorCaption = 99;
constexpr int kLangWarningCaption = 98;
constexpr int kLangInformationCaption = 197;

}  // namespace

CatalogMessages::CatalogMessages(const MessageCatalog& catalog, const LangTable& lang, Ui& ui)
    : catalog_(catalog), lang_(lang), ui_(ui) {}

Answer CatalogMessages::ShowMessage(int number, Severity severity, Buttons buttons,
                                    std::string_view insert) {
  // Information is the starting choice, so a severity other than Error or Warning keeps this
  // caption and icon.
  int caption = kLangInformationCaption;
  Icon icon = Icon::Information;
  if (severity == Severity::Error) {
    caption = kLangErrorCaption;
    icon = Icon::Error;
  } else if (severity == Severity::Warning) {
    caption = kLangWarningCaption;
    icon = Icon::Warning;
  }
  return ui_.MessageBox(lang_.LangTextUtf8(caption), catalog_.Compose(number, insert), buttons,
                        icon);
}

}  // namespace platform
