#pragma once
// The states of the country chosen in a finance filter (those of none while no country is); the
// code lists themselves are Lista_de_Codigos'.

#include "client/finance/Lista_de_Codigos.h"
#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FormBuilder.h"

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
