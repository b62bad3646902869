// The rows of each language. Punctuation rows come in two kinds: P, whose
// levels each carry their own character as Qt key code, and S, whose levels
// both carry the Shift character's code (as letters do).
#include "layouts.h"

#include <algorithm>
#include <array>

namespace keyferry::layouts {

namespace {

// P(3, 0x32, 0x22) becomes {3, 0x32, 0x32, 0x22, 0x22}. The parameters are 16 bits wide, so a dead
// key's Qt code such as 0x01001252 does not fit; such rows are written out in braces.
constexpr PunctMapping P(uint16_t keycode, uint16_t plain, uint16_t shift)
{
    return {keycode, plain, plain, shift, shift};
}

// S(26, 0xFC, 0xDC) becomes {26, 0xFC, 0xDC, 0xDC, 0xDC}: the plain level types ü but carries the
// code of Ü.
constexpr PunctMapping S(uint16_t keycode, uint16_t plain, uint16_t shift)
{
    return {keycode, plain, shift, shift, shift};
}

// Nothing is sorted or merged here. A key that moves from the letters to the punctuation must be
// taken out of the letters first, or it has a row in both lists.
Layout withLetters(std::vector<LetterMapping> letters, std::vector<PunctMapping> punct)
{
    return {std::move(letters), std::move(punct)};
}

// Works on its own copy and keeps the order of the other rows; a keycode that is not there leaves
// the list as it was.
std::vector<LetterMapping> withoutKeycode(std::vector<LetterMapping> rows, uint16_t keycode)
{
    std::erase_if(rows, [&](const LetterMapping& m) { return m.keycode == keycode; });
    return rows;
}

// Letters given as (keycode, lower, upper); the Qt key code is the upper character.
std::vector<LetterMapping> letters(std::initializer_list<std::array<uint16_t, 3>> rows)
{
    // {16, 0x0439, 0x0419} becomes {16, 0x0439, 0x0419, 0x0419}. A key whose Qt code is not its
    // upper character cannot be given this way.
    std::vector<LetterMapping> out;
    for (const auto& r : rows)
        out.push_back({r[0], r[1], r[2], r[2]});
    return out;
}

// The letters Russian and Ukrainian share, one for each of the 26 US letter keys. The rest of each
// alphabet sits on punctuation keys and is added by the layouts. Ukrainian replaces the row of
// keycode 31, so that row must stay.
std::vector<LetterMapping> cyrillicLetters()
{
    return letters({
        {16, 0x0439, 0x0419}, {17, 0x0446, 0x0426}, {18, 0x0443, 0x0423}, {19, 0x043A, 0x041A},
        {20, 0x0435, 0x0415}, {21, 0x043D, 0x041D}, {22, 0x0433, 0x0413}, {23, 0x0448, 0x0428},
        {24, 0x0449, 0x0429}, {25, 0x0437, 0x0417}, {30, 0x0444, 0x0424}, {31, 0x044B, 0x042B},
        {32, 0x0432, 0x0412}, {33, 0x0430, 0x0410}, {34, 0x043F, 0x041F}, {35, 0x0440, 0x0420},
        {36, 0x043E, 0x041E}, {37, 0x043B, 0x041B}, {38, 0x0434, 0x0414}, {44, 0x044F, 0x042F},
        {45, 0x0447, 0x0427}, {46, 0x0441, 0x0421}, {47, 0x043C, 0x041C}, {48, 0x0438, 0x0418},
        {49, 0x0442, 0x0422}, {50, 0x044C, 0x042C},
    });
}

// The Swedish, Norwegian and Danish number row.
std::vector<PunctMapping> nordicDigits()
{
    // Keycode 13 is left to the callers because they differ there: Norwegian has a backslash where
    // Swedish and Danish have an acute accent. A change to these rows reaches Finnish too, through
    // swedishLayout().
    return {P(3, 0x32, 0x22), P(4, 0x33, 0x23),  P(7, 0x36, 0x26),  P(8, 0x37, 0x2F),
            P(9, 0x38, 0x28), P(10, 0x39, 0x29), P(11, 0x30, 0x3D), P(12, 0x2B, 0x3F)};
}

// The Swiss number row, shared by the German and French variants.
std::vector<PunctMapping> swissDigits()
{
    // Unlike the Nordic rows these include keycode 13, so the Swiss layouts go on from keycode 26.
    return {P(3, 0x32, 0x22),  P(4, 0x33, 0x2A),  P(7, 0x36, 0x26),  P(8, 0x37, 0x2F), P(9, 0x38, 0x28),
            P(10, 0x39, 0x29), P(11, 0x30, 0x3D), P(12, 0x27, 0x3F), P(13, 0x5E, 0x60)};
}

// The rows of b follow those of a, and a keycode in both would appear twice. The callers therefore
// pass lists that share no keycode.
std::vector<PunctMapping> concat(std::vector<PunctMapping> a, const std::vector<PunctMapping>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// No punctuation rows, since those describe departures from a US keyboard. keyCaps() uses this
// layout as its reference.
Layout usLayout()
{
    return withLetters(usLetters(), {});
}

// US letters with four changed keys: for example, Shift with 3 gives the pound sign, and keycode
// 43 gives # and ~.
Layout ukLayout()
{
    return withLetters(usLetters(),
                       {P(3, 0x32, 0x22), P(4, 0x33, 0xA3), P(41, 0x60, 0xAC), P(43, 0x23, 0x7E)});
}

// The umlauts use S because Shift gives their capitals. Keycode 12 uses P because Shift turns ß
// into a question mark. The accents on keycodes 13 and 41 are ordinary characters here, with their
// own code points as Qt codes, so isDeadKey() is false for them.
Layout germanLayout()
{
    return withLetters(qwertzLetters(),
                       {P(3, 0x32, 0x22), P(4, 0x33, 0xA7), P(7, 0x36, 0x26), P(8, 0x37, 0x2F),
                        P(9, 0x38, 0x28), P(10, 0x39, 0x29), P(11, 0x30, 0x3D), P(12, 0xDF, 0x3F),
                        P(13, 0xB4, 0x60), S(26, 0xFC, 0xDC), P(27, 0x2B, 0x2A), S(39, 0xF6, 0xD6),
                        S(40, 0xE4, 0xC4), P(41, 0x5E, 0xB0), P(43, 0x23, 0x27), P(51, 0x2C, 0x3B),
                        P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)});
}

// Keycode 50 loses its letter m to the comma, and m moves to keycode 39. The number row has its
// digits at the Shift level: P(2, 0x26, 0x31) gives & plain and 1 with Shift. Comparing two
// layouts with == also compares the order of rows.
Layout frenchLayout()
{
    // The French rows end with keycode 26 and keycode 50 (its comma key).
    return withLetters(withoutKeycode(azertyLetters(), 50),
                       {P(2, 0x26, 0x31),  P(3, 0xE9, 0x32),  P(4, 0x22, 0x33),  P(5, 0x27, 0x34),
                        P(6, 0x28, 0x35),  P(7, 0x2D, 0x36),  P(8, 0xE8, 0x37),  P(9, 0x5F, 0x38),
                        P(10, 0xE7, 0x39), P(11, 0xE0, 0x30), P(12, 0x29, 0xB0), P(13, 0x3D, 0x2B),
                        P(27, 0x24, 0xA3), S(39, 0x6D, 0x4D), S(40, 0xF9, 0x25), P(41, 0xB2, 0xB3),
                        P(43, 0x2A, 0xB5), P(51, 0x3B, 0x2E), P(52, 0x3A, 0x2F), P(53, 0x21, 0xA7),
                        P(26, 0x5E, 0xA8), P(50, 0x2C, 0x3F)});
}

// The two rows in braces hold dead keys, whose stored character and Qt code differ: keycode 26 is
// 0x0302 with 0x01001252 plain, and 0x0308 with 0x01001257 under Shift. The accented letters use
// P, so small and capital each carry their own code.
Layout canadianFrenchLayout()
{
    // Canadian Multilingual Standard: accented letters where US keys carry
    // brackets and slashes; ç is a direct key, for the tablet has no dead cedilla.
    return withLetters(usLetters(), {P(3, 0x32, 0x22),
                                     P(4, 0x33, 0x2F),
                                     P(7, 0x36, 0x3F),
                                     {26, deadKeyUnicode(Key_Dead_Circumflex), Key_Dead_Circumflex,
                                      deadKeyUnicode(Key_Dead_Diaeresis), Key_Dead_Diaeresis},
                                     P(27, 0xE7, 0xC7),
                                     P(40, 0xE8, 0xC8),
                                     {41, deadKeyUnicode(Key_Dead_Grave), Key_Dead_Grave,
                                      deadKeyUnicode(Key_Dead_Tilde), Key_Dead_Tilde},
                                     P(43, 0xE0, 0xC0),
                                     P(51, 0x2C, 0x27),
                                     P(52, 0x2E, 0x22),
                                     P(53, 0xE9, 0xC9)});
}

// Only ñ and ç are small and capital pairs, hence S. The accents on keycodes 26 and 40 are
// ordinary characters, not dead keys.
Layout spanishLayout()
{
    return withLetters(usLetters(),
                       {P(12, 0x27, 0x3F), P(13, 0xA1, 0xBF), P(26, 0x60, 0x5E), P(27, 0x2B, 0x2A),
                        S(39, 0xF1, 0xD1), P(40, 0xB4, 0xA8), P(41, 0xBA, 0xAA), S(43, 0xE7, 0xC7),
                        P(51, 0x2C, 0x3B), P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)});
}

// Accented letters use P throughout, because Shift gives something other than their capital: è
// goes with é on keycode 26, and ò with ç on keycode 39.
Layout italianLayout()
{
    return withLetters(usLetters(),
                       {P(12, 0x27, 0x3F), P(13, 0xEC, 0x5E), P(26, 0xE8, 0xE9), P(27, 0x2B, 0x2A),
                        P(39, 0xF2, 0xE7), P(40, 0xE0, 0xB0), P(41, 0x5C, 0x7C), P(43, 0xF9, 0xA7),
                        P(51, 0x2C, 0x3B), P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)});
}

