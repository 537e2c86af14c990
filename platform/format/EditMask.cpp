#include "platform/format/EditMask.h"

namespace vx {

namespace {

bool isSlotChar(QChar c)
{
    switch (c.unicode()) {
    case u'0': case u'9': case u'#': case u'L': case u'l': case u'A': case u'a': case u'C': case u'c':
        return true;
    default:
        return false;
    }
}

QChar qtSlotChar(QChar c)
{
    switch (c.unicode()) {
    case u'0': return u'9';
    case u'9': return u'0';
    case u'#': return u'#';
    case u'L': return u'A';
    case u'l': return u'a';
    case u'A': return u'N';
    case u'a': return u'n';
    case u'C': return u'X';
    default: return u'x'; // 'c'
    }
}

bool isQtMeta(QChar c)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
    return meta.contains(c);
}

} // namespace

EditMask::EditMask(const QString& maskText) : m_text(maskText)
{
    // The mask part ends at the first ';' that is not escaped.
    qsizetype end = maskText.size();
    for (qsizetype i = 0; i < maskText.size(); ++i) {
        if (maskText[i] == u'\\') {
            ++i;
            continue;
        }
        if (maskText[i] == u';') {
            end = i;
            break;
        }
    }
    if (end < maskText.size()) {
        const QString rest = maskText.mid(end + 1);
        const qsizetype sep = rest.indexOf(u';');
        const QString save = sep < 0 ? rest : rest.left(sep);
        m_saveLiterals = save.trimmed() != u"0";
        if (sep >= 0 && sep + 1 < rest.size())
            m_blank = rest[sep + 1];
    }

    Case caseMode = Case::Keep;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = maskText[i];
        if (c == u'\\') {
            if (i + 1 < end)
                m_elements.append({true, maskText[++i], caseMode});
        } else if (c == u'!') {
            m_reverse = true;
        } else if (c == u'<' && i + 1 < end && maskText[i + 1] == u'>') {
            caseMode = Case::Keep;
            ++i;
        } else if (c == u'>') {
            caseMode = Case::Upper;
        } else if (c == u'<') {
            caseMode = Case::Lower;
        } else if (isSlotChar(c)) {
            m_elements.append({false, c, caseMode});
        } else if (c == u'_') {
            m_elements.append({true, QChar(u' '), caseMode});
        } else {
            m_elements.append({true, c, caseMode});
        }
    }
}

bool EditMask::isRequired(QChar maskChar)
{
    return maskChar == u'0' || maskChar == u'L' || maskChar == u'A' || maskChar == u'C';
}

bool EditMask::accepts(const Element& e, QChar c)
{
    switch (e.ch.unicode()) {
    case u'0': case u'9':
        return c >= u'0' && c <= u'9';
    case u'#':
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
    case u'L': case u'l':
        return c.isLetter();
    case u'A': case u'a':
        return c.isLetterOrNumber();
    default:
        return !c.isNull();
    }
}

QString EditMask::qtInputMask() const
{
    if (m_elements.isEmpty())
        return {};
    QString out;
    Case current = Case::Keep;
    for (const Element& e : m_elements) {
        if (e.caseMode != current) {
            out += e.caseMode == Case::Upper ? u'>' : (e.caseMode == Case::Lower ? u'<' : u'!');
            current = e.caseMode;
        }
        if (e.literal) {
            if (isQtMeta(e.ch))
                out += u'\\';
            out += e.ch;
        } else {
            out += qtSlotChar(e.ch);
        }
    }
    out += u';';
    out += m_blank;
    return out;
}

QString EditMask::storedValue(const QString& displayText) const
{
    if (m_elements.isEmpty())
        return displayText;
    QString out;
    qsizetype j = 0;
    const qsizetype n = displayText.size();
    for (qsizetype k = 0; k < m_elements.size(); ++k) {
        const Element& e = m_elements[k];
        if (e.literal) {
            if (j < n && displayText[j] == e.ch)
                ++j;
            if (m_saveLiterals)
                out += e.ch;
            continue;
        }
        QChar c = u' ';
        if (j < n) {
            const QChar t = displayText[j];
            if (accepts(e, t) && t != m_blank && t != u' ') {
                c = t;
                ++j;
            } else if (t == m_blank || t == u' ') {
                ++j;
            } else {
                // A literal standing where a character was expected: the position was
                // left empty (QLineEdit::text() drops blanks); keep the literal for later.
                bool isLaterLiteral = false;
                for (qsizetype m = k + 1; m < m_elements.size() && !isLaterLiteral; ++m)
                    isLaterLiteral = m_elements[m].literal && m_elements[m].ch == t;
                if (!isLaterLiteral)
                    ++j;
            }
        }
        if (e.caseMode == Case::Upper)
            c = c.toUpper();
        else if (e.caseMode == Case::Lower)
            c = c.toLower();
        out += c;
    }
    if (!m_saveLiterals) {
        if (m_reverse) {
            qsizetype lead = 0;
            while (lead < out.size() && out[lead] == u' ')
                ++lead;
            out.remove(0, lead);
        } else {
            while (out.endsWith(u' '))
                out.chop(1);
        }
    }
    return out;
}

QString EditMask::displayText(const QString& stored, QChar blank) const
{
    if (m_elements.isEmpty() || m_saveLiterals)
        return stored;
    QString result = stored;
    if (!m_reverse) {
        qsizetype offset = 0;
        for (const Element& e : m_elements) {
            if (e.literal) {
                result.insert(std::min(offset, result.size()), e.ch);
                ++offset;
            } else {
                if (offset >= result.size())
                    result += blank;
                ++offset;
            }
        }
    } else {
        qsizetype offset = result.size();
        for (qsizetype k = m_elements.size() - 1; k >= 0; --k) {
            const Element& e = m_elements[k];
            if (e.literal)
                result.insert(offset, e.ch);
            else if (offset < 1)
                result.prepend(blank);
            else
                --offset;
        }
    }
    return result;
}

bool EditMask::isBlankInput(const QString& displayText) const
{
    EditMask withLiterals = *this;
    withLiterals.m_saveLiterals = true;
    const QString laid = withLiterals.storedValue(displayText);
    for (qsizetype k = 0; k < m_elements.size() && k < laid.size(); ++k)
        if (!m_elements[k].literal && laid[k] != u' ')
            return false;
    return true;
}

bool EditMask::isComplete(const QString& displayText) const
{
    // Lay the input out on every position, literals included, to read it slot by slot.
    EditMask withLiterals = *this;
    withLiterals.m_saveLiterals = true;
    const QString laid = withLiterals.storedValue(displayText);
    for (qsizetype k = 0; k < m_elements.size(); ++k)
        if (!m_elements[k].literal && isRequired(m_elements[k].ch) && (k >= laid.size() || laid[k] == u' '))
            return false;
    return true;
}

} // namespace vx
