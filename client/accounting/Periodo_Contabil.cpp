#include "client/accounting/Periodo_Contabil.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Meses_Contabeis.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"

void Abrir_Anos_Contabeis_Disponiveis(vx::ClientDataSet &cdsCT_Ano)
{
    Abrir_Tabela(cdsCT_Ano, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano"),
                 QStringLiteral("Select *  From CT_Ano  Where Disponivel = ") + vx::sqlText(QStringLiteral("S")));
}

void Abrir_Meses_do_Ano_Contabil(vx::ClientDataSet &cdsCT_Ano_Mes, int Ano, bool Primeiro_Mes)
{
    cdsCT_Ano_Mes.close();
    Abrir_Tabela(cdsCT_Ano_Mes, QStringLiteral("SCT"), QStringLiteral("dspCT_Ano_Mes"), Sentenca_Meses_Contabeis(Ano));
    if (Primeiro_Mes)
        cdsCT_Ano_Mes.first();
}

void Escolher_Primeiro_Mes_do_Ano(vx::ClientDataSet &cdsCT_Ano_Mes, const vx::DBLookupComboBox &Ano, vx::DBLookupComboBox &Mes)
{
    Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, Ano.isEmptyValue() ? 0 : Ano.keyValue().toInt(), true);
    Mes.setKeyValue(cdsCT_Ano_Mes.isEmpty() ? vx::Value() : cdsCT_Ano_Mes.fieldByName(QStringLiteral("Mes"))->value());
}

void Abrir_Listas_dos_Lancamentos(vx::ClientDataSet &cdsCT_Lote, vx::ClientDataSet &cdsCT_Ano, vx::ClientDataSet &cdsCT_Ano_Mes)
{
    Abrir_Tabela(cdsCT_Lote, QStringLiteral("SCT"), QStringLiteral("dspCT_Lote"), QStringLiteral("Select * From CT_Lote"));
    Abrir_Anos_Contabeis_Disponiveis(cdsCT_Ano);
    Abrir_Meses_do_Ano_Contabil(cdsCT_Ano_Mes, 0);
}