// ç takes keycode 39 as a letter pair. The tilde and circumflex on keycode 43 and the accents on
// keycode 27 are ordinary characters.
Layout portugueseLayout()
{
    return withLetters(usLetters(),
                       {P(12, 0x27, 0x3F), P(13, 0xAB, 0xBB), P(26, 0x2B, 0x2A), P(27, 0xB4, 0x60),
                        S(39, 0xE7, 0xC7), P(40, 0xBA, 0xAA), P(41, 0x5C, 0x7C), P(43, 0x7E, 0x5E),
                        P(51, 0x2C, 0x3B), P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)});
}

// With an accent key on keycode 26, the brackets sit one key further on, at 27 and 43. With ç on
// keycode 39, the semicolon and colon move to 53.
Layout brazilianLayout()
{
    return withLetters(usLetters(),
                       {P(12, 0x2D, 0x5F), P(13, 0x3D, 0x2B), P(26, 0xB4, 0x60), P(27, 0x5B, 0x7B),
                        S(39, 0xE7, 0xC7), P(40, 0x7E, 0x5E), P(41, 0x27, 0x22), P(43, 0x5D, 0x7D),
                        P(51, 0x2C, 0x3C), P(52, 0x2E, 0x3E), P(53, 0x3B, 0x3A)});
}

