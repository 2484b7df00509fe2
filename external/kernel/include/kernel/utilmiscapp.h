#pragma once

// The kernel's share of the Util::Misc helpers (the common library holds the
// others): the language the client runs in.

#include <QLocale>

namespace Util {
namespace Misc {

QLocale::Language getAppLanguage();

} // namespace Misc
} // namespace Util
