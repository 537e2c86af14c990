#pragma once
// The captioned inputs of a finance search: a code list (the lookup combo on its list's key and
// description) and a whole number of so many digits.

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"

#include <QIntValidator>
#include <QLineEdit>

inline vx::DBLookupComboBox *Lista_de_Codigos(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, vx::ClientDataSet &lista,
                                              const QString &chave, const QString &exibicao)
{
    auto *c = linha.field(rotulo, nome, new vx::DBLookupComboBox);
    c->setListSource(&lista);
    c->setLookupField(chave);
    c->setLookupDisplay(exibicao);
    return c;
}

// The key chosen in a code list, 0 for none.
inline int Chave_da_Lista(const vx::DBLookupComboBox *Lista)
{
    const vx::Value v = Lista->keyValue();
    return v.isNull() ? 0 : int(v.toInt());
}

inline QLineEdit *Campo_Numerico(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, int digitos)
{
    auto *e = linha.field<QLineEdit>(rotulo, nome);
    e->setValidator(new QIntValidator(0, 2147483647, e));
    e->setMaxLength(digitos);
    vx::fixWidthToDigits(e, digitos, 16);
    return e;
}
