/*
 * Exercises an edit mask written as a pattern, a save flag and a blank character separated by
 * semicolons. One mask object serves a whole input cycle: it yields the input mask for Qt, lays a
 * stored value out for display, reduces the shown text to what is stored, and tells whether the
 * input is complete or blank. Each direction has its own table, and a CPF test joins them by
 * displaying typed digits and storing them back.
 */
#include "platform/format/EditMask.h"
#include "platform/format/tests/TestPrint.h"

#include <gtest/gtest.h>

using vx::EditMask;

namespace {

struct QtMaskCase {
    const char* mask;
    const char* qt;
};

class EditMaskQt : public testing::TestWithParam<QtMaskCase> {};

TEST_P(EditMaskQt, TranslatesToQtInputMask)
{
    EXPECT_EQ(EditMask(QString::fromUtf8(GetParam().mask)).qtInputMask(), QString::fromUtf8(GetParam().qt));
}

// The digits swap meaning between the two notations: here 9 is an optional digit and 0 a required
// one, while Qt uses 0 and 9 the other way round, so copying them unchanged would reverse what is
// mandatory. The save flag and the leading ! are left out of the result, and the blank is kept
// after the semicolon. A backslash stays only where Qt needs it: \A keeps it because A is a Qt
// mask letter, \( loses it. An empty mask stays empty, without a blank suffix.
INSTANTIATE_TEST_SUITE_P(
    EditMask_QtInputMask, EditMaskQt,
    testing::Values(QtMaskCase{"999.999.999-99;0;_", "000.000.000-00;_"},
                    QtMaskCase{"000.000.000-00;0;_", "999.999.999-99;_"},
                    QtMaskCase{"99.999.999/9999-99;0;_", "00.000.000/0000-00;_"},
                    QtMaskCase{"00.000.000/0000-00;0;_", "99.999.999/9999-99;_"},
                    QtMaskCase{"00000-000;0;_", "99999-999;_"},
                    QtMaskCase{"!\\(999\\) 0000-0000;0;_", "(000) 9999-9999;_"},
                    QtMaskCase{"!99/99/9999;1;_", "00/00/0000;_"}, QtMaskCase{"!90:00:00;1;_", "09:99:99;_"},
                    QtMaskCase{">LL<ll;0; ", ">AA<aa; "}, QtMaskCase{"AaCc#", "NnXx#;_"},
                    QtMaskCase{"\\A-00", "\\A-99;_"}, QtMaskCase{"", ""}));

TEST(EditMask, Suffix_SaveFlagAndBlank)
{
    const EditMask cpf(QStringLiteral("999.999.999-99;0;_"));
    EXPECT_FALSE(cpf.saveLiterals());
    EXPECT_EQ(cpf.blank(), u'_');
    const EditMask date(QStringLiteral("!99/99/9999;1;_"));
    EXPECT_TRUE(date.saveLiterals());
    EXPECT_TRUE(date.rightToLeft());
    const EditMask bare(QStringLiteral("00-00"));
    // Without a suffix the mask behaves as if ";1;_" had been written: literals are saved and the
    // blank is an underscore.
    EXPECT_TRUE(bare.saveLiterals());
    EXPECT_EQ(bare.blank(), u'_');
    EXPECT_EQ(EditMask(QStringLiteral("00;0;*")).blank(), u'*');
}

struct StoreCase {
    const char* mask;
    const char* display;
    const char* stored;
};

class EditMaskStore : public testing::TestWithParam<StoreCase> {};

TEST_P(EditMaskStore, StoresWhatTheFieldKeeps)
{
    const StoreCase& c = GetParam();
    EXPECT_EQ(EditMask(QString::fromUtf8(c.mask)).storedValue(QString::fromUtf8(c.display)), QString::fromUtf8(c.stored))
        << c.mask << " / " << c.display;
}

// With flag 0 only the typed characters remain, so "111.4__.___-__" becomes "1114". With flag 1
// the literals stay and each blank becomes a space, which keeps positions: an empty date is stored
// as "  /  /    " and not as empty text. Literals may be absent from the input, as in the row of
// eleven bare digits. The > of a mask also applies here, turning "sp" into "SP", and an empty mask
// passes text through untouched.
INSTANTIATE_TEST_SUITE_P(
    EditMask_StoredValue, EditMaskStore,
    testing::Values(StoreCase{"999.999.999-99;0;_", "111.444.777-35", "11144477735"},
                    StoreCase{"000.000.000-00;0;_", "111.444.777-35", "11144477735"},
                    StoreCase{"999.999.999-99;0;_", "111.4__.___-__", "1114"},
                    StoreCase{"999.999.999-99;0;_", "111.4..-", "1114"},   // QLineEdit::text() drops blanks
                    StoreCase{"000.000.000-00;0;_", "11144477735", "11144477735"},
                    StoreCase{"00.000.000/0000-00;0;_", "11.222.333/0001-81", "11222333000181"},
                    StoreCase{"00000-000;0;_", "01310-100", "01310100"},
                    StoreCase{"!\\(999\\) 0000-0000;0;_", "(011) 3456-7890", "01134567890"},
                    StoreCase{"!99/99/9999;1;_", "12/03/2016", "12/03/2016"},
                    StoreCase{"!99/99/9999;1;_", "__/__/____", "  /  /    "},
                    StoreCase{"!90:00:00;1;_", "08:30:00", "08:30:00"},
                    StoreCase{">LL;0;_", "sp", "SP"}, StoreCase{"", "free text", "free text"}));

// The two masks differ in which digits are mandatory, so display and storage must agree and only
// completeness may differ.
TEST(EditMask, CpfMasksAcceptSameDigits)
{
    const EditMask optional(QStringLiteral("999.999.999-99;0;_"));
    const EditMask required(QStringLiteral("000.000.000-00;0;_"));
    const QString typed = QStringLiteral("12345678909");
    const QString shownOptional = optional.displayText(typed);
    const QString shownRequired = required.displayText(typed);
    EXPECT_EQ(shownOptional, "123.456.789-09");
    EXPECT_EQ(shownRequired, "123.456.789-09");
    EXPECT_EQ(optional.storedValue(shownOptional), typed);
    EXPECT_EQ(required.storedValue(shownRequired), typed);
    EXPECT_TRUE(required.isComplete(shownRequired));
    EXPECT_FALSE(required.isComplete(QStringLiteral("123.456.___-__")));
    // The same half-filled text that the required mask refuses is complete here, because an
    // optional slot may stay empty.
    EXPECT_TRUE(optional.isComplete(QStringLiteral("123.456.___-__")));
}

struct DisplayCase {
    const char* mask;
    const char* stored;
    const char* display;
};

class EditMaskDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(EditMaskDisplay, LaysStoredValueOut)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(EditMask(QString::fromUtf8(c.mask)).displayText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.display))
        << c.mask << " / " << c.stored;
}

