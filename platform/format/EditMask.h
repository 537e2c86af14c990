#pragma once

// Edit masks in the classic text form "mask;save;blank", e.g. "000.000.000-00;0;_".
//
// Mask characters: 0 digit, 9 optional digit, # optional digit or sign, L letter,
// l optional letter, A letter or digit, a optional letter or digit, C any character,
// c optional character; > upper case from here, < lower case, <> no case change;
// \ makes the next character a literal; ! lays a short value out from the right;
// _ is a literal blank; everything else is a literal.
// The second field, "0", stores values without the literal characters; anything else
// (or no field) stores them. The third field is the blank character shown in empty
// positions ("_" when absent).

#include <QChar>
#include <QList>
#include <QString>

namespace vx {

class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString& maskText);

    QString text() const { return m_text; }
    bool isEmpty() const { return m_elements.isEmpty(); }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }
    bool rightToLeft() const { return m_reverse; }

    // The QLineEdit::setInputMask text (Qt's '9' is a required digit and '0' an optional
    // one, the reverse of the classic letters).
    QString qtInputMask() const;

    // What the field stores for the text the control shows: the characters typed, with
    // the literals when the mask saves them; empty positions become blanks, and without
    // literals the blanks on the unfilled side are dropped. Accepts the laid-out display
    // text as well as a text with missing literals or blanks (QLineEdit::text()).
    QString storedValue(const QString& displayText) const;

    // The stored value laid out in the mask, as the classic FormatMaskText does: a mask
    // that saves literals returns the value unchanged; otherwise the literals are inserted
    // and missing positions are filled with `blank`.
    QString displayText(const QString& stored, QChar blank = QChar(u' ')) const;

    // True when no position holds a typed character.
    bool isBlankInput(const QString& displayText) const;
    // True when every required position (0, L, A, C) holds a character.
    bool isComplete(const QString& displayText) const;

private:
    enum class Case { Keep, Upper, Lower };
    struct Element {
        bool literal = true;
        QChar ch;              // the literal, or the classic mask character of a slot
        Case caseMode = Case::Keep;
    };
    static bool accepts(const Element& e, QChar c);
    static bool isRequired(QChar maskChar);

    QString m_text;
    QList<Element> m_elements;
    bool m_reverse = false;
    bool m_saveLiterals = true;
    QChar m_blank = u'_';
};

} // namespace vx
