// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The maker's three addresses, fixed texts used by the captions and the info section.
namespace Maker {
constexpr const char *webAddress = "www.qarvel.example";        // caption and link text, no scheme
constexpr const char *webUrl = "https://www.qarvel.example";    // what the web link opens
constexpr const char *mail = "info@qarvel.example";
constexpr const char *secondWeb = "https://www.qarvel.example/naxis";
// What the mail link puts in a new mail.
constexpr const char *mailSubject = "Sizin mövzunuz";
constexpr const char *mailBody = "Your Message Text \r\nSizin movzunuz";
}

namespace Program {
// The application title, also the caption of every message box.
constexpr const char *title =
    "QARVEL uşaqlar üçün Azərbaycan əlifbası - QARVEL the Azerbaijani alphabet for children";
// Set first at start-up and replaced by the launcher's creation step.
constexpr const char *initialTitle = " QARVEL Azerbaijani Alphabet for children";
constexpr const char *version = "QARVEL (Qarvel) version 2.0";
}