// Slots without a character show as spaces by default. A short value normally fills from the left,
// so "123" takes the first group; a leading ! aligns it to the right, so "11" in three slots
// becomes "( 11)".
INSTANTIATE_TEST_SUITE_P(
    EditMask_DisplayText, EditMaskDisplay,
    testing::Values(DisplayCase{"00.000.000/0000-00;0;_", "12345678000199", "12.345.678/0001-99"},
                    DisplayCase{"000.000.000-00;0;_", "12345678901", "123.456.789-01"},
                    DisplayCase{"000.000.000-00;0;_", "123", "123.   .   -  "},
                    DisplayCase{"00000-000;0;_", "01310100", "01310-100"},
                    DisplayCase{"!\\(999\\);0;_", "11", "( 11)"},
                    DisplayCase{"!\\(999\\) 0000-0000;0;_", "01134567890", "(011) 3456-7890"},
                    DisplayCase{"!99/99/0000;1;_", "12/03/2016", "12/03/2016"},
                    DisplayCase{"", "abc", "abc"}));

TEST(EditMask, BlankInputAndLiteralsKeptOutOfStoredPhone)
{
    const EditMask phone(QStringLiteral("!\\(999\\) 0000-0000;0;_"));
    const QString stored = phone.storedValue(QStringLiteral("(011) 3456-7890"));
    EXPECT_FALSE(stored.contains(u'('));
    EXPECT_FALSE(stored.contains(u')'));
    EXPECT_FALSE(stored.contains(u'-'));
    // The space between the area code and the number is a literal of the mask and must not be
    // stored either.
    EXPECT_FALSE(stored.contains(u' '));
    // Literals do not count as input: only a character in a slot makes the text non-blank, as the
    // next check shows.
    EXPECT_TRUE(phone.isBlankInput(QStringLiteral("(___) ____-____")));
    EXPECT_FALSE(phone.isBlankInput(QStringLiteral("(011) ____-____")));
    // The second argument replaces the space used for empty slots, so even a null value gives the
    // full outline.
    EXPECT_EQ(phone.displayText(QString(), u'_'), "(___) ____-____");
}

} // namespace
