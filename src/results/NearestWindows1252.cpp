// SPDX-FileCopyrightText: 2026 The Zembrolle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/NearestWindows1252.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(__GLIBC__)
#include <iconv.h>
#include <locale.h>

#include <cwchar>
#endif

namespace zembrolle {
namespace {

constexpr char Unknown[] = "?";

#if defined(__GLIBC__) && !defined(_WIN32)
// glibc transliterates with the tables of the current character-type
// locale, and the "C" locale has none: every letter would become "?". The
// conversion runs in a UTF-8 locale of its own, whatever the user chose.
locale_t transliterationLocale() {
  static const locale_t chosen = [] {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
      if (const locale_t found = newlocale(LC_CTYPE_MASK, name, locale_t(nullptr))) return found;
    }
    return locale_t(nullptr);
  }();
  return chosen;
}
#endif

}  // namespace

std::string nearestWindows1252(char32_t codePoint) {
#if defined(_WIN32)
  wchar_t units[2];
  int count = 1;
  if (codePoint >= 0x10000) {
    units[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    count = 2;
  } else {
    units[0] = static_cast<wchar_t>(codePoint);
  }
  // No WC_NO_BEST_FIT_CHARS: the best fit is what is wanted.
  char bytes[16];
  const int written = WideCharToMultiByte(1252, 0, units, count, bytes, sizeof bytes, nullptr, nullptr);
  return written > 0 ? std::string(bytes, static_cast<std::size_t>(written)) : std::string(Unknown);
#elif defined(__GLIBC__)
  const locale_t utf8 = transliterationLocale();
  const locale_t previous = uselocale(utf8 ? utf8 : LC_GLOBAL_LOCALE);
  std::string result;
  const iconv_t converter = iconv_open("WINDOWS-1252//TRANSLIT", "WCHAR_T");
  if (converter != reinterpret_cast<iconv_t>(-1)) {
    wchar_t in[1] = {static_cast<wchar_t>(codePoint)};
    char out[16];
    char* inPointer = reinterpret_cast<char*>(in);
    std::size_t inLeft = sizeof in;
    char* outPointer = out;
    std::size_t outLeft = sizeof out;
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<std::size_t>(-1) &&
        inLeft == 0) {
      result.assign(out, static_cast<std::size_t>(outPointer - out));
    }
    iconv_close(converter);
  }
  uselocale(previous);
  return result.empty() ? std::string(Unknown) : result;
#else
  (void)codePoint;
  return Unknown;
#endif
}

}  // namespace zembrolle
