// SPDX-FileCopyrightText: 2026 Qarvel <info@qarvel.example>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/catalogue.h"
#include "content/colors.h"

#include <cstring>

namespace {

// Holds the 32 letters as one constant table and finds a row by its position, its code or a typed
// character. Compile-time checks tie each row's index to its position, and byPosition relies on
// that to index directly, while byCode and byCharacter scan from the top and stop at the first
// match. The lookups hand out pointers into the table itself, so a found row stays valid for the
// whole run, and null means that no row fits.
constexpr LetterKind V = LetterKind::Vowel;
constexpr LetterKind C = LetterKind::Consonant;
// Consonant rows use this blue for both the letter and the hover colour. Vowel rows all hover in
// Crim, but the letter itself is Crim for the back vowels A, I ı, O, U and Red for the front
// vowels E, Ə, İ, Ö, Ü.
constexpr BgrColor Blue = Colors::DarkBlue;
constexpr BgrColor Crim = Colors::Crimson;
constexpr BgrColor Red = Colors::Red;

// Values are matched to the fields of LetterEntry by order alone, so a field added or moved there
// must be added or moved in every row. The key word's files are named after the word, not the
// code: the row of Ş has IMAGE\SIR.jpg here, while handwritingPicture() builds IMAGE\SS.JPG from
// its code SS.
constexpr std::array<LetterEntry, AlphabetCatalogue::count> kLetters{{
    {1, "A", "A", "a", "A a", V, Crim, Crim, 1, "ayı", "IMAGE\\AYI.jpg", "WAVE\\AYI.wav", "at - alma - ana - ata - nar - araba"},
    {2, "B", "B", "b", "B b", C, Blue, Blue, 2, "balıq", "IMAGE\\BALIQ.JPG", "WAVE\\BALIQ.wav", "bal - bala - badam - bulud - balon"},
    {3, "C", "C", "c", "C c", C, Blue, Blue, 3, "cücə", "IMAGE\\CUCE.JPG", "WAVE\\CUCE.wav", "can - cavab - bacı - ceyran - corab"},
    {4, "CC", "Ç", "ç", "Ç ç", C, Blue, Blue, 4, "çay", "IMAGE\\CAY.jpg", "WAVE\\CAY.wav", "çadır - çıraq - çöl - çöp - çiçək - çoban"},
    {5, "D", "D", "d", "D d", C, Blue, Blue, 5, "dəvə", "IMAGE\\DEVE.JPG", "WAVE\\DEVE.wav", "dil - don - dodaq - dovşan - durna"},
    {6, "E", "E", "e", "E e", V, Red, Crim, 6, "ev", "IMAGE\\EV.JPG", "WAVE\\EV.wav", "el - elm - sel - Elşad - Elnur - eyvan"},
    {7, "EE", "Ə", "ə", "Ə ə", V, Red, Crim, 7, " əlcək ", "IMAGE\\ELCEK.JPG", "WAVE\\ELCEK.wav", "əl - ət - nənə - nanə - gəmi - Tərlan"},
    {8, "F", "F", "f", "F f", C, Blue, Blue, 8, "fil", "IMAGE\\FIL.JPG", "WAVE\\FIL.wav", "fincan - fındıq - qəfəs - film - nəfəs"},
    {9, "G", "G", "g", "G g", C, Blue, Blue, 9, "gül", "IMAGE\\GUL.JPG", "WAVE\\GUL.wav", "gün - göy - göl - göz - gözəl - gecə"},
    {10, "GG", "Ğ", "ğ", "Ğ ğ", C, Blue, Blue, 10, "soğan", "IMAGE\\SOGAN.JPG", "WAVE\\SOGAN.wav", "ağ - bağ - sağ - dağ - yağ - buğda"},
    {11, "H", "H", "h", "H h", C, Blue, Blue, 11, "hulu", "IMAGE\\HULU.JPG", "WAVE\\HULU.wav", "hava - heyva - həyət - səhər - şəhər"},
    {12, "X", "X", "x", "X x", C, Blue, Blue, 12, "xoruz", "IMAGE\\XORUZ.JPG", "WAVE\\XORUZ.wav", "ox - xal - yaxşı - xala - xırda - axtar"},
    {13, "II", "I", "ı", "I ı", V, Crim, Crim, 14, "qarpız", "IMAGE\\QARPIZ.JPG", "WAVE\\QARPIZ.wav", "qaşıq - sandıq - qız - arı - sarı - alır"},
    {14, "I", "İ", "i", "İ i", V, Red, Crim, 13, "it", "IMAGE\\IT.JPG", "WAVE\\IT.wav", "il - ilan - ip - iki - iş - dil - iti - keçi"},
    {15, "J", "J", "j", "J j", C, Blue, Blue, 15, "jaket", "IMAGE\\JAKET.JPG", "WAVE\\JAKET.wav", "jalə - qaraj - jurnal - qıjıltı - əjdaha"},
    {16, "K", "K", "k", "K k", C, Blue, Blue, 16, "kəpənək", "IMAGE\\KEPENEK.JPG", "WAVE\\KEPENEK.wav", "kitab - karton - park - kanal - kiçik"},
    {17, "Q", "Q", "q", "Q q", C, Blue, Blue, 17, "qurd", "IMAGE\\QURD.JPG", "WAVE\\QURD.wav", "qaz - qız - quş - qaş - qonaq - qar"},
    {18, "L", "L", "l", "L l ", C, Blue, Blue, 18, "lalə", "IMAGE\\LALE.JPG", "WAVE\\LALE.wav", "ləyən - nal - şal - lal - al - əl - sol"},
    {19, "M", "M", "m", "M m", C, Blue, Blue, 19, "meşə", "IMAGE\\MESE.JPG", "WAVE\\MESE.wav", "mal - maral - alma - maşa - maşın"},
    {20, "N", "N", "n", "N n", C, Blue, Blue, 20, "nar", "IMAGE\\NAR.JPG", "WAVE\\NAR.wav", "nabat - noxud - noğul - nənə - nişan"},
    {21, "O", "O", "o", "O o", V, Crim, Crim, 21, "od", "IMAGE\\OD.JPG", "WAVE\\OD.wav", "ot - ox - odun - oraq - doşab - bol"},
    {22, "OO", "Ö", "ö", "Ö ö", V, Red, Crim, 22, "ördək", "IMAGE\\ORDEK.JPG", "WAVE\\ORDEK.wav", "öküz - köpük - çörək - ölkə - söz"},
    {23, "P", "P", "p", "P p", C, Blue, Blue, 23, "pəncərə", "IMAGE\\PENCERE.JPG", "WAVE\\PENCERE.wav", "paltar - papaq - pambıq - torpaq"},
    {24, "R", "R", "r", "R r ", C, Blue, Blue, 24, "radio", "IMAGE\\RADIO.JPG", "WAVE\\RADIO.wav", "Rəna - rəng - tar - tor - arpa - nar"},
    {25, "S", "S", "s", "S s", C, Blue, Blue, 25, "saat", "IMAGE\\SAAT.JPG", "WAVE\\SAAT.wav", "su - səs - sərin - süd - sovqat - saç"},
    {26, "SS", "Ş", "ş", "Ş ş", C, Blue, Blue, 26, "şir", "IMAGE\\SIR.jpg", "WAVE\\SIR.wav", "şam - şar - aş - şal - şor - şorba"},
    {27, "T", "T", "t", "T t ", C, Blue, Blue, 27, "tısbağa", "IMAGE\\TISBAGA.jpg", "WAVE\\TISBAGA.wav", "tülkü - toyuq - tut - top - balta - tar"},
    {28, "U", "U", "u", "U u", V, Crim, Crim, 28, "uşaq", "IMAGE\\USAQ.JPG", "WAVE\\USAQ.wav", "ulduz - usta - un - duz - tut - uzaq"},
    {29, "UU", "Ü", "ü", "Ü ü", V, Red, Crim, 29, "üzüm", "IMAGE\\UZUM.JPG", "WAVE\\UZUM.wav", "üç - süd - ütü - ürək - bülbül - külək"},
    {30, "V", "V", "v", "V v", C, Blue, Blue, 30, "divar", "IMAGE\\DUVAR.JPG", "WAVE\\DUVAR.wav", "ov - ver - var - vur - yuva - vətən"},
    {31, "Y", "Y", "y", "Y y", C, Blue, Blue, 31, "yarpaq", "IMAGE\\YARPAQ.JPG", "WAVE\\YARPAQ.wav", "yumurta - yay - yaş - yoldaş - Yaşar"},
    {32, "Z", "Z", "z", "Z z", C, Blue, Blue, 32, "zürafə", "IMAGE\\ZURAFE.JPG", "WAVE\\ZURAFE.wav", "zurna - zəncir - saz - yaz - dəniz"},
}};

// Row i must carry position i + 1, so the row at index 0 says 1 and the one at index 31 says 32. A
// duplicate, a gap or two exchanged rows stop the build.
constexpr bool positionsInOrder()
{
    for (std::size_t i = 0; i < kLetters.size(); ++i)
        if (kLetters[i].position != int(i) + 1)
            return false;
    return true;
}
// The array takes its size from count, so this catches a changed count. A dropped row would leave
// a zeroed last entry instead, whose position 0 fails the next check.
static_assert(kLetters.size() == 32, "the alphabet has 32 letters");
static_assert(positionsInOrder(), "rows are in alphabet order without gaps");
// Indexes 12 and 13 are positions 13 and 14. A caller that plays a letter must take soundNumber,
// since the position would give these two each other's sound.
static_assert(kLetters[12].soundNumber == 14 && kLetters[13].soundNumber == 13, "I ı and İ i swap their sounds");

} // namespace

namespace AlphabetCatalogue {

const std::array<LetterEntry, count> &all() { return kLetters; }

// The range is checked before the subtraction, because position 0 would otherwise become a huge
// unsigned index. Position 32 reads index 31, the last row.
const LetterEntry *byPosition(int position)
{
    if (position < 1 || position > int(count))
        return nullptr;
    return &kLetters[std::size_t(position - 1)];
}

// The whole code is compared, case included: "C" finds C and never Ç, whose code is "CC", and "cc"
// finds nothing.
const LetterEntry *byCode(QStringView code)
{
    for (const LetterEntry &e : kLetters)
        if (code == QLatin1String(e.code))
            return &e;
    return nullptr;
}

// Both forms are decoded from UTF-8 before comparing, as a letter such as ə takes two bytes there
// but one QChar. 'I' gives the row at position 13 and 'i' the one at position 14.
const LetterEntry *byCharacter(QChar character)
{
    for (const LetterEntry &e : kLetters)
        if (QString(character) == QString::fromUtf8(e.capital) || QString(character) == QString::fromUtf8(e.small))
            return &e;
    return nullptr;
}

} // namespace AlphabetCatalogue