// Some rows repeat the US characters, such as keycode 2 with 1 and !. That does no harm to the key
// caps, since keyCaps() compares characters and not whether a row exists.
Layout dutchLayout()
{
    return withLetters(usLetters(),
                       {P(2, 0x31, 0x21),  P(3, 0x32, 0x22),  P(4, 0x33, 0x23),  P(5, 0x34, 0x24),
                        P(6, 0x35, 0x25),  P(7, 0x36, 0x26),  P(8, 0x37, 0x5F),  P(9, 0x38, 0x28),
                        P(10, 0x39, 0x29), P(11, 0x30, 0x27), P(12, 0x2F, 0x3F), P(13, 0xB0, 0x7E),
                        P(26, 0xA8, 0x5E), P(27, 0x2A, 0x7C), P(39, 0x2B, 0xB1), P(40, 0xB4, 0x60),
                        P(41, 0x40, 0xA7), P(43, 0x3C, 0x3E), P(51, 0x2C, 0x3B), P(52, 0x2E, 0x3A),
                        P(53, 0x2D, 0x3D)});
}

// finnishLayout() returns this same layout, so an edit here changes both languages.
Layout swedishLayout()
{
    return withLetters(
        usLetters(),
        concat(nordicDigits(), {P(13, 0xB4, 0x60), S(26, 0xE5, 0xC5), P(27, 0xA8, 0x5E), S(39, 0xF6, 0xD6),
                                S(40, 0xE4, 0xC4), P(41, 0xA7, 0xBD), P(43, 0x27, 0x2A), P(51, 0x2C, 0x3B),
                                P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)}));
}

