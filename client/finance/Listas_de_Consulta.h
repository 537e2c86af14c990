#pragma once
// The lookup lists the finance filters share: a combo over a list's key and display fields, and
// the states of the country chosen (those of none while no country is).

#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"

inline vx::DBLookupComboBox *Lista_de_Consulta(vx::FormBuilder &linha, const QString &rotulo, const QString &nome, vx::ClientDataSet &lista, const QString &chave,
                                   const QString &exibicao)
{
    auto *c = linha.field(rotulo, nome, new vx::DBLookupComboBox);
    c->setListSource(&lista);
    c->setLookupField(chave);
    c->setLookupDisplay(exibicao);
    return c;
}

inline void Abrir_Estados_do_Pais(vx::ClientDataSet &cdsPG_Estado, const vx::DBLookupComboBox *Pais)
{
    const vx::Value pais = Pais->keyValue();
    const QString sentenca = QStringLiteral("Select *  From PG_Estado  Where ID_Pais = %1  Order By Sigla_Estado")
                                 .arg(vx::sqlNumber(pais.isNull() ? qint64(0) : pais.toInt()));
    if (cdsPG_Estado.active())
        Reabrir_Tabela(cdsPG_Estado, sentenca);
    else
        Abrir_Tabela(cdsPG_Estado, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"), sentenca);
}
