#pragma once
// A captioned code list of a finance search: the lookup combo on its list's key and description.

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"

inline vx::DBLookupComboBox *Lista_de_Codigos(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, vx::ClientDataSet &lista,
                                              const QString &chave, const QString &exibicao)
{
    auto *c = linha.field(rotulo, nome, new vx::DBLookupComboBox);
    c->setListSource(&lista);
    c->setLookupField(chave);
    c->setLookupDisplay(exibicao);
    return c;
}