// Differs from Swedish on keycodes 13, 39, 40 and 41 only: a backslash, ø, æ, and the bar with the
// section sign.
Layout norwegianLayout()
{
    return withLetters(
        usLetters(),
        concat(nordicDigits(), {P(13, 0x5C, 0x60), S(26, 0xE5, 0xC5), P(27, 0xA8, 0x5E), S(39, 0xF8, 0xD8),
                                S(40, 0xE6, 0xC6), P(41, 0x7C, 0xA7), P(43, 0x27, 0x2A), P(51, 0x2C, 0x3B),
                                P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)}));
}

// æ and ø stand the other way round from Norwegian: æ on keycode 39, ø on 40. Keycode 41 has the
// Swedish pair with its levels swapped.
Layout danishLayout()
{
    return withLetters(
        usLetters(),
        concat(nordicDigits(), {P(13, 0xB4, 0x60), S(26, 0xE5, 0xC5), P(27, 0xA8, 0x5E), S(39, 0xE6, 0xC6),
                                S(40, 0xF8, 0xD8), P(41, 0xBD, 0xA7), P(43, 0x27, 0x2A), P(51, 0x2C, 0x3B),
                                P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)}));
}

// Identical to Swedish, yet the catalogue lists it under a key of its own.
Layout finnishLayout()
{
    return swedishLayout();
}

// ö sits on keycode 12, which nordicDigits() already fills with + and ?. The number row is
// therefore written out, as joining the two would give that key two rows.
Layout icelandicLayout()
{
    return withLetters(usLetters(),
                       {P(3, 0x32, 0x22), P(4, 0x33, 0x23), P(7, 0x36, 0x26), P(8, 0x37, 0x2F),
                        P(9, 0x38, 0x28), P(10, 0x39, 0x29), P(11, 0x30, 0x3D), S(12, 0xF6, 0xD6),
                        P(13, 0x2D, 0x5F), S(26, 0xF0, 0xD0), P(27, 0x27, 0x3F), S(39, 0xE6, 0xC6),
                        P(40, 0xB4, 0xA8), P(41, 0xB0, 0xA8), P(43, 0x2B, 0x2A), P(51, 0x2C, 0x3B),
                        P(52, 0x2E, 0x3A), S(53, 0xFE, 0xDE)});
}

// ü, ö and ä carry their own capitals under Shift. The other keys match the French variant.
Layout swissGermanLayout()
{
    return withLetters(qwertzLetters(),
                       concat(swissDigits(), {S(26, 0xFC, 0xDC), P(27, 0xA8, 0x21), S(39, 0xF6, 0xD6),
                                              S(40, 0xE4, 0xC4), P(41, 0xA7, 0xB0), P(43, 0x24, 0xA3),
                                              P(51, 0x2C, 0x3B), P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)}));
}

// Only keycodes 26, 39 and 40 differ from the German variant: è, é and à replace ü, ö and ä, each
// with its capital under Shift.
Layout swissFrenchLayout()
{
    return withLetters(qwertzLetters(),
                       concat(swissDigits(), {S(26, 0xE8, 0xC8), P(27, 0xA8, 0x21), S(39, 0xE9, 0xC9),
                                              S(40, 0xE0, 0xC0), P(41, 0xA7, 0xB0), P(43, 0x24, 0xA3),
                                              P(51, 0x2C, 0x3B), P(52, 0x2E, 0x3A), P(53, 0x2D, 0x5F)}));
}

// Built like French, with keycode 50 freed for the comma and m on keycode 39. The characters
// differ from French on keycodes 7, 9, 13, 27, 43 and 53.
Layout belgianLayout()
{
    return withLetters(withoutKeycode(azertyLetters(), 50),
                       {P(2, 0x26, 0x31),  P(3, 0xE9, 0x32),  P(4, 0x22, 0x33),  P(5, 0x27, 0x34),
                        P(6, 0x28, 0x35),  P(7, 0xA7, 0x36),  P(8, 0xE8, 0x37),  P(9, 0x21, 0x38),
                        P(10, 0xE7, 0x39), P(11, 0xE0, 0x30), P(12, 0x29, 0xB0), P(13, 0x2D, 0x5F),
                        P(26, 0x5E, 0xA8), P(27, 0x24, 0x2A), S(39, 0x6D, 0x4D), S(40, 0xF9, 0x25),
                        P(41, 0xB2, 0xB3), P(43, 0xB5, 0xA3), P(50, 0x2C, 0x3F), P(51, 0x3B, 0x2E),
                        P(52, 0x3A, 0x2F), P(53, 0x3D, 0x2B)});
}

// Seven letters go on punctuation keys through S, completing the 33 of the alphabet. Capitals are
// given outright because their distance varies: 0x0451 pairs with 0x0401, while 0x0431 pairs with
// 0x0411.
Layout russianLayout()
{
    return withLetters(cyrillicLetters(),
                       {S(26, 0x0445, 0x0425), S(27, 0x044A, 0x042A), S(39, 0x0436, 0x0416),
                        S(40, 0x044D, 0x042D), S(41, 0x0451, 0x0401), P(43, 0x5C, 0x2F),
                        S(51, 0x0431, 0x0411), S(52, 0x044E, 0x042E), P(53, 0x2E, 0x2C)});
}

Layout ukrainianLayout()
{
    auto rows = cyrillicLetters();
    // The result is used without a check, which relies on cyrillicLetters() having a row for
    // keycode 31. Overwriting it in place swaps ы for і and keeps the keycode order.
    const auto s =
        std::find_if(rows.begin(), rows.end(), [](const LetterMapping& m) { return m.keycode == 31; });
    *s = {31, 0x0456, 0x0406, 0x0406};
    return withLetters(std::move(rows), {S(26, 0x0445, 0x0425), S(27, 0x0457, 0x0407), S(39, 0x0436, 0x0416),
                                         S(40, 0x0454, 0x0404), P(41, 0x27, 0x7E), S(43, 0x0491, 0x0490),
                                         S(51, 0x0431, 0x0411), S(52, 0x044E, 0x042E), P(53, 0x2E, 0x2C)});
}

// Digits are at the Shift level and mostly accented letters at the plain one, so P gives each
// level its own code: keycode 3 carries 0x011B plain and 0x32 with Shift.
Layout czechLayout()
{
    return withLetters(qwertzLetters(),
                       {P(2, 0x2B, 0x31),   P(3, 0x011B, 0x32), P(4, 0x0161, 0x33),  P(5, 0x010D, 0x34),
                        P(6, 0x0159, 0x35), P(7, 0x017E, 0x36), P(8, 0xFD, 0x37),    P(9, 0xE1, 0x38),
                        P(10, 0xED, 0x39),  P(11, 0xE9, 0x30),  P(12, 0x3D, 0x25),   P(13, 0xB4, 0x02C7),
                        P(26, 0xFA, 0x2F),  P(27, 0x29, 0x28),  P(39, 0x016F, 0x22), P(40, 0xA7, 0x21),
                        P(41, 0x3B, 0xB0),  P(43, 0xA8, 0x27),  P(51, 0x2C, 0x3F),   P(52, 0x2E, 0x3A),
                        P(53, 0x2D, 0x5F)});
}

// Keycode 11 holds ö, so the zero moves to keycode 41. The eight accented vowels use S, each with
// its capital under Shift.
Layout hungarianLayout()
{
    return withLetters(qwertzLetters(),
                       {P(2, 0x31, 0x27),      P(3, 0x32, 0x22),      P(4, 0x33, 0x2B),  P(5, 0x34, 0x21),
                        P(6, 0x35, 0x25),      P(7, 0x36, 0x2F),      P(8, 0x37, 0x3D),  P(9, 0x38, 0x28),
                        P(10, 0x39, 0x29),     S(11, 0xF6, 0xD6),     S(12, 0xFC, 0xDC), S(13, 0xF3, 0xD3),
                        S(26, 0x0151, 0x0150), S(27, 0xFA, 0xDA),     S(39, 0xE9, 0xC9), S(40, 0xE1, 0xC1),
                        P(41, 0x30, 0xA7),     S(43, 0x0171, 0x0170), P(51, 0x2C, 0x3F), P(52, 0x2E, 0x3A),
                        P(53, 0x2D, 0x5F)});
}

Layout turkishLayout()
{
    auto rows = usLetters();
    const auto i =
        std::find_if(rows.begin(), rows.end(), [](const LetterMapping& m) { return m.keycode == 23; });
    *i = {23, 0x0131, 0x49, 0x49}; // dotless i; the dotted one is on keycode 40
    return withLetters(std::move(rows),
                       {P(12, 0x2A, 0x3F), P(13, 0x2D, 0x5F), S(26, 0x011F, 0x011E), S(27, 0xFC, 0xDC),
                        S(39, 0x015F, 0x015E), S(40, 0x69, 0x0130), P(41, 0x22, 0xE9), P(43, 0x2C, 0x3B),
                        S(51, 0xF6, 0xD6), S(52, 0xE7, 0xC7), P(53, 0x2E, 0x3A)});
}

Layout greekLayout()
{
    // Final sigma on keycode 17 and sigma on keycode 31 share the capital 0x03A3. Keycode 16 is
    // added separately because letters() would give it the colon's code 0x3A; inserting it at the
    // front keeps the rows in keycode order.
    auto rows = letters({
        {17, 0x03C2, 0x03A3}, {18, 0x03B5, 0x0395}, {19, 0x03C1, 0x03A1}, {20, 0x03C4, 0x03A4},
        {21, 0x03C5, 0x03A5}, {22, 0x03B8, 0x0398}, {23, 0x03B9, 0x0399}, {24, 0x03BF, 0x039F},
        {25, 0x03C0, 0x03A0}, {30, 0x03B1, 0x0391}, {31, 0x03C3, 0x03A3}, {32, 0x03B4, 0x0394},
        {33, 0x03C6, 0x03A6}, {34, 0x03B3, 0x0393}, {35, 0x03B7, 0x0397}, {36, 0x03BE, 0x039E},
        {37, 0x03BA, 0x039A}, {38, 0x03BB, 0x039B}, {44, 0x03B6, 0x0396}, {45, 0x03C7, 0x03A7},
        {46, 0x03C8, 0x03A8}, {47, 0x03C9, 0x03A9}, {48, 0x03B2, 0x0392}, {49, 0x03BD, 0x039D},
        {50, 0x03BC, 0x039C},
    });
    // Keycode 16 gives ; and : and keeps the Qt key code of the semicolon.
    rows.insert(rows.begin(), LetterMapping{16, 0x3B, 0x3A, 0x3B});
    return withLetters(std::move(rows), {P(39, 0x0384, 0xA8), P(40, 0x27, 0x22), P(41, 0x60, 0x7E)});
}

Layout hebrewLayout()
{
    // Hebrew has no capitals: Shift repeats the plain character.
    static constexpr std::pair<uint16_t, uint16_t> KEYS[] = {
        {16, 0x2F},   {17, 0x27},   {18, 0x05E7}, {19, 0x05E8}, {20, 0x05D0}, {21, 0x05D8}, {22, 0x05D5},
        {23, 0x05DF}, {24, 0x05DD}, {25, 0x05E4}, {30, 0x05E9}, {31, 0x05D3}, {32, 0x05D2}, {33, 0x05DB},
        {34, 0x05E2}, {35, 0x05D9}, {36, 0x05D7}, {37, 0x05DC}, {38, 0x05DA}, {44, 0x05D6}, {45, 0x05E1},
        {46, 0x05D1}, {47, 0x05D4}, {48, 0x05E0}, {49, 0x05DE}, {50, 0x05E6},
    };
    // Built without letters() because one character fills the lower, upper and Qt fields alike.
    // Keycodes 16 and 17 carry a slash and an apostrophe but stay among the letter rows.
    std::vector<LetterMapping> rows;
    for (const auto& [keycode, ch] : KEYS)
        rows.push_back({keycode, ch, ch, ch});
    // Where both levels hold the same character, as on keycodes 39, 51 and 52, P and S would give
    // the same row.
    return withLetters(std::move(rows), {P(39, 0x05E3, 0x05E3), P(40, 0x2C, 0x22), P(41, 0x3B, 0x7E),
                                         P(51, 0x05EA, 0x05EA), P(52, 0x05E5, 0x05E5), P(53, 0x2E, 0x2F)});
}

} // namespace keyferry::layouts
